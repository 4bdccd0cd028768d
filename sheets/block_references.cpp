/*
 * Selects block references by name and sorts them into one set per block, with a single selection
 * for all the names together.
 */
#include "sheets/block_references.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/entities.h"
#include "modulekit/selection_sets.h"

#include <algorithm>

SelectionSet InsertsOf(const char* blockPattern)
{
    return SelectAll(RTDXF0, "INSERT", dxf::kName, blockPattern);
}

std::vector<SelectionSet> InsertsOfEach(std::initializer_list<const char*> blocks)
{
    CString pattern;
    // Joins the names with commas, which separate alternatives in a pattern: "A" and "B" give
    // "A,B".
    for (const char* block : blocks)
        pattern += (pattern.empty() ? "" : ",") + CString(block);
    return InsertsOfEach(InsertsOf(pattern.c_str()), blocks);
}

std::vector<SelectionSet> InsertsOfEach(const SelectionSet& inserts,
                                        std::initializer_list<const char*> blocks)
{
    // The sets stand in the order of the names, and one without references stays empty.
    std::vector<SelectionSet> references(blocks.size());
    for (const sds_name& insert : inserts.Members()) {
        const CString name = TextOf(ReadEntity(insert).get(), dxf::kName);
        // The first equal name wins, so a name listed twice fills only its first set.
        const auto shown =
            std::ranges::find_if(blocks, [&name](const char* block) { return EqualsNoCase(name, block); });
        if (shown != blocks.end())
            references[shown - blocks.begin()].Add(insert);
    }
    return references;
}
