// A dialog's template: a table of its controls, placed in dialog units.
#pragma once

#include "platform/system/text.h"

#include <vector>

constexpr int IDC_STATIC = -1;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

enum class ControlKind {
    Label,
    GroupBox,
    Button, // IDOK is the default button
    CheckBox,
    RadioButton,
    Edit,
    ComboBox, // a list with editable text
    DropList,
    Tabs,    // its entries are its tabs
    Frame,   // shows nothing: the place of a page, or the parent of a widget of the caller's own
    Picture, // the picture kinds are drawn by CControl::SetPainter
    PictureButton,
    PictureRadio,
};

enum class ControlStyle {
    Plain,
    StartsGroup, // the first radio button of a group, which runs to the next such one
    Sorted,      // a list that keeps its entries sorted as text
    Sunken,      // a picture in a sunken frame
};

// A Chinese character takes at most 8 units each way. A width or height of 0 stands for what the control
// needs. A combo box or drop list is always one line high.
struct DialogRect {
    int x;
    int y;
    int width = 0;
    int height = 0;
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    CString text;
    DialogRect place;
    ControlStyle style = ControlStyle::Plain;
};

struct DialogTemplate {
    CString caption;
    int width;
    int height;
    std::vector<ControlTemplate> controls; // in tab order
};
