// The boxes around entities and drawings, in world coordinates.
#pragma once

#include "host/display/display_list.h"

#include <array>

namespace host {

struct Extents {
    Vec3 min;
    Vec3 max;

    Rect Plan() const { return {InPlan(min), InPlan(max)}; }
};

// Widens the extents, which may be none so far.
void Include(std::optional<Extents>& extents, const std::optional<Extents>& more);

// Of an invisible entity too; of an INSERT, what is visible in it. One that shows nothing has the extents of
// its point, if it has one.
std::optional<Extents> ExtentsOf(const Database& drawing, const Object& entity);
// Of all that model space shows, kept from one question to the next as KeptExtents keeps them.
std::optional<Extents> VisibleExtents(const Database& drawing);

// The visible extents of one drawing at a time, with the entities that reach furthest to each side. After a
// change of a few entities or blocks, those that may show something else are listed again, and the rest
// is worked out anew only when a side may now lie where none of those that are known reach, or after a change
// that may reach far: of a layer, a style or a variable that the picture depends on.
class KeptExtents {
public:
    std::optional<Extents> Of(const Database& drawing);

private:
    // One of the six sides: the least X, Y and Z, then the greatest.
    struct Side {
        // The entities that reach furthest this way, with how far, the one that reaches least first.
        std::vector<std::pair<double, const Object*>> furthest;
        // How far the others may reach at most; none while there are no others.
        std::optional<double> others;
    };
    using Sides = std::array<Side, 6>;

    void Recount(const Database& drawing);
    bool Follow(const Database& drawing, std::span<const Database::Change> changes);
    static void Take(Sides& sides, const Object& entity, const std::optional<Extents>& box);
    // False when a side may lie beyond all that it knows of.
    static bool Settle(const Sides& sides, std::optional<Extents>& extents);

    std::int32_t m_serial = 0;
    std::uint64_t m_revision = 0;
    std::size_t m_count = 0; // of the drawing's objects, when the extents were last brought up to date
    std::optional<Extents> m_extents;
    Sides m_sides;
};

} // namespace host
