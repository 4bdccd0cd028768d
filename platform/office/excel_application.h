// The spreadsheet automation object: it opens, fills and saves workbooks, and never shows or asks anything.
#pragma once

#include "platform/com/classes.h"
#include "platform/office/excel_members.h"

DispatchPtr CreateExcelApplication();

// Offers the application to this process, by its ProgID, for as long as it lives.
struct ExcelRegistration : ClassRegistration {
    ExcelRegistration() : ClassRegistration(excel::kProgId, CreateExcelApplication) {}
};
