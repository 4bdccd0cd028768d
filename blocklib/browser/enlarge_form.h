// The window that shows one preview alone.
#pragma once

#include "blocklib/browser/show_picture.h"

class frmEnlarge : public Form {
public:
    frmEnlarge() : Form("frmEnlarge", "图片放大", 3675, 2850) {}

    ShowPicture& ShwPicture = AddControl<ShowPicture>(*this, "ShwPicture");

private:
    void resizeEvent(QResizeEvent*) override { ShwPicture.setGeometry(rect()); }
};
