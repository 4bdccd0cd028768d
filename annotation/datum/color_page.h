// The dialog's page for a symbol's colours, lineweights and text height.
#pragma once

#include "annotation/datum/color_box.h"
#include "annotation/datum/line_weight_box.h"
#include "annotation/datum/settings.h"
#include "platform/ui/dialog.h"

class CDatumColorPage : public CDialog {
public:
    explicit CDatumColorPage(DatumLooks& looks);

    bool WantsSaving() const { return m_wantsSaving; }

private:
    // The two lists of one kind of piece.
    struct PenRow {
        Pen& pen;
        int (*getLayer)(CString& name);
        CColorComboBox color;
        CLineWeightComboBox lineWeight;
    };

    PenRow MakeRow(int row, Pen& pen, int (*getLayer)(CString&)) const;
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& exchange) override;

    DatumLooks& m_looks;
    PenRow m_rows[3];
    bool m_wantsSaving = false;
};
