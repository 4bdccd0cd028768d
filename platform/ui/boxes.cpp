/*
 * Runs modal boxes over the top window and turns the user's answer into a button id, a string or
 * suite paths. Each box lives on the stack for one call, which blocks in exec until the user is
 * done. Before that, NameButtons labels the buttons with their ids, so that they can be found by
 * object name, and MessageBox reads its answer back from that name. The file functions all go
 * through AskFiles and differ in the file mode and in whether they keep one path or the list.
 */
#include "platform/ui/boxes.h"

#include "platform/system/paths.h"
#include "platform/ui/application.h"
#include "platform/ui/qt_text.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

namespace {

struct StandardButton {
    QDialogButtonBox::StandardButton button;
    int id;
};

// Open and Save share IDOK with Ok, so the accepting button of a file box has the same name as
// that of any other box.
constexpr StandardButton kStandardButtons[] = {
    {QDialogButtonBox::Ok, IDOK},         {QDialogButtonBox::Open, IDOK}, {QDialogButtonBox::Save, IDOK},
    {QDialogButtonBox::Cancel, IDCANCEL}, {QDialogButtonBox::Yes, IDYES}, {QDialogButtonBox::No, IDNO}};

void NameButtons(const QDialog& box)
{
    // The box must have built its button box by now, as the pointer is used without a test.
    const auto* buttons = box.findChild<QDialogButtonBox*>();
    for (const auto& [standard, id] : kStandardButtons) {
        // Gives null for a button that this box lacks; that row of the table is then passed over.
        if (QPushButton* button = buttons->button(standard))
            button->setObjectName(QString::number(id));
    }
}

QString TitleOrProgramName(std::string_view title)
{
    return title.empty() ? QCoreApplication::applicationName() : ToQString(title);
}

QStringList NameFilters(const CString& filter)
{
    const QStringList fields = ToQString(filter).split('|');
    QStringList filters;
    // Fields are taken in pairs: "Pictures|*.jpg;*.bmp" becomes "Pictures (*.jpg *.bmp)". A last
    // field without a partner, as after a closing bar, is dropped.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        // Qt takes the patterns from the brackets at the end, and shows only what stands before them.
        filters << fields[i] + " (" + QString(fields[i + 1]).replace(';', ' ') + ")";
    }
    return filters;
}

// The kinds of the files in the dialog's list, which Qt's own translations leave in English.
class ChineseFileKinds : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("文件夹");
        // The suffix is what follows the last dot, so "a.tar.gz" is shown as "GZ 文件".
        const QString suffix = info.suffix().toUpper();
        return suffix.isEmpty() ? QStringLiteral("文件") : suffix + QStringLiteral(" 文件");
    }
};

// Column numbers of QFileSystemModel. The kind, in column 2, comes from the icon provider instead.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// The sizes and dates in the dialog's list, which Qt writes in the language of the system's locale.
class ChineseSizesAndDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Icons, alignment and other roles pass through, as does everything when the source is not
        // a file system model.
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        // The file system model understands its own indexes alone, so the proxy's index must be
        // mapped before it is asked.
        const QModelIndex file = mapToSource(index);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        // Folders fall through to the model's own text, since they have no size to format.
        if (index.column() == kSizeColumn && !files->isDir(file))
            return chinese.formattedDataSize(files->size(file));
        if (index.column() == kDateColumn)
            return chinese.toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

void StartAt(QFileDialog& box, const CString& path)
{
    // An empty path thus starts in the current directory of the process.
    box.setDirectory(QDir::current());
    if (path.empty())
        return;
    const QFileInfo start(ToQString(ToNativePath(path)));
    // A path that is not an existing folder is taken as a file: its folder is opened and its name
    // filled in. The file need not exist, which lets a save box propose a new name.
    box.setDirectory(start.isDir() ? start.absoluteFilePath() : start.absolutePath());
    if (!start.isDir())
        box.selectFile(start.fileName());
}

CStringArray AskFiles(const FileBoxOptions& options, QFileDialog::FileMode mode)
{
    QFileDialog box(TopWindow());
    // Set first, because the icon provider, the proxy model and the tree view below belong to Qt's
    // own dialog and mean nothing to a native one.
    box.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    // The dialog does not take ownership of an icon provider, so this one stays on the stack; the
    // proxy model is owned by the box as its parent.
    ChineseFileKinds kinds;
    box.setIconProvider(&kinds);
    box.setProxyModel(new ChineseSizesAndDates(&box));
    // Qt's internal name for the detailed list. If it is not found, the columns keep their widths.
    if (auto* details = box.findChild<QTreeView*>("treeView")) {
        const int dateWidth = details->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00"));
        details->header()->resizeSection(kDateColumn,
                                         dateWidth + details->fontMetrics().averageCharWidth() * 3);
    }
    box.setFileMode(mode);
    // AnyFile is the one mode that accepts a file not yet there, so it also marks the box as one
    // for saving.
    box.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setWindowTitle(TitleOrProgramName(options.title));
    box.setDefaultSuffix(ToQString(options.defaultExtension));
    if (!options.filter.empty())
        box.setNameFilters(NameFilters(options.filter));
    StartAt(box, options.initialPath);
    NameButtons(box);

    CStringArray paths;
    if (box.exec() == QDialog::Accepted) {
        for (const QString& path : box.selectedFiles()) {
            // Handed on in suite form, the name would lead to another file; the pick is then given up.
            if (!HasSuiteForm(ToCString(path))) {
                MessageBox(DescribeMissingSuiteForm(ToCString(path)));
                // One unusable path gives up the whole selection, including paths already
                // converted, so the caller sees the same as after Cancel.
                return {};
            }
            paths.push_back(ToSuitePath(ToCString(path)));
        }
    }
    return paths;
}

std::optional<CString> First(const CStringArray& paths)
{
    return paths.empty() ? std::nullopt : std::optional(paths.front());
}

} // namespace

int MessageBox(std::string_view text, std::string_view title, MessageButtons buttons)
{
    const bool asks = buttons == MessageButtons::YesNoCancel || buttons == MessageButtons::YesNo;
    const auto alarm = buttons == MessageButtons::OkStop   ? QMessageBox::Critical
                       : buttons == MessageButtons::OkNote ? QMessageBox::Information
                                                           : QMessageBox::Warning;
    // A question offers Yes and No, with Cancel added for YesNoCancel; the other kinds offer Ok
    // alone.
    QMessageBox::StandardButtons choices = asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    if (buttons == MessageButtons::YesNoCancel)
        choices |= QMessageBox::Cancel;
    QMessageBox box(asks ? QMessageBox::Question : alarm, TitleOrProgramName(title), ToQString(text), choices,
                    TopWindow());
    // Otherwise Qt would guess the format, and a message holding something like "<b>" could lose
    // it as markup.
    box.setTextFormat(Qt::PlainText);
    NameButtons(box);
    box.exec();
    // A box that ends without a button counts as cancelled, even when it offers no Cancel.
    return box.clickedButton() ? box.clickedButton()->objectName().toInt() : IDCANCEL;
}

std::optional<CString> InputBox(std::string_view prompt, std::string_view title, std::string_view initialText)
{
    QInputDialog box(TopWindow());
    box.setWindowTitle(TitleOrProgramName(title));
    box.setLabelText(ToQString(prompt));
    box.setTextValue(ToQString(initialText));
    // Asking for its size makes the box build its controls.
    box.resize(box.sizeHint().expandedTo({360, 0}));
    // The field and the buttons exist only once the size has been asked for, so neither this line
    // nor NameButtons may move above it.
    box.findChild<QLineEdit*>()->setObjectName("input");
    NameButtons(box);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    // Accepting an empty field gives an empty string, which callers can tell from the nothing of
    // Cancel.
    return ToCString(box.textValue());
}

std::optional<CString> AskFileToOpen(const FileBoxOptions& options)
{
    return First(AskFiles(options, QFileDialog::ExistingFile));
}

CStringArray AskFilesToOpen(const FileBoxOptions& options)
{
    return AskFiles(options, QFileDialog::ExistingFiles);
}

std::optional<CString> AskFileToSave(const FileBoxOptions& options)
{
    return First(AskFiles(options, QFileDialog::AnyFile));
}
