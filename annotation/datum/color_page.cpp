/*
 * Builds two framed columns of three drop lists and ties each row, one colour list and one
 * lineweight list, to one pen of the caller's looks. OnInitDialog loads the lists from the pens.
 * The pens change only when DoDataExchange runs for saving, so until then a choice is held by the
 * lists' objects.
 */
#include "annotation/datum/color_page.h"

#include "base/corvane.h"

namespace {

// The rows count up from these numbers: colours take 27013 to 27015 and lineweights 27016 to
// 27018. A fourth row would make the two ranges collide.
enum ControlId { kFirstColor = 27013, kFirstLineWeight = 27016, kSave = 27020, kHeight = 27024 };

void AddPenGroup(DialogTemplate& layout, const char* title, int x, int firstId)
{
    layout.controls.push_back({IDC_STATIC, ControlKind::GroupBox, title, {x, 4, 109, 76}});
    int row = 0;
    for (const char* label : {"引线", "符号", "文本"}) {
        // The rows stand at 19, 38 and 57; the last list ends at 70, inside the group box, which
        // ends at 80.
        const int y = 19 + 19 * row;
        layout.controls.push_back({IDC_STATIC, ControlKind::Label, label, {x + 7, y + 2, 20, 10}});
        layout.controls.push_back({firstId + row++, ControlKind::DropList, "", {x + 28, y, 75, 13}});
    }
}

DialogTemplate Layout()
{
    using enum ControlKind;
    DialogTemplate layout{"", 236, 112, {}};
    AddPenGroup(layout, "颜色设置", 6, kFirstColor);
    AddPenGroup(layout, "线宽设置", 121, kFirstLineWeight);
    layout.controls.push_back({IDC_STATIC, Label, "文本高度", {13, 92, 38, 10}});
    layout.controls.push_back({kHeight, ComboBox, "", {52, 90, 57, 13}});
    layout.controls.push_back({kSave, CheckBox, "保存设置", {149, 91, 60, 11}});
    return layout;
}

} // namespace

CDatumColorPage::CDatumColorPage(DatumLooks& looks)
    : CDialog(Layout()), m_looks(looks), m_rows{MakeRow(0, looks.leader, CMechLayerMgr::GetDimLayer),
                                                MakeRow(1, looks.symbol, CMechLayerMgr::GetSymbolLayer),
                                                MakeRow(2, looks.text, CMechLayerMgr::GetTextLayer)}
{
    SetWhiteBackground();
}

// Runs while m_rows is being initialised, so it may rely on the dialog base but not on members
// declared after m_rows. The boxes are built in place in the array, as the lineweight box cannot
// be copied.
CDatumColorPage::PenRow CDatumColorPage::MakeRow(int row, Pen& pen, int (*getLayer)(CString&)) const
{
    return {pen, getLayer, CColorComboBox(Item(kFirstColor + row)),
            CLineWeightComboBox(Item(kFirstLineWeight + row))};
}

void CDatumColorPage::OnInitDialog()
{
    Item(kHeight).AddStrings({"2.5", "3.5", "5", "7", "10", "14", "20"});
    for (PenRow& row : m_rows) {
        CString layer;
        row.getLayer(layer);
        row.color.SetLayer(layer);
        row.color.SetColor(row.pen.color);
        row.color.UpdateSelection();
        // The lineweight must be set before the list is filled, because FillList selects the entry
        // of the lineweight held at that moment.
        row.lineWeight.SetLineWeight(row.pen.lineWeight);
        row.lineWeight.FillList();
    }
    CDialog::OnInitDialog();
}

void CDatumColorPage::DoDataExchange(CDataExchange& exchange)
{
    DDX_Text(exchange, kHeight, m_looks.heightText);
    DDX_Check(exchange, kSave, m_wantsSaving);
    if (exchange.IsSaving()) {
        for (PenRow& row : m_rows)
            row.pen = {row.color.GetColor(), row.lineWeight.GetLineWeight()};
    }
}
