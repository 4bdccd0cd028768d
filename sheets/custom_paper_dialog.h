// The dialog for a sheet whose frame comes from a template drawing.
#pragma once

#include "sheets/sheet_dialog.h"

class CCustomPaperDlg : public CSheetDlg {
public:
    explicit CCustomPaperDlg(QWidget* parent);

    // Keeps the settings of the standard sheet, so that its dialog finds them again.
    void SaveCustomSettings();

    CString m_strFrame;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange& exchange) override;

    void OnTitleBlockClicked();
    void OnAddColumnClicked();
    void OnCodeColumnClicked();
    void OnParamColumnClicked();

    SettingsMap m_settings;
};
