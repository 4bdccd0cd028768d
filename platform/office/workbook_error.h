// The failure of reading, changing or writing a workbook.
#pragma once

#include <stdexcept>

class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static WorkbookError Damaged() { return WorkbookError("The workbook is damaged."); }
};
