// Between the suite's strings and Qt's.
#pragma once

#include "platform/system/text.h"

#include <QString>

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline CString ToCString(const QString& text)
{
    return text.toStdString();
}
