// Data exchange between a dialog's members and its controls, for use in CDialog::DoDataExchange.
// A value that is refused shows a message, puts the focus on its control and ends the exchange.
#pragma once

#include "platform/ui/control.h"

#include <optional>

class CDialog;

class CDataExchange {
public:
    // True when the controls are read into the members, false when the members are shown.
    bool IsSaving() const { return m_saving; }
    // The control to exchange, which the checks that follow refer to.
    CControl Prepare(int id);
    CControl Current() const { return m_current.value(); }
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class CDialog;
    struct Refusal {};

    CDataExchange(const CDialog& dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

    const CDialog& m_dialog;
    bool m_saving;
    std::optional<CControl> m_current;
};

// An edit, combo box or drop list. Showing a text selects the list entry that equals it without regard to
// case; a drop list without such an entry keeps its selection.
void DDX_Text(CDataExchange& exchange, int id, CString& value);
void DDX_Text(CDataExchange& exchange, int id, int& value);
// Shown with 15 significant digits; only a finite number is taken.
void DDX_Text(CDataExchange& exchange, int id, double& value);
void DDX_Check(CDataExchange& exchange, int id, bool& value);
void DDX_Check(CDataExchange& exchange, int id, int& value);
// The position of the checked button in the group that starts at `firstId`; -1 for none.
void DDX_Radio(CDataExchange& exchange, int firstId, int& value);

// These check the value that was exchanged last.
void DDV_MinMaxInt(CDataExchange& exchange, int value, int minimum, int maximum);
void DDV_MaxChars(CDataExchange& exchange, const CString& value, int characters);

// The number that a field's whole text gives, as the exchange reads it; nothing when it would be refused.
std::optional<int> ParseIntField(std::string_view text);
std::optional<double> ParseRealField(std::string_view text);
CString FormatRealField(double value);
