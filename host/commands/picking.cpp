#include "host/commands/picking.h"

#include "host/display/extents.h"
#include "host/drawing/blocks.h"
#include "host/drawing/variables.h"

namespace host {
namespace {

double PickReach(Session& session, bool byClick)
{
    constexpr double kShareOfViewHeight = 0.01;
    constexpr int kLeastPixels = 5;
    const View& view = session.CurrentDocument().view;
    if (!byClick)
        return view.height * kShareOfViewHeight;
    const int pixels = std::max(session.CurrentDrawing().Variable("PICKBOX").Int(), kLeastPixels);
    return view.In(session.User().ViewSize()).unitsPerPixel * pixels;
}

bool IsForm(const Object& entity)
{
    if (entity.type != Type::Insert || entity.Int(code::kInvisible) != 0)
        return false;
    for (const Object& part : entity.Children()) {
        if (part.type == Type::Attrib && !(part.Int(code::kFlags) & kInvisibleAttribute))
            return true;
    }
    return false;
}

} // namespace

std::optional<Pick> PickNear(Session& session, const Vec3& point, bool byClick)
{
    return PickAt(session.CurrentDocument().Index(), UcsToWorld(session.CurrentDrawing()).MapPoint(point),
                  PickReach(session, byClick));
}

const Object* PickEntity(Session& session, const Vec3& point, bool byClick)
{
    const auto pick = PickNear(session, point, byClick);
    return pick ? pick->entity : nullptr;
}

const Object* FormAround(Session& session, const Vec3& point)
{
    const Database& drawing = session.CurrentDrawing();
    const Vec2 place = InPlan(UcsToWorld(drawing).MapPoint(point));
    const Object* smallest = nullptr;
    double leastArea = std::numeric_limits<double>::infinity();
    for (const Object* entity : session.CurrentDocument().Index().Near({place, place})) {
        const auto extents = IsForm(*entity) ? ExtentsOf(drawing, *entity) : std::nullopt;
        if (!extents || !extents->Plan().Holds(place))
            continue;
        if (const Vec2 size = extents->Plan().Size(); size.x * size.y < leastArea) {
            smallest = entity;
            leastArea = size.x * size.y;
        }
    }
    return smallest;
}

std::vector<Handle> EntitiesInWindow(Session& session, const Vec3& corner, const Vec3& opposite,
                                     bool crossing)
{
    return SelectByWindow(session.CurrentDocument().Index(),
                          crossing ? WindowKind::crossing : WindowKind::inside, corner, opposite,
                          UcsToWorld(session.CurrentDrawing()));
}

std::vector<Handle> LastEntity(const Database& drawing)
{
    const Object* last = drawing.ModelSpace().LastChild();
    return last ? std::vector{last->GetHandle()} : std::vector<Handle>();
}

} // namespace host
