// The dialog for a standard sheet: its size, border, scale and columns, with a preview.
#pragma once

#include "sheets/sheet_dialog.h"

class CPaperSetDlg : public CSheetDlg {
public:
    enum SizeIndex { kA0, kA1, kA2, kA3, kA4, kLengthenedSize, kCustomSize };
    enum Orientation { kLandscape, kPortrait };

    explicit CPaperSetDlg(QWidget* parent);

    // As paper.txt names it; empty when no size is chosen.
    CString SizeName() const;
    // As the title block shows it: the short side first, with "×".
    CString TitleBlockSizeName() const;
    // Replaces all stored settings by this dialog's.
    void SaveSheetSettings();

    int m_nSizeIndex = kA2;
    CString m_strLengthened;
    int m_nLayout = kLandscape;

    // In millimetres, as the sheet lies: the length is horizontal, and margin a is on the left.
    int m_nLength = 0;
    int m_nWidth = 0;
    int m_nMarginA = 25;
    int m_nMarginC = 5;

    bool m_bBindingMargin = true;
    bool m_bCentringMarks = true;
    bool m_bZones = true;
    int m_nLengthZones = 4; // along the left and right edges, which divide the width
    int m_nWidthZones = 4;  // along the top and bottom edges, which divide the length

private:
    bool m_bSizeTableRead = true;

    void OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange& exchange) override;

    void TakeSettings(const SettingsMap& settings);
    int FillLengthenedSizeList() const;
    int ApplySheetSize();
    int LookupPaperSize(const CString& name);
    void ApplyCustomMargins();

    void OnPaint(QPainter& painter, int width, int height) const;
    void OnSheetOptionClicked();
    void RefreshSheetControls();
    // When the size has changed.
    void FindAddColumnForSize(const CString& oldSizeName);
    void EnableControls();
    void OnKillFocusLength();
    void OnKillFocusWidth();
    // Whether the focus has gone on to another field.
    bool IsFocusOnAField() const;

    // Whether paper.txt gives the chosen size with margins that a sheet can have; says what is wrong.
    bool CheckListedSize();
    // These say what is wrong and put the focus there.
    bool CheckLength() const;
    bool CheckWidth() const;
    bool Require(bool condition, unsigned message, int id) const;

    bool IsBasicSize() const { return kA0 <= m_nSizeIndex && m_nSizeIndex <= kA4; }
    bool IsPortrait() const { return m_nLayout == kPortrait; }
};
