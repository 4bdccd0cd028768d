// Result buffers printed on the command line, for diagnosis. Esc ends the printing of a list.
#pragma once

#include "host/include/sds.h"

// Answers the node's type, RTNONE for null.
int PrintDottedPair(const resbuf* node);
void PrintResbufList(const resbuf* chain);

void DumpResbuf(const resbuf* node);
// RTNORM, or RTCAN after Esc.
int DumpResbufList(const resbuf* chain);
