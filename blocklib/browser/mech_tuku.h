// The server's one class, "Tessary.MechTuku": a client sets the dialog up, runs it and gets the user's
// choice.
#pragma once

#include "platform/com/dispatch.h"

class frmArchTuku;

class MechTuku : public IDispatch {
public:
    enum Member : DISPID {
        kAllowEdit = 0x60030000,
        kSetDialogCaption,
        kSetOKCaption,
        kSetCancelCaption,
        kSetPictureBackColor,
        kSetPictureRowCol,
        kDoModal,
    };

    MechTuku();
    ~MechTuku() override;
    static bool AnyAlive();

    Variant Invoke(const DispatchCall& call) override;

private:
    void SetDialogCaption(const CString& v_strCaption);
    // Empty after Cancel or without a choice; else the chosen block's path; or, after blocks were added,
    // the folder and then each file, every one of them behind ",,,".
    CString DoModal(const CString& v_strPathBlock, bool v_bShowDirTree);
    // DoModal unloads the form, and the next call gets a fresh one.
    frmArchTuku& LoadedForm();

    std::unique_ptr<frmArchTuku> m_form;
};
