// sds_entmake, which may take several calls for one thing: a block, or an entity with its parts.
#pragma once

namespace host {

// Drops a block definition that a module has begun and not ended, so that it swallows no later entities.
void AbandonOpenDefinition();

} // namespace host
