/*
 * Builds the About box from a fixed template of three labels and an OK button, which the
 * constructor hands to CDialog.
 */
#include "base/about_dialog.h"

namespace {

DialogTemplate Layout()
{
    using enum ControlKind;
    // The button's right edge, 138 + 42 = 180, stays within the width of 187.
    return {"关于青衡机械",
            187,
            100,
            {
                {IDOK, Button, "确定", {138, 79, 42, 14}},
                {IDC_STATIC, Label, "青衡机械 2009", {56, 13, 70, 11}},
                {IDC_STATIC, Label, "国标机械制图", {59, 35, 70, 11}},
                {IDC_STATIC, Label, "版权所有 (C) 青衡机械的各位作者", {18, 61, 142, 13}},
            }};
}

} // namespace

CMechAboutDlg::CMechAboutDlg(QWidget* parent) : CDialog(Layout(), parent) {}
