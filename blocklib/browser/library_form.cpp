/*
 * Wires the block grid to the buttons and keeps what the caller asks for once the dialog has
 * closed: whether OK was chosen and which files were added. A move takes two steps that share
 * MoveBlockPending and MovingBlockFile: OnMoveBlock notes the current block, and the next
 * ChangeBlock places it. Paging leaves a pending move alone, while the other editing buttons,
 * enlarging and a change of folder give it up. Names are saved by OnOK but the display order by
 * IsOK, so the caller has to ask IsOK after a cancelled run as well.
 */
#include "blocklib/browser/library_form.h"

#include "blocklib/browser/pub_func.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/ui/boxes.h"

#include <QPushButton>

namespace {

constexpr Twips InButtonRow(int left)
{
    // The row starts at 5160, where the block control ends. Neighbours 960 apart and 975 wide
    // overlap by 15 twips, about one pixel.
    return {left, 5160, 975, 375};
}

bool Confirmed(const CString& question)
{
    return MessageBox(question, "图库浏览管理", MessageButtons::YesNo) == IDYES;
}

void SetCaptionOrHide(QPushButton& button, std::string_view caption)
{
    if (Trim(caption).empty())
        button.hide();
    else
        button.setText(ToQString(caption));
}

} // namespace

frmArchTuku::frmArchTuku()
    : Form("frmArchTuku", "图库浏览管理", 9540, 6345),
      m_blocks(AddControl<ArchBlocks>(*this, "ArchBlocks", {-120, 0, 9615, 5160}))
{
    setFixedSize(size());
    m_blocks.SetBlockCaption(kNoBlockCaption);
    m_blocks.SetPictureBackColor(0);
    m_blocks.SetShowDirTree(false);
    m_blocks.ChangeBlock.handler = [this] { OnChangeBlock(); };
    // The noted file belongs to the folder that is being left.
    m_blocks.ChangeDir.handler = [this] { MoveBlockPending = false; };
    m_blocks.DblClickBlock.handler = [this] { OnOK(); };

    AddEditButtons();
    AddMoveEndingButton("cmdEnlarge", "放大显示", InButtonRow(4320), [this] { m_blocks.Enlarge(); });
    AddPagingButtons();
    m_cmdOK = &AddButton("cmdOK", "确定", {6600, 5880, 1215, 375}, [this] { OnOK(); });
    m_cmdCancel = &AddButton("cmdCancel", "取消", {8040, 5880, 1215, 375}, [this] { reject(); });
    m_cmdOK->setDefault(true);
    m_cmdOK->setFocus();
}

QPushButton& frmArchTuku::AddMoveEndingButton(std::string_view name, std::string_view caption,
                                              const Twips& place, std::function<void()> action)
{
    // The flag falls before the action runs, so a block change that the action causes is not taken
    // for the target of the move.
    return AddButton(name, caption, place, [this, action = std::move(action)] {
        MoveBlockPending = false;
        action();
    });
}

void frmArchTuku::AddEditButtons()
{
    // AllowEdit shows and hides just these; enlarging and paging stay available.
    m_editButtons = {
        &AddMoveEndingButton("cmdAddBlock", "添加图块", InButtonRow(0), [this] { OnAddBlock(); }),
        &AddMoveEndingButton("cmdDelBlock", "删除图块", InButtonRow(960), [this] { OnDelBlock(); }),
        &AddButton("cmdMoveBlock", "移动图块", InButtonRow(2400), [this] { OnMoveBlock(); }),
        &AddMoveEndingButton("cmdBlockName", "图块名称", InButtonRow(3360), [this] { OnBlockName(); }),
    };
    AddMoveEndingButton("cmdNewDir", "新建目录", {120, 5400, 855, 375}, [] {}).hide();
    AddMoveEndingButton("cmdDelDir", "删除目录", {960, 5400, 855, 375}, [] {}).hide();
}

void frmArchTuku::AddPagingButtons()
{
    AddButton("cmdFirstPage", "第一页", InButtonRow(5640), [this] { m_blocks.FirstPage(); });
    AddButton("cmdPrevPage", "前一页", InButtonRow(6600), [this] { m_blocks.PrevPage(); });
    AddButton("cmdNextPage", "下一页", InButtonRow(7560), [this] { m_blocks.NextPage(); });
    AddButton("cmdLastPage", "最后页", InButtonRow(8520), [this] { m_blocks.LastPage(); });
}

void frmArchTuku::AllowEdit(bool allowed)
{
    for (QPushButton* button : m_editButtons)
        button->setVisible(allowed);
}

void frmArchTuku::SetOKCaption(std::string_view caption)
{
    SetCaptionOrHide(*m_cmdOK, caption);
}

void frmArchTuku::SetCancelCaption(std::string_view caption)
{
    SetCaptionOrHide(*m_cmdCancel, caption);
}

bool frmArchTuku::IsOK() const
{
    m_blocks.SaveDisplayOrder();
    return IsOKFlag;
}

void frmArchTuku::OnAddBlock()
{
    const FileBoxOptions cmndlg{.filter = "AutoCAD 图形文件(*.dwg)|*.dwg"};
    const CStringArray paths = AskFilesToOpen(cmndlg);
    for (const CString& path : paths) {
        // Two added files give ,,,a.dwg,,,b.dwg; a file that was refused or failed leaves no
        // entry.
        if (MayReplace(path) && m_blocks.AddBlock(path, "", ""))
            m_addedBlockList += kFieldSeparator + PubFunc::GetFileName(path);
    }
    // Without a chosen file the dialog stays open; otherwise it closes as with OK, even if no file
    // was added.
    if (!paths.empty())
        OnOK();
}

// The folder's own drawing, chosen again, replaces nothing.
bool frmArchTuku::MayReplace(const CString& path) const
{
    const CString file = PubFunc::GetFileName(path);
    const CString existing = PubFunc::JoinPath(m_blocks.CurDir(), file);
    return !FileExists(existing) || ToSuitePath(existing) == ToSuitePath(path) ||
           Confirmed("图库中已有图块文件“" + file + "”，是否用所选的图形替换它？");
}

void frmArchTuku::OnDelBlock()
{
    const CString& file = m_blocks.CurBlockfile();
    if (!file.empty() && Confirmed("是否从图库中删除图块“" + file + "”？它的图形文件和预览图片都将被删除。"))
        m_blocks.DelBlock();
}

void frmArchTuku::OnMoveBlock()
{
    MovingBlockFile = m_blocks.CurBlockfile();
    if (MovingBlockFile.empty()) {
        MessageBox("先选择需要移动的图块！", "提示");
        return;
    }
    MessageBox("点取另一个图块后，当前图块就移动到该图块之前，可以使用翻页按钮浏览图库寻找合适的位置。\n"
               "如果在点取图块之前进行了其他编辑操作，则移动命令自动放弃。",
               {}, MessageButtons::OkNote);
    MoveBlockPending = true;
}

void frmArchTuku::OnBlockName()
{
    const auto name = InputBox("图块的名称：", "编辑图块的名称", m_blocks.CurBlockName());
    if (name && !m_blocks.CanKeepCurBlockName(*name))
        MessageBox("Blocks.ini 无法记下图块“" + m_blocks.CurBlockfile() + "”的名称“" + *name + "”。", "提示");
    else if (name)
        m_blocks.SetCurBlockName(*name);
}

void frmArchTuku::OnChangeBlock()
{
    // Cleared before Locate, so that a block change raised by the move itself cannot start
    // another. Choosing the moving block again ends the move with nothing changed.
    if (std::exchange(MoveBlockPending, false) && m_blocks.CurBlockfile() != MovingBlockFile)
        m_blocks.Locate(MovingBlockFile, m_blocks.CurBlockfile());
}

void frmArchTuku::OnOK()
{
    IsOKFlag = true;
    accept();
    // accept has only hidden the form and told its event loop to end, so the names are still saved
    // before ShowModal returns.
    m_blocks.SaveBlockNames();
}
