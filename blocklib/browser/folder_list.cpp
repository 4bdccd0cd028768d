#include "blocklib/browser/folder_list.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kIndentation = 12;
// Pixels between the name and the edge of the list, for the icon's gap and the selection's frame.
constexpr int kNameMargin = 12;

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

// Joined to the path, a name that is not plain would stand for another folder.
CStringArray FoldersIn(const CString& folder)
{
    CStringArray folders;
    for (const CString& name : FindFolders(folder + "\\*")) {
        if (IsPlainFileName(name))
            folders.push_back(name);
    }
    return folders;
}

void ListOnce(QTreeWidgetItem& item)
{
    if (item.childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return;
    item.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    // A root ends in its backslash already.
    const CString path = PathOf(item) + (item.parent() ? "\\" : "");
    QList<QTreeWidgetItem*> folders;
    for (const CString& name : FoldersIn(PathOf(item))) {
        folders << NewFolder(name, item.icon(0));
        // A folder with none inside offers nothing to open.
        if (FoldersIn(path + name).empty())
            folders.back()->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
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

// The list is narrow and a library lies deep: it scrolls sideways only as far as the name in sight needs,
// so that as much as possible of the folders around it stays readable.
void FolderList::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTreeWidget::scrollTo(index, hint);
    if (!index.isValid())
        return;
    QScrollBar& bar = *horizontalScrollBar();
    const int left = visualRect(index).left() + bar.value();
    const int nameWidth = iconSize().width() + fontMetrics().horizontalAdvance(index.data().toString());
    const int right = left + nameWidth + kNameMargin;
    bar.setValue(std::min(left, std::max(0, right - viewport()->width())));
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
