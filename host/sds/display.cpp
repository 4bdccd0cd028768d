// The sds_* functions that print, show or measure.
#include "host/display/colors.h"
#include "host/display/extents.h"
#include "host/display/regeneration.h"
#include "host/display/text_entities.h"
#include "host/drawing/variables.h"
#include "host/sds/entity_list.h"
#include "host/sds/status.h"

using namespace host;

namespace {

UserInterface& User()
{
    return Session::Current().User();
}

// Worked out anew for each call, so that conversions follow the current document and the present
// size of the window.
ViewTransform CurrentView()
{
    return Session::Current().CurrentDocument().view.In(User().ViewSize());
}

// The name is tried as a selection set first and as an entity after that. Members that are not
// found or are no entities add nothing, and the result stays empty when nothing had extents.
std::optional<Extents> ExtentsOfNamed(const sds_name& entityOrSet)
{
    const Database& drawing = CurrentDrawing();
    std::optional<Extents> extents;
    const auto include = [&](const Object* entity) {
        if (entity && IsEntity(entity->type))
            Include(extents, ExtentsOf(drawing, *entity));
    };
    if (const SelectionSet* set = SetNamed(entityOrSet)) {
        for (const Handle member : *set)
            include(drawing.Find(member));
    } else {
        include(ObjectNamed(entityOrSet));
    }
    return extents;
}

// The clamp keeps the rounded value within an int: 3e12 becomes 1000000000. It does not remove a
// NaN, so the caller checks for finite coordinates first.
int NearestPixel(double coordinate)
{
    constexpr double kFarOutside = 1e9;
    return static_cast<int>(std::lround(std::clamp(coordinate, -kFarOutside, kFarOutside)));
}

} // namespace

int sds_printf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatV(format, arguments);
    va_end(arguments);
    return sds_prompt(text);
}

int sds_prompt(const std::string& text)
{
    User().Print(text);
    return RTNORM;
}

int sds_textscr()
{
    User().ShowHistory();
    return RTNORM;
}

int sds_regenall()
{
    User().Redraw();
    return RTNORM;
}

// A null pointer stands for the whole drawing. A name must lead to an object, but even then
// everything is redrawn, and the mode is ignored.
int sds_redraw(const sds_name* entity, int)
{
    return !entity || ObjectNamed(*entity) ? sds_regenall() : RTERROR;
}

// Removes the lines that sds_drawpreviewline has added.
int sds_swapscreen()
{
    User().ClearPreviewLines();
    return RTNORM;
}

unsigned sds_getrgbvalue(int color)
{
    return IndexedColor(color);
}

sds_window sds_getviewhwnd()
{
    return User().ViewWindow();
}

// The view plane is the world's XY plane.
int sds_ucs2rp(const sds_point& ucs, sds_point& viewPlane)
{
    // The world's z is passed on in the result, though sds_rp2pix reads only x and y.
    viewPlane = ToSdsPoint(UcsToWorld(CurrentDrawing()).MapPoint(ToVec3(ucs)));
    return RTNORM;
}

int sds_rp2pix(const sds_point& viewPlane, sds_pixel& pixel)
{
    const Vec2 place = CurrentView().ToPixel({viewPlane.x, viewPlane.y});
    // On failure `pixel` keeps its old value.
    if (!place.IsFinite())
        return RTERROR;
    pixel = {NearestPixel(place.x), NearestPixel(place.y)};
    return RTNORM;
}

int sds_drawpreviewline(sds_window view, sds_pixel from, sds_pixel to)
{
    // Only the window that sds_getviewhwnd gives at this moment is accepted; null is refused even
    // when there is no view window.
    if (!view || view != User().ViewWindow())
        return RTERROR;
    const auto inWorld = [](sds_pixel pixel) {
        // The factor 1.0 turns the pixel numbers into doubles, for braces allow no narrowing from
        // int. The line is kept in world coordinates at z 0.
        const Vec2 point = CurrentView().ToWorld({1.0 * pixel.x, 1.0 * pixel.y});
        return Vec3{point.x, point.y, 0};
    };
    User().AddPreviewLine(inWorld(from), inWorld(to));
    return RTNORM;
}

int sds_entupd(const sds_name& entity)
{
    const Object* object = ObjectNamed(entity);
    if (!object || !IsEntity(object->type))
        return RTERROR;
    // For a part, such as a vertex, the entity that it belongs to is regenerated as a whole.
    return StatusOf(TryChange([&](Database& drawing) { Regenerate(drawing, object->MainEntity()); }));
}

int sds_entextent(const sds_name& entityOrSet, sds_point& lowerLeft, sds_point& upperRight)
{
    const auto extents = ExtentsOfNamed(entityOrSet);
    // Without extents both corners are left as they were.
    if (!extents)
        return RTERROR;
    lowerLeft = ToSdsPoint(extents->min);
    upperRight = ToSdsPoint(extents->max);
    return RTNORM;
}

int sds_textbox(const resbuf* text, sds_point& lowerLeft, sds_point& upperRight)
{
    try {
        // A list without group 0 is read as a TEXT. A malformed one throws DrawingError, which
        // ends in RTERROR below.
        const Rect found = TextBox(CurrentDrawing(), RecordOf(text, Type::Text));
        // Text that covers nothing gets a box with both corners at the origin instead of the
        // bounds of an empty Rect.
        const Rect box = found.IsEmpty() ? Rect::Between({}, {}) : found;
        lowerLeft = {box.min.x, box.min.y, 0};
        upperRight = {box.max.x, box.max.y, 0};
        return RTNORM;
    } catch (const DrawingError&) {
        return RTERROR;
    }
}
