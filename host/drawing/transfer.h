// Copying between drawings. What the entities name comes along: layers, linetypes, text and dimension styles,
// applications and blocks. Where the target has a record of that name already it keeps its own, and
// anonymous blocks get new numbers.
#pragma once

#include "host/drawing/database.h"

namespace host {

// Defines or redefines the block `name` as the model space of `source`, with its INSBASE as the base point.
// All named records of `source` come along, used or not. All or nothing: it throws DrawingError for a block
// that would contain itself. `ignoredDefinitions` gets the names of the blocks of `source` whose
// definitions differ from those that `target` keeps under the same names.
const Object& ImportAsBlock(Database& target, const Database& source, std::string_view name,
                            std::vector<std::string>* ignoredDefinitions = nullptr);

// A new drawing with copies of these main entities, moved so that `base` (in world coordinates) is its origin
// and base point, and turned about it by `axes`: the inverse of the UCS, so that the UCS becomes the new
// world. With an entity of unknown type, which cannot be moved, all stay and INSBASE is `base`. Erased
// entities are passed over.
std::unique_ptr<Database> ExportEntities(const Database& source, std::span<const Handle> entities,
                                         const Vec3& base, const Matrix& axes = {});

} // namespace host
