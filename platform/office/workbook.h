// An Excel 97-2003 workbook in memory. Saving it keeps every stream and record that was not touched.
#pragma once

#include "platform/office/compound_file.h"
#include "platform/office/workbook_error.h"
#include "platform/office/worksheet.h"

#include <memory>

// Every operation may throw WorkbookError. A sheet lives as long as its workbook.
class Workbook {
public:
    // It has no sheet, and needs one before it can be saved.
    static std::unique_ptr<Workbook> New();
    // The bytes may be anything at all.
    static std::unique_ptr<Workbook> FromBytes(std::string_view bytes);
    static std::unique_ptr<Workbook> Open(std::string_view path);

    std::string ToBytes() const;
    void Save(std::string_view path) const;

    std::vector<std::string> SheetNames() const;
    // Names ignore case. Null when there is no such sheet.
    Worksheet* FindSheet(std::string_view name);
    // The sheet that a spreadsheet program shows first.
    Worksheet& ActiveSheet();
    // Behind all others.
    Worksheet& AddSheet(std::string_view name);
    // Makes an ordinary workbook of a template.
    void DropTemplateMark();

private:
    struct Sheet {
        std::string name;
        biff::Record entry;
        biff::Records stored;
        // Takes the place of `stored` once the sheet's cells have been asked for.
        std::unique_ptr<Worksheet> opened;
    };

    Workbook(Storage file, biff::Records globals);

    void ReadSheets(std::string_view stream);
    Worksheet& Opened(Sheet& sheet);
    void CountNewSheet();
    std::string ToStream() const;

    Storage m_file;
    // The sheets' entries and the shared strings are kept apart; these stand before and behind them.
    biff::Records m_beforeSheets;
    biff::Records m_beforeStrings;
    biff::Records m_afterStrings;
    std::vector<Sheet> m_sheets;
    biff::SharedStrings m_strings;
};
