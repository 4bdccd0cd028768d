// Searching, linking and copying chains of result buffers. Null is the empty chain.
#pragma once

#include "hostlib/owners.h"

// ---- Search, length and position -------------------------------------------------------------------------

// The first node of that type, or null.
const resbuf* FindResbufByCode(const resbuf* chain, short code);
resbuf* FindResbufByCode(resbuf* chain, short code);
const resbuf* FindDxfGroup(const resbuf* chain, int code);
resbuf* FindDxfGroup(resbuf* chain, int code);

int ResbufListLength(const resbuf* chain);
// Counts from 0; null when there is no such node.
const resbuf* GetResbufAt(const resbuf* chain, int index);
resbuf* GetResbufAt(resbuf* chain, int index);
// Counts from 1 and answers the position; without such a node, null and the length plus one.
int GetResbufAtPosition(resbuf*& node, resbuf* chain, int position);

// ---- Linking. The chain takes over what is linked into it. -----------------------------------------------

void AppendResbuf(resbuf*& head, resbuf* list);
void AppendResbuf(ResbufList& chain, resbuf* list);
int AppendResbufList(resbuf*& head, resbuf* list);
void AddResbuf(resbuf*& head, resbuf* node, bool atEnd);
void InsertAfterFirstResbuf(resbuf*& head, resbuf* list);
// Puts RTLB before and RTLE behind a chain that is not empty.
void BracketResbufList(resbuf*& head);
// Unlinks and releases the node; `node` and the result are its successor. A node that is not in the chain
// stays as it is, and the result is null.
resbuf* RemoveResbuf(resbuf*& head, resbuf*& node);

// Makes a long chain without walking it for every piece.
class ResbufListBuilder {
public:
    // False for null, which is what the host gives when it cannot make a piece.
    bool Append(resbuf* list);
    ResbufList Take();

private:
    ResbufList m_list;
    resbuf* m_last = nullptr;
};

// ---- Copies. None shares a string or binary data with its source; each is null after a failure. ----------

// Gives `copy`, a new node of the source's type, the source's value and no successor.
bool CopyResbufValue(resbuf& copy, const resbuf& source);
ResbufList CopyResbuf(const resbuf& source);
ResbufList CopyResbufList(const resbuf* chain);
// Has the host build every node afresh. A type it cannot copy, such as RTLB, stops it with a message.
ResbufList RebuildResbufList(const resbuf* chain);
