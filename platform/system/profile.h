// Profile (INI) files. Names ignore case, blanks around values are dropped, and a write keeps every other
// line. No section, key or value can add a line or a section: such a write fails.
#pragma once

#include "platform/system/text.h"

#include <cstddef>
#include <map>
#include <span>
#include <utility>

class ProfileFile {
public:
    using Entry = std::pair<CString, CString>;

    explicit ProfileFile(CString path) : m_path(std::move(path)) {}

    const CString& Path() const { return m_path; }
    // Whether the file can hold the entry; a write of any other fails.
    static bool IsStorable(const Entry& entry);

    CString GetString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    // What GetString gives for each key of the section, from one reading of the file.
    std::map<CString, CString, LessNoCase> GetStrings(std::string_view section) const;
    int GetInt(std::string_view section, std::string_view key, int fallback) const;
    // Bytes in hexadecimal with a check sum; false when the size or the sum is wrong.
    bool GetStruct(std::string_view section, std::string_view key, std::span<std::byte> data) const;
    CStringArray GetSectionNames() const;
    // The section's entries as "key=value", without comments.
    CStringArray GetSection(std::string_view section) const;

    bool WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    // Many keys in one write. An entry that the file cannot hold is left out, and makes the result false.
    bool WriteStrings(std::string_view section, const std::vector<Entry>& entries) const;
    bool WriteStruct(std::string_view section, std::string_view key, std::span<const std::byte> data) const;
    // Replaces all entries of the section by the given "key=value" texts.
    bool WriteSection(std::string_view section, const CStringArray& entries) const;
    bool DeleteKey(std::string_view section, std::string_view key) const;
    bool DeleteSection(std::string_view section) const;

private:
    CString m_path;
};
