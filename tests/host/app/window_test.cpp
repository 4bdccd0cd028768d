// What a script cannot do: the wheel, the middle button, snaps, menus and the close box.
#include "host/app/dialog_gestures.h"
#include "host/app/workbench.h"
#include "host/commands/command_line.h"
#include "host/include/sds.h"
#include "platform/ui/application.h"
#include "tests/platform/system/folder_test.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QLineEdit>
#include <QTreeView>
#include <QWheelEvent>

namespace host {
namespace {

// Fixture that plays a queue of gestures against a real workbench. Play fills m_steps and runs the
// command line; the other helpers build steps that run only when their turn comes, so they see the
// state at that moment.
class Window : public FolderTest {
protected:
    // Takes each step when the program waits for its user; true when the session ends before they run out.
    bool Play(const Gesture& steps)
    {
        m_steps.assign(steps.begin(), steps.end());
        // Becomes true when the queue is found empty while the session still waits. A session that
        // ends by itself, through a close for instance, leaves it false.
        bool ranOut = false;
        const auto takeStep = [&] {
            if (m_steps.empty()) {
                ranOut = true;
                // A failed ASSERT returns from the lambda, so the session is not ended while a
                // dialog is still open.
                ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
                return m_workbench.EndWithoutAsking();
            }
            const Step step = m_steps.front();
            // The step leaves the queue before it runs, because it may put new steps at the front
            // or open a dialog whose own event loop takes the following steps.
            m_steps.pop_front();
            step();
        };
        // Context object of the connection: its destruction at the end of Play disconnects
        // takeStep, which holds references to locals of this call.
        const QObject player;
        // Queued, so that a step runs from the event loop and not inside the signal that the loop
        // is about to sleep.
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         &player, takeStep, Qt::QueuedConnection);
        CommandLine commandLine(m_session);
        while (!m_session.HasEnded())
            commandLine.Step();
        return !ranOut;
    }

    Gesture Enter(std::initializer_list<const char*> lines)
    {
        Gesture steps;
        for (const char* line : lines) {
            // The pointer is captured, not the text, so the lines must outlive the steps; string
            // literals do.
            steps.push_back([this, line] {
                m_workbench.Console().Field().setText(line);
                PressKey(m_workbench.Console().Field(), Qt::Key_Return);
            });
        }
        return steps;
    }

    // For a gesture that can only be worked out once its dialog is open.
    Gesture Later(const std::function<Gesture()>& plan)
    {
        return {[this, plan] {
            const Gesture steps = plan();
            // The planned steps go ahead of those already waiting: with B in the queue, a plan of
            // X and Y leaves X, Y, B.
            m_steps.insert(m_steps.begin(), steps.begin(), steps.end());
        }};
    }

    Gesture Answer(const char* button)
    {
        // The button is looked for only when the step runs, since its dialog does not exist while
        // the test builds its gestures.
        return Later([button] { return ClickControl(button); });
    }

    Gesture Close()
    {
        return {[this] { m_workbench.Window().close(); }};
    }

    Gesture ChooseMenuItem(const QString& label)
    {
        return {[this, label] {
            // Every action whose text begins with the label is triggered, and none if nothing
            // matches, so a label must be distinct enough.
            for (QAction* action : m_workbench.Window().findChildren<QAction*>()) {
                if (action->text().startsWith(label))
                    action->trigger();
            }
        }};
    }

    Gesture ExpectShown(Vec2 world, bool shown)
    {
        return {[this, world, shown] {
            // Grabs 5 by 5 pixels centred on the point. The copy filled with the background has
            // the same size and format, so the images differ only if something is drawn there.
            const QImage around =
                m_view.grab({m_view.PlaceOf(world).toPoint() - QPoint(2, 2), QSize(5, 5)}).toImage();
            QImage blank = around;
            blank.fill(QColor(kViewBackground));
            EXPECT_EQ(around != blank, shown) << "at " << world.x << "," << world.y;
        }};
    }

    const Object* LastEntity() const { return m_session.CurrentDrawing().ModelSpace().LastChild(); }

    // Qt needs its application before the first widget and until after the last, so this member
    // precedes the workbench. The two references below are taken from the workbench and must
    // follow it.
    UiApplication m_application{true};
    Workbench m_workbench;
    Session& m_session = m_workbench.GetSession();
    DrawingView& m_view = m_workbench.DrawingArea();
    std::deque<Step> m_steps;
};

TEST_F(Window, TheWheelAndTheMiddleButtonKeepTheDrawingUnderTheCursor)
{
    const Vec2 held{100, 60};
    const QPointF from = m_view.PlaceOf(held);
    const QPointF to = from + QPointF(120, -45);
    const double height = m_session.CurrentDocument().view.height;

    // A turn of 120, one notch of a common wheel, lowers the view height, which zooms in, while
    // the held point keeps its pixel.
    QWheelEvent wheel(from, from, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&m_view, &wheel);
    EXPECT_LT(m_session.CurrentDocument().view.height, height);
    EXPECT_NEAR((m_view.PlaceOf(held) - from).manhattanLength(), 0, 1e-6);

    // No press is sent first. The expected shift of (120, -45) pixels counts from where the wheel
    // was turned.
    QMouseEvent drag(QEvent::MouseMove, to, to, Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(&m_view, &drag);
    EXPECT_NEAR((m_view.PlaceOf(held) - to).manhattanLength(), 0, 1e-6);
}

TEST_F(Window, ClicksSnapAsOsmodeSays)
{
    // The click lands 3 and 2 pixels off, so an exact coordinate in the result can only come from
    // a snap.
    const auto clickNear = [this](Vec2 world) {
        return Click(m_view, m_view.PlaceOf(world) + QPointF(3, 2));
    };
    // With OSMODE at 2 the middle of the first line, (150,100), catches the click, but its end at
    // (200,100) does not: that point stays to the right, where it was clicked.
    Play(Enter({"LINE", "100,100", "200,100", "", "SETVAR", "OSMODE", "2", "LINE"}) + clickNear({150, 100}) +
         clickNear({200, 100}) + Enter({""}));
    EXPECT_EQ(LastEntity()->Point(10), (Vec3{150, 100, 0}));
    EXPECT_GT(LastEntity()->Point(11).x, 200.5);
}

TEST_F(Window, ASnapWinsOverOrthoAndOrthoBindsTheOtherClicks)
{
    const auto clickNear = [this](Vec2 world) {
        return Click(m_view, m_view.PlaceOf(world) + QPointF(3, 2));
    };
    // The click near (100,37) takes the old line's end although ortho would have flattened it. The
    // next finds no end nearby and is bound to the horizontal through y = 37, being about 50
    // across and 43 up.
    Play(Enter({"LINE", "0,0", "100,37", "", "SETVAR", "ORTHOMODE", "1", "SETVAR", "OSMODE", "1", "LINE",
                "0,0"}) +
         clickNear({100, 37}) + clickNear({150, 80}) + Enter({""}));
    std::vector<const Object*> lines;
    for (const Object& line : m_session.CurrentDrawing().ModelSpace().Children())
        lines.push_back(&line);
    // The line drawn first, then the two segments of the second LINE.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1]->Point(11), (Vec3{100, 37, 0}));
    EXPECT_EQ(lines[2]->Point(10), (Vec3{100, 37, 0}));
    EXPECT_EQ(lines[2]->Point(11).y, 37);
    EXPECT_GT(lines[2]->Point(11).x, 140);
}

TEST_F(Window, ThePictureFollowsEveryChange)
{
    // With the base point at (100,100), this cursor shifts the circle by (200,100), so its right
    // edge shows at (350,200).
    const Gesture moveMouse{[this] { MoveMouse(m_view, m_view.PlaceOf({300, 200})); }};
    // Sets the radius to 10 while MOVE is still dragging, to see that the dragged picture is
    // renewed as well. Dropped at (200,100), the circle then reaches x = 210, and one U takes back
    // both the move and the radius.
    const Gesture shrinkInDrag{[this] { m_session.CurrentDrawing().Modify(*LastEntity(), 40, 10.0); }};
    Play(ExpectShown({150, 100}, false) + Enter({"CIRCLE", "100,100", "50"}) + ExpectShown({150, 100}, true) +
         Enter({"MOVE", "L", "", "100,100"}) + moveMouse + ExpectShown({350, 200}, true) + shrinkInDrag +
         ExpectShown({350, 200}, false) + ExpectShown({150, 100}, false) + Enter({"200,100"}) +
         ExpectShown({210, 100}, true) + Enter({"U"}) + ExpectShown({210, 100}, false) +
         ExpectShown({150, 100}, true) + Enter({"NEW"}) + Answer("7") + ExpectShown({150, 100}, false));
}

TEST_F(Window, AModulesPreviewLineLiesInTheUcsAndGoesWithTheNextMove)
{
    // Goes from the UCS to the plane of the view and from there to pixels.
    const auto pixelOf = [](const sds_point& ucs) {
        sds_point inPlane;
        sds_pixel pixel;
        sds_ucs2rp(ucs, inPlane);
        sds_rp2pix(inPlane, pixel);
        return pixel;
    };
    const Gesture drawLine{[&] {
        sds_drawpreviewline(sds_getviewhwnd(), pixelOf({0, 0}), pixelOf({80, 0}));
    }};
    const Gesture moveMouse{[this] { MoveMouse(m_view, m_view.PlaceOf({300, 200})); }};
    // The UCS has its origin at (100,50) and is turned by 90 degrees, so the line from (0,0) to
    // (80,0) runs in the world from (100,50) to (100,130): it passes (100,120) and stops short of
    // (100,140).
    Play(Enter({"UCS", "100,50", "UCS", "Z", "90", "LINE"}) + drawLine + ExpectShown({100, 120}, true) +
         ExpectShown({100, 140}, false) + moveMouse + ExpectShown({100, 120}, false));
}

TEST_F(Window, ClosingCancelsTheDragAndAsksAboutChanges)
{
    // After the first close the session goes on, as MOVE can still be typed. The second close
    // comes in the middle of the drag and ends the session through the file box, hence true.
    EXPECT_TRUE(Play(Enter({"CIRCLE", "0,0", "5"}) + Close() + Answer("2") + Enter({"MOVE", "L", "", "0,0"}) +
                     Close() + Answer("6") + Later([this] { return AnswerFileBox({Native("kept.dxf")}); })));
    // The circle has not moved, so the drag was cancelled and not completed.
    EXPECT_EQ(LastEntity()->Point(10), Vec3{});
    EXPECT_THAT(Get("kept.dxf"), testing::HasSubstr("CIRCLE"));
}

TEST_F(Window, AMenuItemCancelsTheRunningCommandAndRunsItsOwn)
{
    // The text mixes in an item before any heading, comments, a separator, spaces round the equals
    // sign and a line without a command. Had the commented item become an action, choosing 圆 would
    // have started LINE too.
    for (const Menu& menu :
         ParseMenus("stray=LINE\n; note\n[绘图]\r\n;圆=LINE\n-\n 圆 = CIRCLE \nno command\n"))
        m_workbench.Window().AddMenu(menu);
    // False, because the steps run out while the session is still alive.
    EXPECT_FALSE(Play(Enter({"LINE", "0,0"}) + ChooseMenuItem("打开") + Answer("2") + ChooseMenuItem("圆") +
                      Enter({"1,2", "3"})));
    ASSERT_NE(LastEntity(), nullptr);
    EXPECT_EQ(LastEntity()->type, Type::Circle);
}

TEST_F(Window, TheFileDialogGivesSizesAndDatesInChinese)
{
    // Two bytes for the first line and four for the second make the 6 expected below.
    Put("a.dxf", "0\nEOF\n");
    QStringList shown;
    // The dialog lists the folder's files once it has read them.
    std::function<Gesture()> read = [&] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const auto* list = box ? box->findChild<QTreeView*>("treeView") : nullptr;
        // The dialog is not open yet; the plan queues itself again and tries at the next wait.
        if (!list)
            return Later(read);
        box->setDirectory(QString::fromStdString(Native("")));
        const QModelIndex folder = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(folder); ++row) {
            if (list->model()->index(row, 0, folder).data().toString() == "a.dxf")
                shown = {list->model()->index(row, 1, folder).data().toString(),
                         list->model()->index(row, 3, folder).data().toString()};
        }
        // The same retry serves until the file has its row, and only then is the dialog dismissed.
        return shown.isEmpty() ? Later(read) : ClickControl("2");
    };
    Play(ChooseMenuItem("打开") + Later(read));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "6 字节");
    EXPECT_TRUE(shown[1].startsWith(QString::number(QDate::currentDate().year()) + "/"))
        << shown[1].toStdString();
}

} // namespace
} // namespace host
