// What the data functions of the interface share: their drawing, and how its refusals become statuses.
#pragma once

#include "host/commands/session.h"
#include "host/sds/names.h"

namespace host {

inline Database& CurrentDrawing()
{
    return Session::Current().CurrentDrawing();
}

constexpr int StatusOf(bool succeeded)
{
    return succeeded ? RTNORM : RTERROR;
}

// RTERROR, and `name` stays as it is, when there is no object.
inline int GiveName(const Object* object, sds_name& name)
{
    if (object)
        name = NameOf(*object);
    return StatusOf(object);
}

// Whether the drawing took all the changes that `work` makes to it. If not, it keeps none of them.
template <class Work>
bool TryChange(Work work)
{
    try {
        Transaction transaction(CurrentDrawing());
        work(CurrentDrawing());
        transaction.Commit();
        return true;
    } catch (const DrawingError&) {
        return false;
    }
}

} // namespace host
