// A chain of result buffers taken as a list of points. Positions count from 1, and wrong input is reported
// on the command line.
#pragma once

#include "host/include/sds.h"

// A position below 1 means the first node.
bool RblistEraseNth(resbuf*& head, int position);
resbuf* RblistPrevious(const resbuf* node, resbuf* chain);
resbuf* RblistNth(resbuf* chain, int position);
// 0 for a node that is not in the chain; RTERROR for an empty chain.
int RblistIndexOf(const resbuf* chain, const resbuf* node);
bool RblistInsertAfterFirst(resbuf*& head, resbuf* list);
// 0 for one and the same node, 1 when `b` follows `a`, else -1.
int RblistOrder(const resbuf* a, const resbuf* b);
// Ends the chain before the node. The part from the node on is the caller's.
bool RblistTruncate(resbuf*& head, const resbuf* node);
