// The references that the sheet commands look for across the whole drawing.
#pragma once

#include "hostlib/owners.h"

#include <initializer_list>
#include <vector>

// The drawing's references to the blocks whose names match.
SelectionSet InsertsOf(const char* blockPattern);
// The drawing's references to each of the blocks, named plainly, in drawing order: one look through the
// drawing for them all.
std::vector<SelectionSet> InsertsOfEach(std::initializer_list<const char*> blocks);
// The same from among the references of the set, in its order.
std::vector<SelectionSet> InsertsOfEach(const SelectionSet& inserts,
                                        std::initializer_list<const char*> blocks);
