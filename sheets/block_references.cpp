#include "sheets/block_references.h"

#include "hostlib/group_codes.h"
#include "modulekit/selection_sets.h"

SelectionSet InsertsOf(const char* blockPattern)
{
    return SelectAll(RTDXF0, "INSERT", dxf::kName, blockPattern);
}
