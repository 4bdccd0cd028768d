// The language that the user's locale asks for.
#pragma once

enum class Language { SimplifiedChinese, TraditionalChinese, English };

// By LC_ALL, LC_MESSAGES or LANG. Any other language, and none, gives the suite's own: simplified Chinese.
Language SystemLanguage();
