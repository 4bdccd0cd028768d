// The dialog in which the draftsman words a chamfer annotation.
#pragma once

#include "annotation/chamfer/chamfer_record.h"
#include "annotation/chamfer/recent_texts.h"
#include "platform/ui/dialog.h"

class CDaoJiaoDlg : public CDialog {
public:
    // A 45° chamfer opens in the C form, unless its mode was chosen already, as that of a placed annotation.
    CDaoJiaoDlg(ChamferTexts texts, QWidget* parent, bool keepsMode = false);

    // After IDOK, what the draftsman has confirmed.
    const ChamferTexts& Texts() const { return m_texts; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange& exchange) override;

    void CycleMode();
    void UpdateModeControls();

    ChamferTexts m_texts;
    bool m_keepsMode;
    RecentTexts m_remarks{"QuindoAddstr"};
    RecentTexts m_underTexts{"QuindoUnderstr"};
};
