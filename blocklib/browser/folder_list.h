// The tree of a drive's folders. A folder is listed when it is first chosen or opened.
#pragma once

#include "blocklib/browser/form.h"

#include <QTreeWidget>

class FolderList : public QTreeWidget {
public:
    explicit FolderList(QWidget* parent);

    // The user has clicked a folder, or moved to it with the keys.
    ControlSignal Chosen;

    // The selected folder in suite form, with a closing backslash only for a root; empty when there is none.
    CString Path() const;
    // False, with nothing changed, when there is no such folder.
    bool SetPath(std::string_view path);

    void scrollTo(const QModelIndex& index, ScrollHint hint) override;

private:
    void keyPressEvent(QKeyEvent* event) override;
    // Dragging would move the selection without a click.
    void mouseMoveEvent(QMouseEvent*) override {}
    void showEvent(QShowEvent*) override;

    void ChooseCurrent();
};
