// The dialog that asks for the drawing scale alone.
#pragma once

#include "platform/ui/dialog.h"
#include "sheets/scale_combos.h"

#include <optional>

class CDrawScaleDlg : public CDialog {
public:
    explicit CDrawScaleDlg(QWidget* parent);

    // REALD / DRAWD. OK is refused while the two texts give no scale that the drawing can hold.
    std::optional<double> Scale() const;

    CString m_strDrawD;
    CString m_strRealD;

private:
    void OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange& exchange) override;

    CScaleComboBox m_drawD;
    CScaleComboBox m_realD;
};
