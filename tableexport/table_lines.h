// The lines of a drawn table: LINEs, and the straight pieces of the polylines that often frame a table.
#pragma once

#include "host/include/sds.h"
#include "tableexport/table_grid.h"

// Hands the entity's straight pieces to the grid, in world coordinates; anything else adds nothing.
void AddTableLines(TableGrid& grid, const sds_name& entity);
