// The main window: the menus, the drawing view above the command line, and the status bar.
#pragma once

#include "host/app/drawing_view.h"
#include "host/app/menus.h"

#include <QMainWindow>

class QSplitter;

namespace host {

class MainWindow : public QMainWindow {
public:
    using MenuSink = std::function<void(const MenuItem&)>;

    // Closing the window chooses Quit.
    MainWindow(const Session& session, const InputSink& input, MenuSink choose);

    DrawingView& DrawingArea() const { return *m_view; }
    CommandConsole& Console() const { return *m_console; }

    void AddMenu(const Menu& menu);
    void EnlargeHistory();
    // Brings the title and the view up to date.
    void ShowDocument();
    void ShowCoordinates(const Vec3& world);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const Session& m_session;
    MenuSink m_choose;
    DrawingView* m_view;
    CommandConsole* m_console;
    QSplitter* m_splitter;
    QLabel* m_coordinates;
};

} // namespace host
