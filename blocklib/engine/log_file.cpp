/*
 * Formats a message as printf does, puts the local time before it and appends it to the log as a
 * line.
 */
#include "blocklib/engine/log_file.h"

#include "platform/system/files.h"
#include "platform/ui/boxes.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace {

CString TimeStamp()
{
    using namespace std::chrono;
    // Read once, so that the milliseconds and the seconds describe the same moment.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return Format("%4d%02d%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millisecond));
}

} // namespace

bool LogFile::WriteLog(const char* format, ...) const
{
    // A null format writes nothing and counts as success.
    if (!format)
        return true;
    va_list arguments;
    va_start(arguments, format);
    const CString message = FormatV(format, arguments);
    va_end(arguments);
    return AppendLogLine(m_fileName, message);
}

bool LogFile::AppendLogLine(const CString& fileName, const CString& message)
{
    if (AppendTextFile(fileName, TimeStamp() + " " + message + "\n"))
        return true;
    // Once is enough: a log that cannot be written now will not be written by the next line either.
    static bool told = false;
    // The flag is set before the box opens, so a line logged while it is showing cannot open
    // another.
    if (!std::exchange(told, true))
        MessageBox("Can't open log file '" + fileName + "'.", {}, MessageButtons::OkStop);
    return false;
}
