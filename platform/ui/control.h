// A handle to one control of a dialog. It is cheap to copy and valid for as long as its dialog lives.
#pragma once

#include "platform/system/text.h"

#include <functional>

class QPainter;
class QRect;
class QWidget;

// What the user did. Nothing that the program does to a control is ever notified.
enum class Notification {
    Clicked,  // a button, check box or radio button
    Edited,   // the text of an edit or combo box
    Selected, // a list entry or tab
    Left,     // the focus went to another control of the dialog, other than Cancel
};

// Draws into an area of this size in pixels, whose origin is its upper left corner.
using Painter = std::function<void(QPainter& painter, int width, int height)>;

struct ItemState {
    int index;
    bool selected; // highlighted in the open list
    bool enabled;
    bool inField; // shown in the closed box
};
using ItemPainter = std::function<void(QPainter& painter, const QRect& area, const ItemState& item)>;

class CControl {
public:
    static constexpr int kNoEntry = -1;

    explicit CControl(QWidget& widget) : m_widget(&widget) {}

    QWidget& Widget() const { return *m_widget; }
    void On(Notification notification, std::function<void()> handler) const;

    void Enable(bool enabled) const;
    void Show(bool shown) const;
    // Also selects the whole text of an edit or combo box.
    void SetFocus() const;

    CString Text() const;
    // A text that does not change is not rewritten. A drop list selects the entry of that text, if it has
    // one.
    void SetText(std::string_view text) const;
    // How many characters the user can enter.
    void LimitText(int characters) const;

    bool IsChecked() const;
    // Checking a radio button clears the others of its group.
    void SetCheck(bool checked) const;

    // Lists and tabs. Adding an entry changes neither the selection nor the text of a list.
    int AddString(std::string_view text) const;
    void AddStrings(const CStringArray& texts) const;
    void InsertString(int index, std::string_view text) const;
    void ResetContent() const;
    int Count() const;
    // Empty when there is no such entry.
    CString EntryText(int index) const;
    // The first entry that begins with the text, or that equals it, without regard to case; else kNoEntry.
    int FindString(std::string_view prefix) const;
    int FindStringExact(std::string_view text) const;
    int CurSel() const;
    // An index that a list does not have selects nothing.
    void SetCurSel(int index) const;

    // Pictures, picture buttons and picture radio buttons.
    void SetPainter(Painter painter) const;
    // Makes a drop list owner-drawn.
    void SetItemPainter(ItemPainter painter) const;
    void Invalidate() const;

private:
    QWidget* m_widget;
};
