/*
 * Turns a client's calls into settings of one dialog form, then shows it and returns the choice as
 * text. Invoke checks the arguments of a call and passes them to the form that LoadedForm keeps or
 * builds. DoModal takes that form away and destroys it on return, so settings hold for a single
 * run and have to be made before it.
 */
#include "blocklib/browser/mech_tuku.h"

#include "blocklib/browser/library_form.h"
#include "blocklib/browser/pub_func.h"

using namespace PubFunc;

namespace {

int liveObjects = 0;

const Variant& OnlyArgument(const DispatchCall& call)
{
    call.Expect(InvokeKind::Method, 1);
    return call.Argument(0);
}

CString ResultOf(const frmArchTuku& form)
{
    // Asked first, and after Cancel too, because IsOK also stores the display order.
    if (!form.IsOK())
        return {};
    const ArchBlocks& blocks = form.Blocks();
    // For a folder F and two added files the result is ,,,F,,,a.dwg,,,b.dwg.
    if (!form.AddedBlockList().empty())
        return frmArchTuku::kFieldSeparator + blocks.CurDir() + form.AddedBlockList();
    return JoinPath(blocks.CurDir(), blocks.CurBlockfile());
}

} // namespace

MechTuku::MechTuku()
{
    LoadedForm();
    ++liveObjects;
}

MechTuku::~MechTuku()
{
    --liveObjects;
}

bool MechTuku::AnyAlive()
{
    return liveObjects > 0;
}

Variant MechTuku::Invoke(const DispatchCall& call)
{
    // Makes sure that there is a form, which DoModal relies on; the reference must not be used
    // once DoModal has returned.
    frmArchTuku& form = LoadedForm();
    switch (call.member) {
    case kAllowEdit: {
        const bool vNewValue = OnlyArgument(call).AsBool();
        form.AllowEdit(vNewValue);
        return {};
    }
    case kSetDialogCaption:
        SetDialogCaption(OnlyArgument(call).AsString());
        return {};
    case kSetOKCaption:
        form.SetOKCaption(OnlyArgument(call).AsString());
        return {};
    case kSetCancelCaption:
        form.SetCancelCaption(OnlyArgument(call).AsString());
        return {};
    case kSetPictureBackColor: {
        const int v_lngColor = OnlyArgument(call).AsInt();
        form.Blocks().SetPictureBackColor(v_lngColor);
        return {};
    }
    case kSetPictureRowCol: {
        call.Expect(InvokeKind::Method, 2);
        const int v_intRow = call.Argument(0).AsInt();
        const int v_intCol = call.Argument(1).AsInt();
        form.Blocks().SetPictureRows(v_intRow);
        form.Blocks().SetPictureCols(v_intCol);
        return {};
    }
    case kDoModal:
        call.Expect(InvokeKind::Method, 2);
        return DoModal(call.Argument(0).AsString(), call.Argument(1).AsBool());
    default:
        throw call.UnknownMember();
    }
}

void MechTuku::SetDialogCaption(const CString& v_strCaption)
{
    LoadedForm().setWindowTitle(ToQString(v_strCaption));
}

CString MechTuku::DoModal(const CString& v_strPathBlock, bool v_bShowDirTree)
{
    // Moved out first, so a call handled while the dialog is open builds a new form instead of
    // touching this one.
    const std::unique_ptr<frmArchTuku> form = std::move(m_form);
    const CString path = ReplaceAll(v_strPathBlock, "/", "\\");
    form->Blocks().SetShowDirTree(v_bShowDirTree);
    form->Blocks().SetCurDir(GetParentPath(path) + "\\");
    if (const CString file = GetFileName(path); !file.empty())
        form->Blocks().SetCurBlockfile(file);
    form->ShowModal();
    return ResultOf(*form);
}

frmArchTuku& MechTuku::LoadedForm()
{
    if (!m_form) {
        m_form = std::make_unique<frmArchTuku>();
        m_form->Blocks().SetPictureType("SLD,JPG,WMF,BMP,GIF,EMF");
        m_form->Blocks().SetTargetType("DWG,DXF");
    }
    return *m_form;
}
