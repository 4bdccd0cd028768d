// The engine's diagnostic log: logging.log in the current folder.
#pragma once

#include "platform/system/text.h"

class LogFile {
public:
    [[gnu::format(printf, 2, 3)]] bool WriteLog(const char* format, ...) const;

private:
    // Tells the user the first time that the file cannot be written.
    static bool AppendLogLine(const CString& fileName, const CString& message);

    const char* m_fileName = "logging.log";
};

inline constexpr LogFile kLog;
