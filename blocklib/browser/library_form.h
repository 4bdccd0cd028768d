// The browser's dialog: a library folder's blocks, and the buttons that page through them and edit them.
#pragma once

#include "blocklib/browser/arch_blocks.h"

class frmArchTuku : public Form {
public:
    frmArchTuku();

    ArchBlocks& Blocks() const { return m_blocks; }
    void AllowEdit(bool allowed);
    // A blank caption hides the button.
    void SetOKCaption(std::string_view caption);
    void SetCancelCaption(std::string_view caption);

    // Stores the display order, which is kept however the dialog ended.
    bool IsOK() const;
    // The file name of each block that was added, each behind kFieldSeparator.
    const CString& AddedBlockList() const { return m_addedBlockList; }

    static constexpr char kFieldSeparator[] = ",,,";

private:
    // A button that gives up a pending move.
    QPushButton& AddMoveEndingButton(std::string_view name, std::string_view caption, const Twips& place,
                                     std::function<void()> action);
    void AddEditButtons();
    void AddPagingButtons();

    void OnAddBlock();
    // Asks before a drawing of the folder is replaced.
    bool MayReplace(const CString& path) const;
    // Asks first.
    void OnDelBlock();
    void OnMoveBlock();
    void OnBlockName();
    void OnChangeBlock();
    void OnOK();

    bool MoveBlockPending = false;
    CString MovingBlockFile;
    bool IsOKFlag = false;
    CString m_addedBlockList;

    ArchBlocks& m_blocks;
    std::vector<QPushButton*> m_editButtons;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
