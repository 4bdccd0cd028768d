/*
 * Sets the drawing view above the console, with menus and a line of coordinates around them. View
 * and console report to the same input sink, while menu items, the undo shortcut and the closing
 * of the window all go to the menu sink. The session is only read, for the title and the
 * coordinates.
 */
#include "host/app/main_window.h"

#include "host/drawing/variables.h"
#include "platform/system/paths.h"
#include "platform/ui/qt_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>

namespace host {

MainWindow::MainWindow(const Session& session, const InputSink& input, MenuSink choose)
    : m_session(session), m_choose(std::move(choose)), m_view(new DrawingView(session, input)),
      m_console(new CommandConsole(input)), m_splitter(new QSplitter(Qt::Vertical)), m_coordinates(new QLabel)
{
    m_splitter->addWidget(m_view);
    m_splitter->addWidget(m_console);
    m_splitter->setChildrenCollapsible(false);
    // Only the view stretches, so it takes up the height gained when the window grows.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setSizes({600, 130});
    setCentralWidget(m_splitter);
    statusBar()->addWidget(m_coordinates, 1);
    AddMenu(FileMenu());
    // The action belongs to the window itself, so its shortcut works without a menu entry.
    auto* undo = new QAction(this);
    undo->setShortcut(QKeySequence(ToQString(UndoItem().shortcut)));
    connect(undo, &QAction::triggered, this, [this] { m_choose(UndoItem()); });
    addAction(undo);
    resize(1200, 780);
    m_console->Field().setFocus();
    ShowDocument();
}

void MainWindow::AddMenu(const Menu& menu)
{
    QMenu* popup = menuBar()->addMenu(ToQString(menu.title));
    // An item without a label stands for a separator. The others are copied into their handler, so
    // the menu need not outlive this call.
    for (const MenuItem& item : menu.items) {
        if (item.label.empty())
            popup->addSeparator();
        else
            popup->addAction(ToQString(item.label), QKeySequence(ToQString(item.shortcut)),
                             [this, item] { m_choose(item); });
    }
}

void MainWindow::EnlargeHistory()
{
    // In a splitter 700 high, a console of 130 grows to 350; one that is already larger keeps its
    // size.
    const int half = m_splitter->height() / 2;
    if (m_console->height() < half)
        m_splitter->setSizes({half, half});
}

void MainWindow::ShowDocument()
{
    const Document& document = m_session.CurrentDocument();
    const std::string name = document.Path().empty() ? "未命名" : FileNameOf(document.Path());
    setWindowTitle(ToQString(name + (document.GetDrawing().IsChanged() ? "*" : "") + " - Velda"));
    m_view->update();
}

void MainWindow::ShowCoordinates(const Vec3& world)
{
    // The point is shown in the user's coordinate system, without its z.
    const Vec3 point = WorldToUcs(m_session.CurrentDrawing()).MapPoint(world);
    m_coordinates->setText(ToQString(Format("%.4f, %.4f", point.x, point.y)));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window does not close by itself; the request becomes the menu's quit item, and the sink
    // decides.
    event->ignore();
    m_choose(QuitItem());
}

} // namespace host
