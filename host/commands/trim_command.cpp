// TRIM. A place on an entity is the number of its span plus the parameter within that span.
#include "host/commands/commands.h"
#include "host/commands/curves.h"
#include "host/commands/selection.h"
#include "host/drawing/extension_dictionary.h"
#include "host/drawing/variables.h"

namespace host {
namespace {

constexpr double kSlack = 1e-9;

// Both ends are places. On a closed polyline of four spans, {3.5, 5.25} runs from the middle of
// the last span, over the start, to a quarter of the second span.
struct Stretch {
    double from;
    double to; // on a closed entity it may lie past the end, and so go round
};

bool IsOn(const Span& span, Vec2 point)
{
    // The same as a parameter from 0 to 1, with the slack allowed at either end.
    return std::abs(span.ParameterOf(point) - 0.5) <= 0.5 + kSlack;
}

bool IsClosed(const Record& entity)
{
    return entity.type == Type::Circle ||
           (entity.type == Type::LwPolyline && (entity.Int(code::kFlags) & kClosedPolyline));
}

double NearestPlace(const std::vector<Span>& spans, Vec2 point)
{
    std::pair nearest{std::numeric_limits<double>::infinity(), 0.0};
    for (int i = 0; i < std::ssize(spans); ++i) {
        const double parameter = std::clamp(spans[i].ParameterOf(point), 0.0, 1.0);
        // Pairs compare by distance first and by place second, so of two equally near spans the
        // lower place wins. A nearest point a quarter along the third span gives 2.25.
        nearest = std::min(nearest, {(spans[i].At(parameter) - point).Length(), i + parameter});
    }
    return nearest.second;
}

// An extended edge goes on past its two ends, but a polyline's inner spans do not.
bool Cuts(const std::vector<Span>& edge, std::size_t index, bool extended, Vec2 point)
{
    // Tells which end the point lies beyond. With three spans, a point before the start counts on
    // span 0 alone, and one past the end on span 2 alone. Points within a span are already
    // accepted by IsOn.
    const bool beforeStart = edge[index].ParameterOf(point) < 0;
    return IsOn(edge[index], point) || (extended && index == (beforeStart ? 0 : edge.size() - 1));
}

void AddCuts(const std::vector<Span>& spans, const Record& edge, bool extend, std::vector<double>& cuts)
{
    const std::vector<Span> edgeSpans = PlanSpansOf(edge);
    for (int i = 0; i < std::ssize(spans); ++i) {
        for (std::size_t k = 0; k < edgeSpans.size(); ++k) {
            for (const Vec2 point : CrossingsOf(spans[i], edgeSpans[k])) {
                // The crossing must lie on the trimmed entity itself, but may lie on the extension
                // of the edge. A closed edge has no ends to extend from.
                if (IsOn(spans[i], point) && Cuts(edgeSpans, k, extend && !IsClosed(edge), point))
                    cuts.push_back(i + std::clamp(spans[i].ParameterOf(point), 0.0, 1.0));
            }
        }
    }
}

// What stays when the piece between the cuts around `picked` goes; nothing when there is no such piece.
std::vector<Stretch> Remainders(std::vector<double> cuts, double picked, double end, bool closed)
{
    // On a closed entity the end is the same place as the start, so a cut there becomes 0 and
    // merges with one found at 0. On an open entity, cuts at the two ends would part off nothing
    // and are dropped.
    if (closed)
        std::ranges::replace_if(
            cuts, [&](double cut) { return cut > end - kSlack; }, 0.0);
    else
        std::erase_if(cuts, [&](double cut) { return cut < kSlack || cut > end - kSlack; });
    std::ranges::sort(cuts);
    // A crossing at a vertex is found by both spans that meet there, as 0 + 1 and 1 + 0. Without
    // merging them, an empty piece would lie between the two. Comparing neighbours needs the
    // sorted order.
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a < kSlack; }),
               cuts.end());

    // The first cut past the picked place, so next[-1] is the cut before it wherever `next` is not
    // the first.
    const auto next = std::ranges::upper_bound(cuts, picked);
    if (closed) {
        // A single cut opens a closed entity but bounds no piece, so there is nothing to remove.
        if (cuts.size() < 2)
            return {};
        // The picked piece runs over the start. With cuts 0.2 and 0.7 on a circle and 0.9 picked,
        // {0.2, 0.7} stays.
        if (next == cuts.begin() || next == cuts.end())
            return {{cuts.front(), cuts.back()}};
        // The picked piece lies between two cuts, so the rest goes round over the start. With the
        // same cuts and 0.5 picked, {0.7, 1.2} stays.
        return {{*next, next[-1] + end}};
    }
    // An open entity keeps up to two parts. Cuts 1 and 2.5 on four spans with 2 picked give {0, 1}
    // and {2.5, 4}; without cuts neither test holds and the result is empty.
    std::vector<Stretch> remainders;
    if (next != cuts.begin())
        remainders.push_back({0, next[-1]});
    if (next != cuts.end())
        remainders.push_back({*next, end});
    return remainders;
}

void CutPolyline(Record& polyline, Stretch stretch)
{
    const std::vector<PolylineVertex> vertices = VerticesOf(polyline);
    const std::vector<Span> spans = SpansOf(polyline);
    std::vector<PolylineVertex> kept;
    Vec2 end;
    // The slack avoids slivers where a stretch begins or ends at a vertex. For {3.5, 5.25} on four
    // spans, `i` runs through 3, 4 and 5; the remainder below turns 4 and 5 into spans 0 and 1.
    for (auto i = static_cast<int>(stretch.from + kSlack); i < stretch.to - kSlack; ++i) {
        const Span& span = spans[i % spans.size()];
        const PolylineVertex& vertex = vertices[i % spans.size()];
        const double from = std::max(stretch.from - i, 0.0);
        const double to = std::min(stretch.to - i, 1.0);
        const Vec2 start = from == 0 ? span.from : span.At(from);
        // Widths are interpolated to the cut places, and the bulge is the tangent of a quarter of
        // the sweep that is left. Half of a semicircle gives tan(π/8), about 0.414, where the
        // whole had 1.
        kept.push_back({{start.x, start.y, vertex.point.z},
                        std::lerp(vertex.startWidth, vertex.endWidth, from),
                        std::lerp(vertex.startWidth, vertex.endWidth, to),
                        std::tan(span.sweep * (to - from) / 4)});
        end = span.At(to);
    }
    // An open polyline has one vertex more than it has spans; this one needs neither widths nor a
    // bulge.
    kept.push_back({{end.x, end.y, vertices[0].point.z}});
    SetVertices(polyline, kept);
    polyline.Set(code::kFlags, polyline.Int(code::kFlags) & ~kClosedPolyline);
}

Record PartOf(const Object& entity, Stretch stretch)
{
    Record part = CopyOf(entity).record;
    if (entity.type == Type::Line) {
        const Vec3 along = entity.Point(11) - entity.Point(10);
        part.Set(10, entity.Point(10) + along * stretch.from).Set(11, entity.Point(10) + along * stretch.to);
    } else if (entity.type == Type::LwPolyline) {
        CutPolyline(part, stretch);
    } else {
        // Arcs and circles share this branch, a circle counting as an arc that starts at angle 0.
        // {0.7, 1.2} of a circle ends at 1.2 turns, which normalizing brings back to 0.2.
        const double start = entity.type == Type::Arc ? entity.Real(50) : 0;
        const double sweep = SpansOf(entity)[0].sweep;
        part.type = Type::Arc;
        part.Remove(code::kSubclass);
        part.Set(50, NormalizedAngle(start + sweep * stretch.from));
        part.Set(51, NormalizedAngle(start + sweep * stretch.to));
    }
    return part;
}

// The first part takes the entity's place, unless a circle has become an arc. The others join its edges.
void Replace(Database& drawing, const Object& entity, std::vector<Record> parts, std::vector<Handle>& edges)
{
    Transaction transaction(drawing);
    // Looked up before the loop below adds handles to `edges`.
    const bool isEdge = std::ranges::find(edges, entity.GetHandle()) != edges.end();
    // `parts` must not be empty here; Trim returns earlier when nothing is left over.
    const bool keepsPlace = parts[0].type == entity.type;
    if (keepsPlace) {
        parts[0].attachments = entity.attachments;
        drawing.Modify(entity, parts[0]);
        parts.erase(parts.begin());
    }
    for (const Record& part : parts) {
        const Object& added = drawing.AddEntity(part);
        CopyExtensionDictionary(drawing, drawing, entity, added);
        if (isEdge)
            edges.push_back(added.GetHandle());
    }
    // Erased last, because the loop above still copies the extension dictionary from it.
    if (!keepsPlace)
        drawing.Erase(entity);
    transaction.Commit();
}

void Trim(Prompter& prompter, const EntityPick& pick, std::vector<Handle>& edges)
{
    Database& drawing = prompter.GetDrawing();
    if (IsOnLockedLayer(drawing, *pick.entity))
        return prompter.Report(LockedReport(1));
    const std::vector<Span> spans = PlanSpansOf(*pick.entity);
    if (spans.empty())
        return prompter.Report("不能修剪该对象。");

    std::vector<double> cuts;
    // Edges are kept as handles and looked up for each pick, since earlier trims may have changed
    // them. An entity does not cut itself.
    for (const Handle handle : edges) {
        if (const Object* edge = drawing.Find(handle); edge && edge != pick.entity)
            AddCuts(spans, *edge, drawing.Variable("EDGEMODE").Int() != 0, cuts);
    }
    // The pick is in the current UCS and the spans are in world coordinates.
    const double picked = NearestPlace(spans, InPlan(UcsToWorld(drawing).MapPoint(pick.point)));
    std::vector<Record> parts;
    for (const Stretch stretch :
         Remainders(cuts, picked, static_cast<double>(spans.size()), IsClosed(*pick.entity)))
        parts.push_back(PartOf(*pick.entity, stretch));
    if (parts.empty())
        return prompter.Report("对象未与剪切边相交。");
    Replace(drawing, *pick.entity, std::move(parts), edges);
}

void AskEdgeMode(Prompter& prompter)
{
    const std::string mode = prompter.AskKeyword({"剪切边 [延伸(E)/不延伸(N)]: ", 0, "Extend No"});
    if (!mode.empty())
        prompter.GetDrawing().SetVariable("EDGEMODE", mode == "Extend" ? 1 : 0);
}

} // namespace

void TrimCommand(Prompter& prompter)
{
    if (!prompter.HasAnswers())
        prompter.Report("选择剪切边...");
    auto edges = AskSubjects(prompter);
    // Nothing in the loop resets `edges`: the test only skips the loop when no selection was made,
    // and the loop itself ends through the return.
    while (edges) {
        const auto [pick, keyword] = prompter.AskEntity({"选择要修剪的对象或 [边(E)]: ", 0, "Edge"});
        if (!keyword.empty())
            AskEdgeMode(prompter);
        else if (!pick)
            return;
        else if (pick->entity)
            Trim(prompter, *pick, *edges);
        else
            prompter.Refuse("未选中对象。");
    }
}

} // namespace host
