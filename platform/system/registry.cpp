// The file lists each key in brackets with its values below it:
//
//     [HKEY_CLASSES_ROOT\.dwg]
//     ""="Velda.Drawing"
//     "a value without type"=none
#include "platform/system/registry.h"

#include "platform/system/descriptor.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

using Value = std::optional<CString>;
using Values = std::map<CString, Value, LessNoCase>;
using Keys = std::map<CString, Values, LessNoCase>;

CString Quote(std::string_view text)
{
    CString quoted = "\"";
    for (const char c : text) {
        if (c == '\n' || c == '\r')
            quoted += c == '\n' ? "\\n" : "\\r";
        else
            quoted.append(c == '"' || c == '\\' ? "\\" : "").push_back(c);
    }
    return quoted + '"';
}

// Takes a quoted text off the start of the line.
std::optional<CString> TakeQuoted(std::string_view& line)
{
    if (!line.starts_with('"'))
        return std::nullopt;
    CString text;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        const bool escaped = line[i] == '\\' && i + 1 < line.size();
        const char c = line[i += escaped];
        text += escaped && c == 'n' ? '\n' : escaped && c == 'r' ? '\r' : c;
    }
    return std::nullopt;
}

Keys Parse(std::string_view text)
{
    Keys keys;
    Values* values = nullptr;
    for (std::string_view line : SplitLines(text)) {
        if (line.starts_with('[') && line.ends_with(']')) {
            values = &keys[CString(line.substr(1, line.size() - 2))];
        } else if (const auto name = TakeQuoted(line); values && name && line.starts_with('=')) {
            line.remove_prefix(1);
            (*values)[*name] = TakeQuoted(line);
        }
    }
    return keys;
}

CString Print(const Keys& keys)
{
    CString text;
    for (const auto& [path, values] : keys) {
        text += "[" + path + "]\n";
        for (const auto& [name, value] : values)
            text += Quote(name) + "=" + (value ? Quote(*value) : "none") + "\n";
        text += "\n";
    }
    return text;
}

// The file is read each time, since another process may have written it, but parsed only when it differs.
const Keys& CurrentKeys()
{
    static std::string parsedText;
    static Keys keys;
    std::string text = ReadFileBytes(RegistryFile()).value_or("");
    if (text != parsedText) {
        keys = Parse(text);
        parsedText = std::move(text);
    }
    return keys;
}

bool Update(const std::function<void(Keys&)>& change)
{
    // The lock keeps two processes from writing over each other's changes.
    const Descriptor folder(open(ToNativePath(UserConfigFolder()).c_str(), O_RDONLY | O_CLOEXEC));
    flock(folder.Number(), LOCK_EX);
    const CString file = RegistryFile();
    if (FileExists(file) && !ReadFileBytes(file))
        return false;
    const Keys& old = CurrentKeys();
    Keys keys = old;
    change(keys);
    return keys == old || WriteFileBytes(file, Print(keys));
}

CString HiveName(Hive hive)
{
    return hive == Hive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_CLASSES_ROOT";
}

CString SubKeyPath(CString parent, std::string_view path)
{
    for (const CString& name : Split(path, '\\')) {
        if (!name.empty())
            parent += "\\" + name;
    }
    return parent;
}

bool IsAtOrBelow(const CString& path, const CString& key)
{
    return StartsWithNoCase(path + "\\", key + "\\");
}

// The keys above a listed key exist without being listed.
bool KeyExists(const CString& path)
{
    return std::ranges::any_of(CurrentKeys(), [&](const auto& key) { return IsAtOrBelow(key.first, path); });
}

const Value* FindValue(const CString& path, std::string_view name)
{
    const Keys& keys = CurrentKeys();
    const auto key = keys.find(path);
    if (key == keys.end())
        return nullptr;
    const auto value = key->second.find(name);
    return value == key->second.end() ? nullptr : &value->second;
}

} // namespace

CString RegistryFile()
{
    return UserConfigFolder() + "\\registry.txt";
}

std::optional<RegistryKey> RegistryKey::Create(Hive hive, std::string_view path)
{
    return RegistryKey(HiveName(hive)).CreateSubKey(path);
}

std::optional<RegistryKey> RegistryKey::Open(Hive hive, std::string_view path)
{
    const CString key = SubKeyPath(HiveName(hive), path);
    if (key != HiveName(hive) && !KeyExists(key))
        return std::nullopt;
    return RegistryKey(key);
}

std::optional<RegistryKey> RegistryKey::CreateSubKey(std::string_view path) const
{
    const CString key = SubKeyPath(m_path, path);
    if (key.find_first_of("\r\n") != key.npos)
        return std::nullopt;
    if (!KeyExists(key) && !Update([&](Keys& keys) { keys.try_emplace(key); }))
        return std::nullopt;
    return RegistryKey(key);
}

bool RegistryKey::DeleteSubKey(std::string_view path) const
{
    const CString doomed = SubKeyPath(m_path, path);
    return doomed != m_path && KeyExists(doomed) && Update([&](Keys& keys) {
               std::erase_if(keys, [&](const auto& key) { return IsAtOrBelow(key.first, doomed); });
               keys.try_emplace(doomed.substr(0, doomed.rfind('\\')));
           });
}

bool RegistryKey::HasValue(std::string_view name) const
{
    return FindValue(m_path, name) != nullptr;
}

std::optional<CString> RegistryKey::GetString(std::string_view name) const
{
    const Value* value = FindValue(m_path, name);
    return value ? *value : std::nullopt;
}

bool RegistryKey::SetString(std::string_view name, std::string_view text) const
{
    return Update([&](Keys& keys) { keys[m_path][CString(name)] = text; });
}

bool RegistryKey::SetNone(std::string_view name) const
{
    return Update([&](Keys& keys) { keys[m_path][CString(name)].reset(); });
}

bool RegistryKey::DeleteValue(std::string_view name) const
{
    return HasValue(name) && Update([&](Keys& keys) { keys[m_path].erase(CString(name)); });
}
