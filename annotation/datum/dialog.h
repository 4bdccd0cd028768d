// The dialog in which a datum symbol is chosen: a page for its style and texts, and one for its looks.
#pragma once

#include "annotation/datum/color_page.h"
#include "annotation/datum/style_page.h"

class CDatumSymbolDlg : public CDialog {
public:
    // For a new symbol: the next letter, the last extra text and the looks of the settings file.
    explicit CDatumSymbolDlg(QWidget* parent);
    CDatumSymbolDlg(QWidget* parent, DatumSymbolParams params);

    const DatumSymbolParams& Params() const { return m_params; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnSelChangeTab();

    DatumSymbolParams m_params;
    CDatumStylePage m_stylePage{m_params};
    CDatumColorPage m_colorPage{m_params.looks};
};
