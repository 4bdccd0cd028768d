#include "host/commands/picking.h"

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
