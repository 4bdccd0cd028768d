/*
 * Turns a choice of drive or folder into a loaded BlockStore and a grid of its previews, and a
 * click in the grid into a current block for the owner. ShowFolder is where the two meet: it saves
 * the folder being left, reloads the store, clears the current block and only then asks the grid
 * for a page. The grid knows a block by the path of its picture, callers know it by its file, and
 * the store's parallel lists translate between them. New names and moves stay in memory until a
 * save or a change of folder.
 */
#include "blocklib/browser/arch_blocks.h"

#include "blocklib/browser/folder_list.h"
#include "blocklib/browser/library_form.h"
#include "blocklib/browser/pub_func.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/ui/boxes.h"

#include <QComboBox>
#include <QLabel>

using namespace PubFunc;

namespace {

// Left, top, width and height. Both places share their right edge, 3240 + 6375 = 240 + 9375 =
// 9615, so hiding the tree only moves the left one.
constexpr Twips kGridBesideTree{3240, 0, 6375, 5160};
constexpr Twips kGridAlone{240, 0, 9375, 5160};

void ReportFileFailure(const CString& what, const CString& path)
{
    MessageBox(what + DescribeFileFailure(path) + "。", "图库浏览管理");
}

} // namespace

ArchBlocks::ArchBlocks(QWidget* parent)
    : QWidget(parent), m_lblDir(AddLabel(*this, "lblDir", "浏览图库目录", {240, 120, 2895, 255})),
      m_drive1(AddControl<QComboBox>(*this, "Drive1", {240, 360, 2895, 315})),
      m_dir1(AddControl<FolderList>(*this, "Dir1", {240, 720, 2895, 4365})),
      m_brwArch(AddControl<Browse>(*this, "brwArch", kGridBesideTree))
{
    m_drive1.addItem(ToQString(GetDriveName(ToSuitePath("/"))));
    // Qt sends activated for the user's choices alone, so the setCurrentText in SetCurDir does not
    // come back here and load the folder twice.
    connect(&m_drive1, &QComboBox::activated, this, [this] { OnDriveChange(); });
    m_dir1.Chosen.handler = [this] { ShowFolder(); };

    // The grid keeps this address for good. LoadFolder refills the same collection, so the pointer
    // need not be set again for another folder.
    m_brwArch.SetPictureFiles(&m_store.Pictures());
    m_brwArch.ClickBlock.handler = [this] { ClickBlock.Raise(); };
    m_brwArch.DblClickBlock.handler = [this] { DblClickBlock.Raise(); };
    m_brwArch.ChangeBlock.handler = [this] { OnGridChangeBlock(); };
    m_brwArch.ChangePage.handler = [this] { ChangePage.Raise(); };
}

CString ArchBlocks::DirCaption() const
{
    return ToCString(m_lblDir.text());
}

void ArchBlocks::SetDirCaption(std::string_view caption)
{
    m_lblDir.setText(ToQString(caption));
}

bool ArchBlocks::ShowDirTree() const
{
    // isVisible would be false as long as the form itself is not shown; isHidden tells only
    // whether the tree was hidden on its own account.
    return !m_dir1.isHidden();
}

void ArchBlocks::SetShowDirTree(bool shown)
{
    m_lblDir.setVisible(shown);
    m_drive1.setVisible(shown);
    m_dir1.setVisible(shown);
    m_brwArch.setGeometry((shown ? kGridBesideTree : kGridAlone).InPixels());
}

void ArchBlocks::SetCurDir(std::string_view folder)
{
    if (!m_dir1.SetPath(folder))
        return;
    m_drive1.setCurrentText(ToQString(GetDriveName(m_dir1.Path())));
    ShowFolder();
}

void ArchBlocks::SetCurBlockfile(std::string_view file)
{
    // A file that is no block gives a blank path, which the grid ignores, so the selection stays.
    m_brwArch.SetCurBlock(m_store.PictureOf(file).value_or(""));
}

void ArchBlocks::SaveDisplayOrder()
{
    if (!m_store.SaveDisplayOrder())
        ReportFileFailure("无法保存图块的顺序：", JoinPath(CurDir(), "Blocks.ini"));
}

void ArchBlocks::SaveBlockNames()
{
    // Both saves run before either result is tested: joined by || in one condition, a failed order
    // would keep the names from being tried.
    const bool orderKept = m_store.SaveDisplayOrder();
    const bool namesKept = m_store.SaveBlockNames();
    if (!orderKept || !namesKept)
        ReportFileFailure(namesKept   ? "无法保存图块的顺序："
                          : orderKept ? "无法保存图块的名称："
                                      : "无法保存图块的顺序和名称：",
                          JoinPath(CurDir(), "Blocks.ini"));
}

// Without a chosen block the name is only remembered here. With one it also goes to the store, and
// reaches Blocks.ini at the next SaveBlockNames.
void ArchBlocks::SetCurBlockName(const CString& name)
{
    m_curBlockName = name;
    if (m_curBlockfile.empty())
        return;
    m_store.SetName(m_curBlockfile, name);
    ShowChoice();
}

// Leaves the name and the caption as they are; DelBlock, which needs them blank, clears them
// itself.
void ArchBlocks::CancelSelect()
{
    m_brwArch.CancelSelect();
    m_curBlockfile.clear();
}

bool ArchBlocks::AddBlock(const CString& v_TargetFile, const CString& v_PictureFile,
                          const CString& v_strNewFile)
{
    // The browser's answer lists the added files between these separators.
    if (Contains(GetFileName(v_TargetFile), frmArchTuku::kFieldSeparator)) {
        MessageBox("图形文件“" + GetFileName(v_TargetFile) + "”的名称含有“" + frmArchTuku::kFieldSeparator +
                       "”，不能添加到图库。",
                   "图库浏览管理");
        return false;
    }
    if (Contains(CurDir(), frmArchTuku::kFieldSeparator)) {
        MessageBox("图库文件夹“" + ToNativePath(CurDir()) + "”的名称含有“" + frmArchTuku::kFieldSeparator +
                       "”，不能添加图块。",
                   "图库浏览管理");
        return false;
    }
    if (m_store.AddBlock(v_TargetFile, v_PictureFile, v_strNewFile))
        return true;
    // With no folder loaded there is no path to report, so the caller gets false without a box.
    if (!CurDir().empty())
        ReportFileFailure("无法添加图块：", FileExists(v_TargetFile)
                                                ? JoinPath(CurDir(), GetFileName(v_TargetFile))
                                                : v_TargetFile);
    return false;
}

void ArchBlocks::DelBlock()
{
    if (m_curBlockfile.empty())
        return;
    if (!m_store.DelBlock(m_curBlockfile))
        return ReportFileFailure("无法删除图块：", JoinPath(CurDir(), m_curBlockfile));
    // Only now, since the store needed the file's name, and a drawing that could not be deleted
    // stays selected.
    CancelSelect();
    m_curBlockName.clear();
    SetBlockCaption(kNoBlockCaption);
    // The blocks after the deleted one have each moved up a place, so the page is filled again.
    m_brwArch.Refresh();
}

// The grid tells a change by position. With block 2 selected and block 5 moved before it, the
// moved block becomes number 2 as well, so choosing it raises ChangeBlock only because the
// selection was cancelled first.
void ArchBlocks::Locate(std::string_view v_strBlockFile, std::string_view v_strBeforeBlockFile)
{
    const CString moved(v_strBlockFile); // The caller may have passed CurBlockfile(), which is cleared below.
    m_store.Locate(moved, v_strBeforeBlockFile);
    // The block may now stand where the selection is, and the grid would not report that as a change.
    CancelSelect();
    SetCurBlockfile(moved);
}

void ArchBlocks::ShowFolder()
{
    // The store holds one folder: the order and names given in the one being left are kept as OK keeps them.
    SaveBlockNames();
    m_brwArch.Clear();
    m_store.LoadFolder(m_dir1.Path());
    if (!m_store.LeftOut().empty())
        MessageBox("以下图形文件的名称以空格开头或结尾，或含有路径符号，没有列出：\n“" +
                       Join(m_store.LeftOut(), "”\n“") + "”",
                   "图库浏览管理");
    m_curBlockfile.clear();
    m_curBlockName.clear();
    SetBlockCaption(kNoBlockCaption);
    // Raised when the store and the current block already belong to the new folder, so a handler
    // reads the new CurDir and no chosen block.
    ChangeDir.Raise();
    m_brwArch.FirstPage();
}

void ArchBlocks::OnDriveChange()
{
    const CString drive = ToCString(m_drive1.currentText());
    // Qt also sends activated when the same entry is chosen again, which must not reload the
    // folder and lose the selection.
    if (EqualsNoCase(drive, GetDriveName(m_dir1.Path())))
        return;
    if (m_dir1.SetPath(drive + "\\"))
        ShowFolder();
    else
        MessageBox("驱动器无盘");
}

void ArchBlocks::OnGridChangeBlock()
{
    // Files and Pictures are in the same order, so the third picture belongs to the third file.
    // The fields are set before ChangeBlock is raised, because its handlers read them.
    m_curBlockfile = m_store.Files().Item(m_store.Pictures().PositionOf(m_brwArch.CurBlock()));
    m_curBlockName = m_store.NameOf(m_curBlockfile);
    ShowChoice();
    ChangeBlock.Raise();
}

void ArchBlocks::ShowChoice()
{
    SetBlockCaption("当前选择的图块名称为：" + m_curBlockName + "  文件名称为：" + m_curBlockfile);
}
