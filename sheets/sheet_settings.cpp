#include "sheets/sheet_settings.h"

#include "host/include/sds.h"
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
    // A pair that would not read back as it is, or would change the lines around it, stays out of the file.
    const auto fits = [](const CString& key, const CString& value) {
        return !key.empty() && key.find_first_of("=\r\n") == CString::npos &&
               value.find_first_of("\r\n") == CString::npos;
    };
    CString text;
    for (const auto& [key, value] : settings) {
        if (fits(key, value))
            text += Format("%s=%s\n", key.c_str(), value.c_str());
    }
    // A file that already says so is left alone: one that cannot be written then loses nothing.
    return ReadTextFile(path) == text || WriteTextFile(path, text);
}

void ReportUnsavedSettings(const CString& path)
{
    sds_prompt("\n无法保存设置：" + DescribeFileFailure(path) + "。");
}

CString GetMapValue(const SettingsMap& map, const CString& key)
{
    const auto found = map.find(key);
    return found == map.end() ? CString() : found->second;
}
