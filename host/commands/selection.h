// The selection prompt: picks, W or C with two corners, L and ALL, until Enter.
#pragma once

#include "host/commands/prompter.h"

namespace host {

struct SelectionRules {
    // What the user may select; everything when it is empty.
    std::function<bool(const Object& entity)> admits = {};
    // Whether the prompt ends without an Enter: at a module's set or entity, or once the user has found any.
    bool takesOneAnswer = false;
    // An editing command leaves alone what the user chooses on a locked layer, and says how many. A module's
    // set is taken as it is given.
    bool edits = false;
};

// Whether the entity lies on a locked layer, which editing commands leave alone.
bool IsOnLockedLayer(const Database& drawing, const Object& entity);
// The line that tells the user how many were left alone for it.
std::string LockedReport(std::size_t count);

// Main entities in the order of their selecting. Under PICKSTYLE the user's choice takes whole groups. ALL
// leaves out what lies on frozen layers, which the user does not see.
std::vector<Handle> AskSelection(Prompter& prompter, const SelectionRules& rules = {});

// The same for a command that asks more afterwards: nothing when the user selected nothing. A module's empty
// set is a selection, so that the command still takes the answers that follow it.
std::optional<std::vector<Handle>> AskSubjects(Prompter& prompter, const SelectionRules& rules = {});

} // namespace host
