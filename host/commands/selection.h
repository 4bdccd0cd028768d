// The selection prompt: picks, W or C with two corners, L and ALL, until Enter.
#pragma once

#include "host/commands/prompter.h"

namespace host {

struct SelectionRules {
    // What the user may select; everything when it is empty.
    std::function<bool(const Object& entity)> admits = {};
    // Whether the prompt ends without an Enter: at a module's set or entity, or once the user has found any.
    bool takesOneAnswer = false;
};

// Main entities in the order of their selecting. Under PICKSTYLE the user's choice takes whole groups.
std::vector<Handle> AskSelection(Prompter& prompter, const SelectionRules& rules = {});

// The same for a command that asks more afterwards: nothing when the user selected nothing. A module's empty
// set is a selection, so that the command still takes the answers that follow it.
std::optional<std::vector<Handle>> AskSubjects(Prompter& prompter);

} // namespace host
