// The folder list beside the grid of previews, over the store of the folder that is shown.
#pragma once

#include "blocklib/browser/block_store.h"
#include "blocklib/browser/browse.h"

#include <vector>

class FolderList;
class QComboBox;

inline constexpr std::string_view kNoBlockCaption = "当前选择的图块名称为：               文件名称为：";

class ArchBlocks : public QWidget {
public:
    explicit ArchBlocks(QWidget* parent);

    ControlSignal ClickBlock;
    ControlSignal DblClickBlock;
    ControlSignal ChangeBlock;
    ControlSignal ChangeDir;
    ControlSignal ChangePage;

    const CString& PictureType() const { return m_store.PictureType; }
    void SetPictureType(const CString& extensions) { m_store.PictureType = extensions; }
    const CString& TargetType() const { return m_store.TargetType; }
    void SetTargetType(const CString& extensions) { m_store.TargetType = extensions; }
    int PictureBackColor() const { return m_brwArch.PictureBackColor(); }
    void SetPictureBackColor(int color) { m_brwArch.SetPictureBackColor(color); }
    CString BlockCaption() const { return m_brwArch.BlockCaption(); }
    void SetBlockCaption(std::string_view caption) { m_brwArch.SetBlockCaption(caption); }
    CString DirCaption() const;
    void SetDirCaption(std::string_view caption);
    // The values last set, even those that the grid did not take.
    int PictureRows() const { return m_pictureRows; }
    void SetPictureRows(int rows) { m_brwArch.SetPictureRow(m_pictureRows = rows); }
    int PictureCols() const { return m_pictureCols; }
    void SetPictureCols(int cols) { m_brwArch.SetPictureCol(m_pictureCols = cols); }
    bool ShowDirTree() const;
    void SetShowDirTree(bool shown);

    // A folder that does not exist, like a file that is no block, changes nothing.
    const CString& CurDir() const { return m_store.Folder(); }
    void SetCurDir(std::string_view folder);
    const CString& CurBlockfile() const { return m_curBlockfile; }
    void SetCurBlockfile(std::string_view file);
    const CString& CurBlockName() const { return m_curBlockName; }
    void SetCurBlockName(const CString& name);
    // Whether Blocks.ini can keep that name for the chosen block.
    bool CanKeepCurBlockName(const CString& name) const
    {
        return m_curBlockfile.empty() || m_store.CanKeepName(m_curBlockfile, name);
    }

    void CancelSelect();
    void Enlarge() { m_brwArch.Enlarge(); }
    void FirstPage() { m_brwArch.FirstPage(); }
    void PrevPage() { m_brwArch.PrevPage(); }
    void NextPage() { m_brwArch.NextPage(); }
    void LastPage() { m_brwArch.LastPage(); }

    // False when the drawing cannot be copied.
    bool AddBlock(const CString& v_TargetFile, const CString& v_PictureFile, const CString& v_strNewFile);
    void DelBlock();
    // Folders are made and deleted outside the browser.
    int NewDir() { return 0; }
    int DelDir() { return 0; }
    void Locate(std::string_view v_strBlockFile, std::string_view v_strBeforeBlockFile);
    // Each reports a Blocks.ini that cannot be written. The names are saved with the order, and one box tells
    // which of the two was lost.
    void SaveDisplayOrder();
    void SaveBlockNames();

private:
    void SaveOrderAndNames(BlockStore& store);
    void ShowFolder();
    void OnDriveChange();
    void OnGridChangeBlock();
    void ShowChoice();

    BlockStore m_store;
    // Folders that were left with names given in them, which OK saves and Cancel drops.
    std::vector<BlockStore> m_namedFolders;
    CString m_curBlockfile;
    CString m_curBlockName;
    int m_pictureRows = 1;
    int m_pictureCols = 1;

    QLabel& m_lblDir;
    QComboBox& m_drive1;
    FolderList& m_dir1;
    Browse& m_brwArch;
};
