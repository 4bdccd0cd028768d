/*
 * Drives the two preview controls through IDispatch, as a container would, and judges them by the
 * pixels they paint. The fixture writes one red square both as a drawing and as a slide, and each
 * control is given its own kind of file and then the other's. Clicks are sent as Qt events and
 * collected through the event sink.
 */
#include "host/previews/previews.h"

#include "host/formats/dxf.h"
#include "host/formats/slide.h"
#include "platform/com/control.h"
#include "platform/system/files.h"
#include "platform/ui/application.h"
#include "tests/host/display/display_test.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace host {
namespace {

// Both files show a red square.
class Previews : public DisplayTest {
protected:
    Previews()
    {
        Add(Record(Type::Solid, {{62, 1}, {10, At(5, 5)}, {11, At(9, 5)}, {12, At(5, 9)}, {13, At(9, 9)}}));
        WriteDrawing(drawing, drawingFile);
        SpatialIndex index(drawing);
        EXPECT_TRUE(WriteFileBytes(slideFile, PrintSlide(MakeSlide(index, {{}, 1, {80, 40}}))));
    }

    static QRgb Pixel(IControl& control, int x)
    {
        // A square fitted into 200 by 100 covers at most the middle 100 columns, so column 100
        // lies on it and column 20 on the background.
        control.Widget().resize(200, 100);
        return control.Widget().grab().toImage().pixel(x, 50);
    }

    // The order of the members matters: widgets need the application first, and the file names are
    // built from the folder. They are destroyed in reverse, so COM outlasts the classes.
    const UiApplication application{true};
    const ComInitGuard com;
    const PreviewClasses classes;
    const TemporaryFolder folder;
    const std::string drawingFile = folder.Path() + "\\square.dwg";
    const std::string slideFile = folder.Path() + "\\square.sld";
};

TEST_F(Previews, EachShowsItsFileOnItsBackColourAndNothingAfterAFailure)
{
    const struct {
        const char* progId;
        DISPID file;
        DISPID backColor;
        std::string good;
        std::string bad;
    } cases[] = {{"DWGTHUMBNAILLib.DwgThumbnail", 3, DISPID_BACKCOLOR, drawingFile, slideFile},
                 {"Slide.Slide", 1, 2, slideFile, drawingFile}};
    for (const auto& [progId, file, backColor, good, bad] : cases) {
        const auto control = CreateControl(progId);
        ASSERT_TRUE(control);
        const COleDispatchDriver driver{DispatchPtr(control)};
        // An OLE colour has blue in its high byte, so 0xFF0000 is blue and not red.
        driver.SetProperty(backColor, 0xFF0000);
        driver.SetProperty(file, good);
        EXPECT_EQ(Pixel(*control, 100), qRgb(255, 0, 0));
        EXPECT_EQ(Pixel(*control, 20), qRgb(0, 0, 255));

        EXPECT_THROW(driver.SetProperty(file, bad), CComError);
        // The middle is blue now, so the picture shown before the failure is gone.
        EXPECT_EQ(Pixel(*control, 100), qRgb(0, 0, 255));
        EXPECT_NO_THROW(driver.SetProperty(file, ""));
        EXPECT_THROW(driver.SetProperty(99, 0), CComError);
    }
}

TEST_F(Previews, ASlideCanFillItsControlWhichReportsClicks)
{
    const auto control = CreateControl("Slide.Slide");
    const COleDispatchDriver driver{DispatchPtr(control)};
    driver.SetProperty(1, slideFile);
    // With this property off the picture is stretched to the whole control, so the red reaches
    // column 20 as well.
    driver.SetProperty(6, false);
    EXPECT_EQ(Pixel(*control, 20), qRgb(255, 0, 0));

    std::vector<ControlEvent> events;
    control->SetEventSink([&](ControlEvent event) { events.push_back(event); });
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers before it returns and does not take the event over, so the event can
        // live on the stack.
        QCoreApplication::sendEvent(&control->Widget(), &event);
    }
    EXPECT_THAT(events, testing::ElementsAre(ControlEvent::Click, ControlEvent::DblClick));
}

} // namespace
} // namespace host
