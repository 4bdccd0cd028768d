#include "platform/ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

#include <clocale>

namespace {

constexpr int kFontPixels = 13;

// Templates place a group box by its frame, with the title set into the top line, and drop lists open
// downwards.
class DialogStyle : public QProxyStyle {
public:
    DialogStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons ||
            hint == SH_ItemView_ActivateItemOnSingleClick)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
            DrawGroupBox(*group, *painter);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    static void DrawGroupBox(const QStyleOptionGroupBox& group, QPainter& painter)
    {
        const int titleWidth = group.text.isEmpty() ? 0 : group.fontMetrics.horizontalAdvance(group.text) + 6;
        const QRect title(8, 0, titleWidth, group.fontMetrics.height());
        painter.save();
        painter.setPen(group.palette.color(QPalette::WindowText));
        painter.drawText(title, Qt::AlignCenter, group.text);
        painter.setClipRegion(QRegion(group.rect) - title);
        painter.setPen(group.palette.color(QPalette::Mid));
        painter.drawRect(group.rect.adjusted(0, title.height() / 2, -1, -1));
        painter.restore();
    }
};

// Windows that nobody sees are painted only when a picture of one is asked for.
class PaintBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
    }
};

void InstallChineseTexts(QApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

UiApplication::UiApplication(bool headless)
{
    // Qt keeps these, and is shown none of the user's arguments.
    static char name[] = "velda", option[] = "-platform", offscreen[] = "offscreen";
    static char* arguments[4];
    static int count;
    std::ranges::copy(std::initializer_list<char*>{name, option, offscreen, nullptr}, arguments);
    count = headless ? 3 : 1;
    if (headless) {
        QApplication::setDesktopSettingsAware(false);
        // The off-screen platform warns of every window feature that it lacks.
        QLoggingCategory::setFilterRules("default.warning=false");
    }
    m_application = std::make_unique<QApplication>(count, arguments);
    if (headless)
        m_application->installEventFilter(new PaintBlocker(m_application.get()));
    // Qt has just adopted the user's locale, in which a number may be written with a comma.
    std::setlocale(LC_NUMERIC, "C");

    QApplication::setApplicationName("Velda");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new DialogStyle);
    // Pictures in dialogs are drawn for a light ground, whatever the desktop's colours.
    QApplication::setPalette(QPalette(QColor(239, 239, 239)));
    QFont font("WenQuanYi Micro Hei");
    font.setPixelSize(kFontPixels);
    QApplication::setFont(font);
    InstallChineseTexts(*m_application);
}

UiApplication::~UiApplication() = default;

QWidget* TopWindow()
{
    if (QWidget* dialog = QApplication::activeModalWidget())
        return dialog;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}
