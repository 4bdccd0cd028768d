// sds_ssget.
#include "host/commands/picking.h"
#include "host/commands/selection.h"
#include "host/sds/filter.h"
#include "host/sds/names.h"
#include "host/sds/prompting.h"

using namespace host;

namespace {

// "X" and the empty mode return early because they hand the filter on. The other modes collect
// first and filter afterwards. An unknown mode, or "W" or "C" without both corners, finds nothing.
std::vector<Handle> Select(std::string_view mode, const sds_point* corner1, const sds_point* corner2,
                           const EntityFilter& filter)
{
    Session& session = Session::Current();
    const Database& drawing = session.CurrentDrawing();
    if (mode == "X")
        return SelectAll(drawing, filter);
    if (mode.empty()) {
        Prompter prompter(session);
        return AskSelection(prompter, {filter});
    }

    std::vector<Handle> found;
    if (mode == "L")
        found = LastEntity(drawing);
    else if ((mode == "W" || mode == "C") && corner1 && corner2)
        found = EntitiesInWindow(session, ToVec3(*corner1), ToVec3(*corner2), mode == "C");
    // The filter takes a reference, so each handle found must still lead to an object of the
    // drawing.
    std::erase_if(found, [&](Handle entity) { return !filter(*drawing.Find(entity)); });
    return found;
}

} // namespace

int sds_ssget(const char* mode, const sds_point* corner1, const sds_point* corner2, const resbuf* filter,
              sds_name& set)
{
    return StatusOfDialogue([&] {
        // When the filter does not compile, the user is not asked and the answer is RTERROR. `set`
        // is written only once there are members.
        const EntityFilter admits = CompileFilter(filter);
        const std::vector<Handle> members =
            admits ? Select(ToUpper(mode ? mode : ""), corner1, corner2, admits) : std::vector<Handle>();
        if (members.empty())
            return RTERROR;
        set = NewSet(SelectionSet(members));
        return RTNORM;
    });
}
