/*
 * Checks what the dialog for a new block still holds after OK and after Cancel.
 */
#include "blocklib/browser/new_block_form.h"

#include "tests/blocklib/browser/window_test.h"

using NewBlockForm = WindowTest;

TEST_F(NewBlockForm, OkKeepsTheFilesAndCancelForgetsThem)
{
    Put("a.dwg", "");
    frmDialog form;
    Soon([this] {
        // The file box opens within the click below, so its answer is queued first.
        Soon([this] { Do(host::AnswerFileBox({Native("a.dwg")})); });
        Click("cmdBlockFile");
        Do(host::TypeIntoControl("txtPictureFile", "a.sld"));
        Do(host::TypeIntoControl("txtNewName", "门"));
        Click("cmdOK");
    });
    form.ShowModal();
    EXPECT_EQ(form.BlockFile() + form.PictureFile() + form.NewName(), Suite("a.dwg") + "a.sld门");

    Soon([] { Click("cmdCancel"); });
    form.ShowModal();
    // Cancel clears both files but leaves the name.
    EXPECT_EQ(form.BlockFile() + form.PictureFile() + form.NewName(), "门");
}
