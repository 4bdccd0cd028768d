// The members of the spreadsheet automation objects, by dispatch id.
#pragma once

#include "platform/com/dispatch.h"

namespace excel {

constexpr char kProgId[] = "Excel.Application";

// Application
constexpr DISPID kVisible = 558;
constexpr DISPID kDisplayAlerts = 343;
constexpr DISPID kWorkbooks = 572;
constexpr DISPID kVersion = 392;
constexpr DISPID kQuit = 302;

// Workbooks
constexpr DISPID kAdd = 181;

// Workbooks and Workbook
constexpr DISPID kClose = 277;

// Workbook
constexpr DISPID kWorksheets = 494;
constexpr DISPID kActiveSheet = 307;

// Worksheet
constexpr DISPID kCells = 238;

// Range
constexpr DISPID kClear = 111;
constexpr DISPID kItem = 170;

// Workbooks.Open and Workbook.SaveAs, which gained arguments and new ids with version 10.
struct FileMembers {
    DISPID open;
    std::size_t openArguments;
    DISPID saveAs;
    std::size_t saveAsArguments;
};
constexpr FileMembers kVersion9Files{682, 13, 284, 11};
constexpr FileMembers kVersion10Files{1923, 15, 1925, 12};

} // namespace excel
