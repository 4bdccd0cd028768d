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

    int m_nOutputMode = 0; // the file counts the modes from 1
    bool m_bInsertBtl = false;
    bool m_bInsertFjl = false;
    bool m_bInsertDhl = false;
    double m_dFrameGap = 40;
    double m_dWidthScale = 0.707;
};
