// The About box.
#pragma once

#include "platform/ui/dialog.h"

class CMechAboutDlg : public CDialog {
public:
    explicit CMechAboutDlg(QWidget* parent);
};
