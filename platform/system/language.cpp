#include "platform/system/language.h"

#include <cstdlib>
#include <string_view>

namespace {

// Such as "zh_TW", without code set and modifier. The locale need not be installed.
std::string_view MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view locale = value;
            return locale.substr(0, locale.find_first_of(".@"));
        }
    }
    return {};
}

} // namespace

Language SystemLanguage()
{
    const std::string_view locale = MessagesLocale();
    if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO")
        return Language::TraditionalChinese;
    return locale == "en" || locale.starts_with("en_") ? Language::English : Language::SimplifiedChinese;
}
