// The registry: named values under keys, kept in one readable file among the user's settings.
// Names ignore case, and the empty value name is a key's default value.
#pragma once

#include "platform/system/text.h"

#include <optional>
#include <utility>

enum class Hive { CurrentUser, ClassesRoot };

// Where the registry is kept, in suite form.
CString RegistryFile();

class RegistryKey {
public:
    // Opens the key, making it when missing; nothing when it cannot be made.
    static std::optional<RegistryKey> Create(Hive hive, std::string_view path);
    static std::optional<RegistryKey> Open(Hive hive, std::string_view path);

    std::optional<RegistryKey> CreateSubKey(std::string_view path) const;
    // Deletes the sub-key with all below it.
    bool DeleteSubKey(std::string_view path) const;

    bool HasValue(std::string_view name) const;
    // Nothing when the value is missing or is not a string.
    std::optional<CString> GetString(std::string_view name) const;
    bool SetString(std::string_view name, std::string_view text) const;
    // A value without type or data.
    bool SetNone(std::string_view name) const;
    bool DeleteValue(std::string_view name) const;

private:
    explicit RegistryKey(CString path) : m_path(std::move(path)) {}

    CString m_path;
};
