#include "hostlib/rblist.h"

#include "hostlib/resbuf_list.h"

#include <algorithm>

namespace {

constexpr const char* kEmptyChain = "\n Rblist Input Error!! ";

resbuf* Predecessor(const resbuf* node, resbuf* chain)
{
    while (chain && chain->rbnext != node)
        chain = chain->rbnext;
    return chain;
}

} // namespace

bool RblistEraseNth(resbuf*& head, int position)
{
    resbuf* node = GetResbufAt(head, std::max(position, 1) - 1);
    if (!node) {
        sds_printf("%s", head ? "\n Imposible Erase the Point !! " : kEmptyChain);
        return false;
    }
    RemoveResbuf(head, node);
    return true;
}

resbuf* RblistPrevious(const resbuf* node, resbuf* chain)
{
    if (!chain)
        sds_printf("\n RBlist Input Error!! ");
    return Predecessor(node, chain);
}

resbuf* RblistNth(resbuf* chain, int position)
{
    if (chain && position >= 1)
        return GetResbufAt(chain, position - 1);
    sds_printf("\n Point Input Error!! ");
    return nullptr;
}

int RblistIndexOf(const resbuf* chain, const resbuf* node)
{
    if (!chain) {
        sds_printf("%s", kEmptyChain);
        return RTERROR;
    }
    int position = 1;
    for (; chain; chain = chain->rbnext, ++position) {
        if (chain == node)
            return position;
    }
    return 0;
}

bool RblistInsertAfterFirst(resbuf*& head, resbuf* list)
{
    if (list)
        InsertAfterFirstResbuf(head, list);
    return list != nullptr;
}

int RblistOrder(const resbuf* a, const resbuf* b)
{
    for (const resbuf* node = a; node; node = node->rbnext) {
        if (node == b)
            return node == a ? 0 : 1;
    }
    return -1;
}

bool RblistTruncate(resbuf*& head, const resbuf* node)
{
    if (head && node == head) {
        head = nullptr;
        return true;
    }
    resbuf* previous = Predecessor(node, head);
    if (previous)
        previous->rbnext = nullptr;
    return previous != nullptr;
}
