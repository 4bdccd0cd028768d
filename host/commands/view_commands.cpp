// ZOOM, VPOINT, HIDE, REDRAW and MSLIDE.
#include "host/commands/commands.h"
#include "host/display/extents.h"
#include "host/formats/slide.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace host {

void ZoomToExtents(Session& session)
{
    Database& drawing = session.CurrentDrawing();
    // Without visible entities both variables are set to the origin and the view stays where it
    // is; the redraw is asked for either way.
    const std::optional<Extents> extents = VisibleExtents(drawing);
    drawing.SetVariable("EXTMIN", extents ? extents->min : Vec3{});
    drawing.SetVariable("EXTMAX", extents ? extents->max : Vec3{});
    if (extents)
        session.CurrentDocument().view.Fit(extents->Plan(), session.User().ViewSize());
    session.User().Redraw();
}

void ZoomCommand(Prompter& prompter)
{
    const std::string choice =
        prompter.AskKeyword({"输入选项 [范围(E)/全部(A)/缩小(O)] <范围>: ", 0, "Extents All Out"});
    // Enter, "Extents" and "All" all take this way.
    if (choice != "Out")
        return ZoomToExtents(prompter.GetSession());
    View& view = prompter.GetDocument().view;
    // Halving the magnification doubles the height, 330 becoming 660, and fixing the centre keeps
    // the middle of the picture in place.
    view.Zoom(0.5, view.centre);
    RedrawCommand(prompter);
}

void ViewpointCommand(Prompter& prompter)
{
    const Vec3 direction = prompter.AskPoint({"指定视点 <0,0,1>: "}).value.value_or(kZAxis);
    // Only the direction counts, so 0,0,5 passes as well, while 0,0,-1 is refused.
    if (Normalized(direction) != kZAxis)
        throw CommandError("只能使用平面视图。");
}

void RedrawCommand(Prompter& prompter)
{
    prompter.GetSession().User().Redraw();
}

void MakeSlideCommand(Prompter& prompter)
{
    std::string path = prompter.AskFileName({"输入幻灯片文件名: ", RSG_NONULL});
    // The case of the ending does not matter: "a.SLD" stays as typed, and "a" becomes "a.sld".
    if (!EndsWithNoCase(path, ".sld"))
        path += ".sld";
    // Tested before the slide is made, so a name that cannot be used costs no work.
    if (!HasSuiteForm(path))
        throw FileError(DescribeMissingSuiteForm(path));
    Document& document = prompter.GetDocument();
    // The slide takes the view at the window's present size in pixels.
    const Slide slide =
        MakeSlide(document.Index(), document.view.In(prompter.GetSession().User().ViewSize()));
    if (!WriteFileBytes(path, PrintSlide(slide)))
        throw CommandError("无法写入 " + ToNativePath(path));
}

} // namespace host
