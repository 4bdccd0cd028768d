// What the sds_* functions that may ask the user have in common.
#pragma once

#include "host/commands/prompter.h"

namespace host {

// The status that `dialogue` gives, RTCAN after Esc, or RTERROR after telling the user of an error.
template <class Dialogue>
int StatusOfDialogue(Dialogue dialogue)
{
    try {
        return dialogue();
    } catch (const Cancelled&) {
        return RTCAN;
    } catch (const CommandError& error) {
        sds_fail(error.what());
    } catch (const DrawingError& error) {
        sds_fail(error.what());
    }
    return RTERROR;
}

} // namespace host
