#include "blocklib/engine/registry_settings.h"

RegistrySettings::RegistrySettings(const char* company, const char* product, const char* version)
    : m_root(Join({company, product, version}, "\\"))
{
}

CString RegistrySettings::GetValue(const char* subKey, const char* name, const char* fallback) const
{
    if (const auto key = OpenSubKey(subKey); key && key->HasValue(name))
        return key->GetString(name).value_or(fallback);
    SetValue(subKey, name, fallback);
    return fallback;
}

bool RegistrySettings::SetValue(const char* subKey, const char* name, const char* data) const
{
    if (!name) {
        const auto root = OpenRootKey();
        return root && root->DeleteSubKey(subKey);
    }
    const auto key = OpenSubKey(subKey);
    return key && (data ? key->SetString(name, data) : key->DeleteValue(name));
}

std::optional<RegistryKey> RegistrySettings::OpenRootKey() const
{
    return RegistryKey::Create(Hive::CurrentUser, "Software\\" + m_root);
}

std::optional<RegistryKey> RegistrySettings::OpenSubKey(const char* subKey) const
{
    const auto root = OpenRootKey();
    return root ? root->CreateSubKey(subKey) : std::nullopt;
}
