// The dialog for the section [MXBCONFIG] of Mechcofig.ini: how the parts list is laid out over the sheets.
#pragma once

#include "platform/ui/dialog.h"

class CMxbConfigDlg : public CDialog {
public:
    explicit CMxbConfigDlg(QWidget* parent);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange& exchange) override;

    void ReadSettings();
    void WriteSettings() const;
    void Refuse(int id) const;

    // As the file has them.
    CString m_strOutputMode = "1";
    CString m_strInsertBtl = "0";
    CString m_strInsertFjl = "0";
    CString m_strInsertDhl = "0";

    int m_nOutputMode = 0; // the radio button, counted from 0
    double m_dFrameGap = 40;
    double m_dWidthScale = 0.707;
};
