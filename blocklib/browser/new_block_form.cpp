/*
 * Builds a dialog of three labelled edit fields, two of which have a button that fills them from a
 * file picker. OK closes it without checking what was typed, so whoever reads the fields
 * afterwards has to handle empty or mistyped paths.
 */
#include "blocklib/browser/new_block_form.h"

#include "platform/ui/boxes.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr char kBlockFilter[] = "AutoCAD 图形文件(*.dwg)|*.dwg|AutoCAD 图形交换文件（*.dxf)）|*.dxf";
constexpr char kPictureFilter[] = "AutoCAD 幻灯文件(*.sld)|*.sld|Windows图元文件（*.wmf,*.emf）|*.wmf;*.emf|"
                                  "图像文件(*.jpg,*.png,*.bmp)|*.jpg;*.png;*.bmp";

// Row 2 starts at 1860, so its field of height 330 ends at 2190, just above the buttons at 2400.
constexpr int FieldTop(int row)
{
    return 420 + 720 * row;
}

} // namespace

frmDialog::frmDialog()
    : Form("frmDialog", "选择要复制到图库中的图形文件和相应的预览图片。", 6360, 2940),
      txtBlockFile(AddFileField(0, "BlockFile", "输入图形文件的全路径名：", kBlockFilter)),
      txtPictureFile(AddFileField(1, "PictureFile", "输入和图形对应的图片文件的全路径名：", kPictureFilter)),
      txtNewName(AddField(2, "txtNewName", "改变图块的文件名，缺省为图形的文件名："))
{
    setFixedSize(size());
    AddButton("cmdOK", "确定", {3720, 2400, 1140, 375}, [this] { accept(); }).setDefault(true);
    AddButton("cmdCancel", "取消", {5040, 2400, 1140, 375}, [this] { reject(); });
}

QLineEdit& frmDialog::AddField(int row, std::string_view name, std::string_view label)
{
    AddLabel(*this, "", label, {180, FieldTop(row) - 280, 4680, 255});
    return AddControl<QLineEdit>(*this, name, {180, FieldTop(row), 4680, 330});
}

QLineEdit& frmDialog::AddFileField(int row, const CString& name, std::string_view label,
                                   const CString& filter)
{
    QLineEdit& field = AddField(row, "txt" + name, label);
    // The field is captured as the control itself and stays valid after this function returns,
    // while the filter is copied because the argument may be gone by the time of a click.
    AddButton("cmd" + name, "浏览文件", {5040, FieldTop(row), 1140, 330}, [&field, filter] {
        if (const auto path = AskFileToOpen({.filter = filter}))
            field.setText(ToQString(*path));
    });
    return field;
}

CString frmDialog::BlockFile() const
{
    return ToCString(txtBlockFile.text());
}

CString frmDialog::PictureFile() const
{
    return ToCString(txtPictureFile.text());
}

CString frmDialog::NewName() const
{
    return ToCString(txtNewName.text());
}

void frmDialog::reject()
{
    // The new name keeps its text, so only the two paths can tell a cancel.
    txtBlockFile.clear();
    txtPictureFile.clear();
    Form::reject();
}
