// The bridge to the browser, which is a component of its own and is found by its ProgID.
#pragma once

#include "platform/system/text.h"

class CTukuDialog {
public:
    // `initialPath` may be null.
    CTukuDialog(bool allowEdit, const char* initialPath, int rows, int cols);

    // The path of the block chosen, or of the last one added; empty when there is none, or no browser.
    CString DoModal(bool showTree) const;

private:
    int m_rows;
    int m_cols;
    bool m_allowEdit;
    CString m_initialPath;
};
