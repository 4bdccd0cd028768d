// The dialog's page for a symbol's style, extra text and letter.
#pragma once

#include "annotation/datum/settings.h"
#include "platform/ui/dialog.h"

// The letter to propose after the one used last: D after C, AC after AB.
CString NextDatumLetter(const CString& last);

class CDatumStylePage : public CDialog {
public:
    explicit CDatumStylePage(DatumSymbolParams& params);

private:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnStyleClicked(DatumStyle style);
    void SetStyleButtonImages(DatumStyle selected);

    DatumSymbolParams& m_params;
};
