// LINE, PLINE, CIRCLE, ARC and TEXT.
#include "host/commands/commands.h"
#include "host/commands/curves.h"
#include "host/drawing/transform.h"
#include "host/drawing/variables.h"

namespace host {
namespace {

Record InWorld(const Database& drawing, Record inUcs)
{
    Transform(inUcs, UcsToWorld(drawing));
    return inUcs;
}

const Object& Draw(Database& drawing, Type type, const Groups& inUcs)
{
    return drawing.AddEntity(InWorld(drawing, NewEntity(drawing, type, inUcs)));
}

void Preview(Prompter& prompter, const Span& span)
{
    constexpr int kChords = 64;
    std::vector<Vec3> points;
    for (int i = 0; i <= kChords; ++i) {
        const Vec2 point = span.At(1.0 * i / kChords);
        points.push_back({point.x, point.y, 0});
    }
    prompter.Preview(points);
}

// Asks for points until Enter or C, and calls `extend` as soon as each is given: Esc keeps what is drawn.
void AskChain(Prompter& prompter, const std::function<void(const std::vector<Vec3>&, bool closed)>& extend)
{
    const auto first = prompter.AskPoint({"指定第一点: "}).value;
    if (!first)
        return;
    for (std::vector<Vec3> points{*first};;) {
        const bool canClose = points.size() > 2;
        const auto [point, keyword] =
            prompter.AskPoint({canClose ? "指定下一点或 [闭合(C)]: " : "指定下一点: ", 0,
                               canClose ? "Close" : "", points.back()});
        if (!point) {
            if (!keyword.empty())
                extend(points, true);
            return;
        }
        points.push_back(*point);
        extend(points, false);
    }
}

Record PolylineThrough(const Database& drawing, const std::vector<Vec3>& points, bool closed)
{
    Record polyline =
        NewEntity(drawing, Type::LwPolyline,
                  {{code::kFlags, closed ? kClosedPolyline : 0}, {code::kElevation, points[0].z}});
    std::vector<PolylineVertex> vertices;
    vertices.reserve(points.size());
    for (const Vec3& point : points)
        vertices.push_back({point});
    SetVertices(polyline, vertices);
    return InWorld(drawing, polyline);
}

} // namespace

void LineCommand(Prompter& prompter)
{
    AskChain(prompter, [&](const std::vector<Vec3>& points, bool closed) {
        const Vec3 from = points[points.size() - (closed ? 1 : 2)];
        Draw(prompter.GetDrawing(), Type::Line, {{10, from}, {11, closed ? points.front() : points.back()}});
    });
}

void PolylineCommand(Prompter& prompter)
{
    Database& drawing = prompter.GetDrawing();
    const Object* polyline = nullptr;
    AskChain(prompter, [&](const std::vector<Vec3>& points, bool closed) {
        if (polyline)
            drawing.Modify(*polyline, PolylineThrough(drawing, points, closed));
        else
            polyline = &drawing.AddEntity(PolylineThrough(drawing, points, closed));
    });
}

void CircleCommand(Prompter& prompter)
{
    const Vec3 centre = prompter.RequirePoint({"指定圆心: "});
    const auto showCircle = [&](const Vec3& cursor) {
        Preview(prompter, Span::Arc(InPlan(centre), Distance(centre, cursor), 0, kTwoPi));
    };
    const auto radius =
        prompter.AskDistance({"指定半径: ", RSG_NONULL | RSG_NOZERO | RSG_NONEG, "", centre, showCircle});
    Draw(prompter.GetDrawing(), Type::Circle, {{10, centre}, {40, *radius.value}});
}

void ArcCommand(Prompter& prompter)
{
    const Vec3 start = prompter.RequirePoint({"指定圆弧的起点: "});
    const Vec3 second = prompter.RequirePoint({.text = "指定圆弧的第二点: ", .base = start});
    const auto arcTo = [&](const Vec3& end) {
        return Span::Through(InPlan(start), InPlan(second), InPlan(end));
    };
    const auto showArc = [&](const Vec3& cursor) {
        if (const auto arc = arcTo(cursor))
            Preview(prompter, *arc);
    };
    for (;; prompter.Refuse("三点不能在一条直线上。")) {
        if (const auto arc = arcTo(prompter.RequirePoint({.text = "指定圆弧的端点: ", .track = showArc}))) {
            Draw(prompter.GetDrawing(), Type::Arc, ArcGroups(*arc, start.z));
            return;
        }
    }
}

void TextCommand(Prompter& prompter)
{
    Database& drawing = prompter.GetDrawing();
    const Vec3 start = prompter.RequirePoint({"指定文字的起点: "});
    const Object* style = drawing.Find(Type::Style, drawing.Variable("TEXTSTYLE").Text());
    // A style of fixed height decides the height of its texts.
    const double fixedHeight = style ? style->Real(40) : 0;
    const double usualHeight = drawing.Variable("TEXTSIZE").Real();
    const double height =
        fixedHeight > 0
            ? fixedHeight
            : prompter
                  .AskDistance({Format("指定高度 <%g>: ", usualHeight), RSG_NOZERO | RSG_NONEG, "", start})
                  .value.value_or(usualHeight);
    const double rotation =
        prompter.AskAngle({.text = "指定旋转角度 <0>: ", .base = start}).value.value_or(0);
    const std::string text = prompter.AskText({"输入文字: "});
    if (text.empty())
        return;

    Groups groups{{10, start}, {40, height}, {code::kText, text}, {code::kRotation, rotation}};
    if (style) {
        groups.insert(groups.end(), {{code::kTextStyle, style->Name()},
                                     {41, style->Real(41)},
                                     {51, style->Real(50)},
                                     {71, style->Int(71)}});
    }
    Draw(drawing, Type::Text, groups);
    if (fixedHeight <= 0)
        drawing.SetVariable("TEXTSIZE", height);
}

} // namespace host
