#include "sheets/sheet_settings.h"

#include "platform/system/files.h"

namespace {

constexpr const char* kPaperSetRecord = "PAPERSET";

} // namespace

int ReadPaperSet(SettingsMap& settings)
{
    return ReadXRecordPairs(settings, kPaperSetRecord, kConfigDictionary);
}

void WritePaperSet(const SettingsMap& settings)
{
    WriteXRecordPairs(settings, kPaperSetRecord, kConfigDictionary);
}

int ReadPaperConfigFile(SettingsMap& settings, const CString& path)
{
    const auto text = ReadTextFile(path);
    if (!text)
        return -1;
    for (const CString& line : SplitLines(*text)) {
        const std::size_t equals = line.find('=');
        if (equals == 0)
            break;
        // Read back whole, as written: a template's name may be as long as its file's.
        if (equals != CString::npos)
            settings[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return 0;
}

bool WritePaperConfigFile(const SettingsMap& settings, const CString& path)
{
    CString text;
    for (const auto& [key, value] : settings)
        text += Format("%s=%s\n", key.c_str(), value.c_str());
    return WriteTextFile(path, text);
}

CString GetMapValue(const SettingsMap& map, const CString& key)
{
    const auto found = map.find(key);
    return found == map.end() ? CString() : found->second;
}
