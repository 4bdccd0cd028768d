// The dialog that asks for a drawing, its preview and the name under which both enter the library.
#pragma once

#include "blocklib/browser/form.h"

class QLineEdit;

class frmDialog : public Form {
public:
    frmDialog();

    // Both files are empty after Cancel.
    CString BlockFile() const;
    CString PictureFile() const;
    CString NewName() const;

    void reject() override;

private:
    QLineEdit& AddField(int row, std::string_view name, std::string_view label);
    QLineEdit& AddFileField(int row, const CString& name, std::string_view label, const CString& filter);

    QLineEdit& txtBlockFile;
    QLineEdit& txtPictureFile;
    QLineEdit& txtNewName;
};
