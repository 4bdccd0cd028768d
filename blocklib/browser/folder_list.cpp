#include "blocklib/browser/folder_list.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

constexpr int kIndentation = 12;

CString PathOf(const QTreeWidgetItem& item)
{
    CString name = ToCString(item.text(0));
    if (!item.parent())
        return name;
    return PathOf(*item.parent()) + (item.parent()->parent() ? "\\" : "") + name;
}

QTreeWidgetItem* NewFolder(const CString& name, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem({ToQString(name)});
    item->setIcon(0, icon);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void ListOnce(QTreeWidgetItem& item)
{
    if (item.childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return;
    item.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    QList<QTreeWidgetItem*> folders;
    for (const CString& name : FindFolders(PathOf(item) + "\\*")) {
        // Joined to the path, such a name would stand for another folder.
        if (IsPlainFileName(name))
            folders << NewFolder(name, item.icon(0));
    }
    item.addChildren(folders);
}

// A folder can be reached by its name even where the one above it cannot be listed.
QTreeWidgetItem& SubFolder(QTreeWidgetItem& item, const CString& name)
{
    ListOnce(item);
    item.setExpanded(true);
    for (int index = 0; index < item.childCount(); ++index) {
        if (item.child(index)->text(0) == ToQString(name))
            return *item.child(index);
    }
    item.addChild(NewFolder(name, item.icon(0)));
    return *item.child(item.childCount() - 1);
}

} // namespace

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(kIndentation);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    addTopLevelItem(NewFolder(ToSuitePath("/"), style()->standardIcon(QStyle::SP_DirIcon)));

    connect(this, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) { ListOnce(*item); });
    connect(this, &QTreeWidget::itemClicked, this, [this] { ChooseCurrent(); });
    topLevelItem(0)->setExpanded(true);
}

CString FolderList::Path() const
{
    return selectedItems().empty() ? "" : PathOf(*selectedItems().front());
}

bool FolderList::SetPath(std::string_view path)
{
    if (!FolderExists(path))
        return false;
    QTreeWidgetItem* item = topLevelItem(0);
    for (const CString& name : Split(ToSuitePath(path).substr(PathOf(*item).size()), '\\')) {
        if (!name.empty())
            item = &SubFolder(*item, name);
    }
    item->setExpanded(true);
    setCurrentItem(item);
    return true;
}

// The list is narrow and a library lies deep, so the folder above the one in sight stands at the left edge.
void FolderList::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTreeWidget::scrollTo(index, hint);
    int depth = 0;
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
        ++depth;
    horizontalScrollBar()->setValue((depth - 2) * kIndentation);
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    const CString before = Path();
    QTreeWidget::keyPressEvent(event);
    if (Path() != before && !Path().empty())
        Chosen.Raise();
}

void FolderList::showEvent(QShowEvent*)
{
    // What one chooses next is a folder inside the current one, or else one beside it.
    const bool hasFolders = currentItem() && currentItem()->childCount() > 0;
    scrollToItem(currentItem(), hasFolders ? PositionAtTop : PositionAtCenter);
}

void FolderList::ChooseCurrent()
{
    // A click with Ctrl takes the selection away.
    currentItem()->setSelected(true);
    currentItem()->setExpanded(true);
    Chosen.Raise();
}
