// A workbook is read, changed and saved, and what was saved is read again. Bytes that are no compound file
// are taken as the stream within one, where a record can grow or shrink without breaking the file around it.

#include "platform/office/workbook.h"

#include "tests/fuzz/target.h"

namespace {

constexpr CellAddress kChanged{2, 1};
constexpr const char* kText = "螺钉 M6";

std::string AsFile(std::string_view bytes)
{
    if (bytes.starts_with("\xD0\xCF"))
        return std::string(bytes);
    Storage file;
    file.streams["Workbook"] = bytes;
    return WriteCompoundFile(file);
}

void ReadCells(const Worksheet& sheet)
{
    const auto [rows, columns] = sheet.UsedExtent();
    for (int row = std::max(rows - 12, 0); row < rows; ++row) {
        for (int column = 0; column < std::min(columns, 12); ++column)
            sheet.Text({row, column});
    }
}

// Nothing when the workbook is refused.
std::optional<std::string> Changed(std::string_view bytes)
{
    try {
        const auto workbook = Workbook::FromBytes(AsFile(bytes));
        for (const std::string& name : workbook->SheetNames()) {
            if (const Worksheet* sheet = workbook->FindSheet(name))
                ReadCells(*sheet);
        }
        Worksheet& sheet = workbook->ActiveSheet();
        if (bytes.size() % 3 == 0)
            sheet.Clear();
        else if (bytes.size() % 3 == 1)
            sheet.ClearContents();
        sheet.SetText(kChanged, kText);
        workbook->AddSheet("added").SetText(kChanged, kText);
        workbook->DropTemplateMark();
        return workbook->ToBytes();
    } catch (const WorkbookError&) {
        return std::nullopt;
    }
}

} // namespace

void Fuzz(std::string_view bytes)
{
    if (const auto saved = Changed(bytes)) {
        const auto workbook = Workbook::FromBytes(*saved);
        const Worksheet* added = workbook->FindSheet("added");
        Require(added && added->Text(kChanged) == kText, "a saved workbook holds what was written");
    }
}
