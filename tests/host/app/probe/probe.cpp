// A module with a dialog of every kind, which prints what happens to them.
#include "hostlib/owners.h"
#include "platform/system/loader.h"
#include "platform/system/paths.h"
#include "platform/ui/boxes.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qt_text.h"

#include <QBoxLayout>
#include <QDialog>
#include <QListWidget>
#include <QPainter>
#include <QTreeWidget>

namespace {

using enum ControlKind;
using enum Notification;

// The brackets show where a text begins and ends, even when it is empty.
void Log(const CString& text)
{
    sds_printf("\n[%s]\n", text.c_str());
}

// The content of one tab: a single edit box on white. Form creates it inside its frame control and
// does not run it as a dialog of its own.
class Page : public CDialog {
public:
    explicit Page(const CString& text) : CDialog({"", 0, 0, {{30, Edit, text, {4, 4, 60, 12}}}})
    {
        SetWhiteBackground();
    }
};

// Each StartsGroup opens a new radio group, so 10 and 11 belong together, and so do 12 and the
// picture button 13. Box 19 starts with six characters, more than the four that DoDataExchange
// allows it in one case.
class Form : public CDialog {
public:
    Form()
        : CDialog({"表单",
                   200,
                   140,
                   {{IDC_STATIC, GroupBox, "图幅", {4, 2, 96, 38}},
                    {10, RadioButton, "横置", {10, 12}, ControlStyle::StartsGroup},
                    {11, RadioButton, "竖置", {50, 12}},
                    {12, RadioButton, "甲", {10, 26}, ControlStyle::StartsGroup},
                    {13, PictureRadio, "", {50, 24, 24, 14}},
                    {14, CheckBox, "分区", {104, 6, 90, 10}},
                    {15, Edit, "", {104, 20, 40, 12}},
                    {16, Edit, "", {150, 20, 40, 12}},
                    {17, ComboBox, "", {4, 44, 44, 200}, ControlStyle::Sorted},
                    {18, DropList, "", {54, 44, 46}},
                    {19, Edit, "超过长度限制", {104, 44, 50, 12}},
                    {20, Button, "出错", {160, 44, 34, 12}},
                    {21, Tabs, "", {4, 62, 192, 54}},
                    {22, Frame, "", {8, 80, 184, 32}},
                    {IDOK, Button, "确定", {50, 120, 40, 14}},
                    {IDCANCEL, Button, "取消", {110, 120, 40, 14}}}})
    {
        // The inner handler captures by value, because it runs long after the loop and the
        // constructor have ended.
        const auto log = [this](std::initializer_list<int> ids, Notification notification, const char* what) {
            for (const int id : ids)
                On(id, notification, [=] { Log(Format("%s %d", what, id)); });
        };
        // Button 12 is not in the list, so choosing it prints nothing.
        log({10, 11, 13, 14}, Clicked, "clicked");
        log({15, 17}, Edited, "edited");
        log({17, 18, 21}, Selected, "selected");
        log({15}, Left, "left");
        On(14, Clicked, [this] { Item(16).Enable(Item(14).IsChecked()); });
        // This is a std::exception, the kind that the loop in SDS_EntryPoint catches and prints.
        On(20, Clicked, [] { throw std::runtime_error("thrown by a handler"); });
        On(21, Selected, [this] { ShowPage(); });
    }

    // Prints the members and not the controls, so it shows what the last exchange stored. A fresh
    // form gives "0 -1 1 4 0.3 3 绿", where %g rounds the gap to six digits.
    CString Values() const
    {
        return Format("%d %d %d %d %g %s %s", m_layout, m_style, m_zones, m_count, m_gap, m_scale.c_str(),
                      m_color.c_str());
    }

protected:
    void OnInitDialog() override
    {
        // These are out of order on purpose of the Sorted style: sorted as text they read 10, 2,
        // 30, and as numbers 2, 10, 30.
        Item(17).AddStrings({"30", "2", "10"});
        Item(18).AddStrings({"红", "绿", "蓝"});
        Item(18).SetItemPainter([this](QPainter& painter, const QRect& area, const ItemState& item) {
            painter.drawText(area, Qt::AlignCenter, ToQString("■ " + Item(18).EntryText(item.index)));
        });
        // The line runs from the bottom left to the top right corner at whatever size the control
        // has.
        Item(13).SetPainter(
            [](QPainter& painter, int width, int height) { painter.drawLine(0, height, width, 0); });
        Item(21).AddStrings({"第一页", "第二页"});
        // The pages must be created before ShowPage can show or hide them. It is called directly
        // here, as the handler for 21 only answers a selection.
        m_first.Create(Item(22));
        m_second.Create(Item(22));
        ShowPage();
        CDialog::OnInitDialog();
    }

    // Each DDV check comes right after the DDX call for its member, because it tests the value
    // that was just exchanged. The count may be 2 to 1000, and a scale of "100" fits where "1000"
    // is too long.
    void DoDataExchange(CDataExchange& exchange) override
    {
        DDX_Radio(exchange, 10, m_layout);
        DDX_Radio(exchange, 12, m_style);
        DDX_Check(exchange, 14, m_zones);
        DDX_Text(exchange, 15, m_count);
        DDV_MinMaxInt(exchange, m_count, 2, 1000);
        DDX_Text(exchange, 16, m_gap);
        DDX_Text(exchange, 17, m_scale);
        DDV_MaxChars(exchange, m_scale, 3);
        DDX_Text(exchange, 18, m_color);
        // The note is exchanged only when buttons 11 and 12 are chosen, that is index 1 in the
        // first group and 0 in the second. Both members must therefore be exchanged before this
        // line. The text that box 19 starts with then fails the limit.
        if (m_layout == 1 && m_style == 0) {
            CString note;
            DDX_Text(exchange, 19, note);
            DDV_MaxChars(exchange, note, 4);
        }
    }

private:
    // With no tab selected, neither index matches and both pages are hidden.
    void ShowPage()
    {
        m_first.ShowWindow(Item(21).CurSel() == 0);
        m_second.ShowWindow(Item(21).CurSel() == 1);
    }

    Page m_first{"一"};
    Page m_second{"二"};
    int m_layout = 0;
    // No button of the second group is chosen at first.
    int m_style = -1;
    bool m_zones = true;
    int m_count = 4;
    // This sum is not exactly 0.3 in binary, so a conversion to text with too many digits would
    // show 0.30000000000000004.
    double m_gap = 0.1 + 0.2;
    // This is not one of the entries of box 17, whereas the colour below is an entry of list 18.
    CString m_scale = "3";
    CString m_color = "绿";
};

// Cancelling does nothing, since the base class's OnCancel is not called. DoModal goes on until
// something else ends it.
class Stubborn : public CDialog {
public:
    Stubborn() : CDialog({"顽固", 80, 40, {}}) {}
    void OnCancel() override {}
};

// A double click prints "press" and then "double". QWidget's own double click handler would call
// mousePressEvent again, so overriding it avoids a second "press".
class Cell : public QWidget {
    void mousePressEvent(QMouseEvent*) override { Log("press"); }
    void mouseDoubleClickEvent(QMouseEvent*) override { Log("double"); }
};

void ShowForm()
{
    Form form;
    Log(form.DoModal() == IDOK ? "ok " + form.Values() : "cancelled");
}

// Clicking the child under "a" prints "innera", as both columns are joined, while "a" itself has
// an empty second column. The layout gives both widgets to the dialog, which deletes them when it
// goes out of scope.
void ShowWidgets()
{
    QDialog dialog(sds_getmainhwnd());
    auto* tree = new QTreeWidget;
    tree->setObjectName("Dir1");
    for (const char* top : {"a", "b"})
        new QTreeWidgetItem(new QTreeWidgetItem(tree, {top}), {"inner", top});
    QObject::connect(tree, &QTreeWidget::itemClicked,
                     [](QTreeWidgetItem* item) { Log(ToCString(item->text(0) + item->text(1))); });
    auto* cell = new Cell;
    cell->setObjectName("cells(0)");
    cell->setMinimumSize(40, 40);
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(tree);
    layout->addWidget(cell);
    dialog.exec();
}

void ShowBoxes()
{
    // The tags in the text reveal whether the box shows it as it stands or as markup.
    Log(Format("answer %d", MessageBox("第一行\n<b>第二行</b>", "提示", MessageButtons::YesNoCancel)));
    Log(InputBox("名称：", "编辑", "旧").value_or("cancelled"));
}

void AskForFiles()
{
    // One line is printed for each chosen file, so an empty list prints nothing. The save dialog
    // prints a line in either case.
    for (const CString& path : AskFilesToOpen({.filter = "图形文件(*.dwg)|*.dwg"}))
        Log(ToNativePath(path));
    Log(ToNativePath(AskFileToSave({.defaultExtension = "xls"}).value_or("/cancelled")));
}

void AskForColor()
{
    // The dialog is called by name with colour 3 as its argument. The answer starts as null, so a
    // call that delivers nothing counts as cancelled, as does a result of any type but RTSHORT.
    // ResbufList frees both lists.
    const ResbufList call(sds_buildlist(RTSTR, "acad_colordlg", RTSHORT, 3));
    resbuf* answer = nullptr;
    sds_invoke(call.get(), &answer);
    const ResbufList result(answer);
    Log(result && result->restype == RTSHORT ? Format("colour %d", result->resval.rint) : "cancelled");
}

void Drag()
{
    sds_name set;
    sds_point point;
    sds_ssget("L", nullptr, nullptr, nullptr, set);
    // The callback reports the cursor and leaves the matrix as it was.
    const auto follow = [](const sds_point& cursor, sds_matrix&) {
        Log(Format("at %.6f,%.6f", cursor.x, cursor.y));
        return RTNONE;
    };
    Log(Format("drag %d", sds_draggen(set, "拖动:", 0, follow, point)));
    // The set belongs to this function and is still needed during the drag, so it is freed last.
    sds_ssfree(set);
}

// A row's position is also its function code, from 0 for c:form to 6 for c:stubborn. Rows can be
// moved or added freely, because defining and calling both use this table.
constexpr std::pair<const char*, void (*)()> kCommands[] = {{"c:form", ShowForm},
                                                            {"c:widgets", ShowWidgets},
                                                            {"c:boxes", ShowBoxes},
                                                            {"c:files", AskForFiles},
                                                            {"c:colour", AskForColor},
                                                            {"c:drag", Drag},
                                                            {"c:stubborn", [] { Stubborn().DoModal(); }}};

} // namespace

// Answers the host's requests until sds_link returns a negative number. Loading defines the
// commands, and a call runs the row with the given code. Other requests are passed over.
extern "C" VELDA_EXPORT void SDS_EntryPoint()
{
    sds_init(0, nullptr);
    for (int request = 0; (request = sds_link(RSRSLT)) >= 0;) {
        if (request == RQXLOAD) {
            for (int code = 0; const auto& [name, run] : kCommands)
                sds_defun(name, code++);
        } else if (request == RQSUBR) {
            // An exception is printed here so that it does not end the loop, and sds_retvoid then
            // answers the host after a failure too.
            try {
                kCommands[sds_getfuncode()].second();
            } catch (const std::exception& error) {
                Log(error.what());
            }
            sds_retvoid();
        }
    }
    sds_exit(1);
}
