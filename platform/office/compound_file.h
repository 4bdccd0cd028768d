// The compound file around a workbook: a tree of storages that hold named streams.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Storage {
    std::string name;
    std::array<std::uint8_t, 16> classId{};
    std::map<std::string, std::string> streams;
    std::vector<Storage> storages;
};

// Both throw WorkbookError.
Storage ReadCompoundFile(std::string_view bytes);
std::string WriteCompoundFile(const Storage& root);
