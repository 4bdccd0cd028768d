// An entity's extension dictionary, where applications keep their records about it. It belongs to that one
// entity, so a copy of the entity gets a copy of the dictionary and of all that it holds.
#pragma once

#include "host/drawing/database.h"

#include <functional>

namespace host {

// What a copy of an object holds, for a copy into another drawing with that drawing's names and handles.
using ContentOf = std::function<Record(const Object&)>;

// Gives `copy`, an entity of `target`, copies with new handles of the extension dictionaries of `original`,
// an entity of `source`, which may be the same drawing.
void CopyExtensionDictionary(Database& target, const Database& source, const Object& original,
                             const Object& copy, const ContentOf& contentOf = {});

} // namespace host
