#include "hostlib/resbuf_list.h"

#include "hostlib/group_codes.h"

#include <cstring>

namespace {

template <class Node>
Node* Find(Node* chain, int code)
{
    while (chain && chain->restype != code)
        chain = chain->rbnext;
    return chain;
}

template <class Node>
Node* Skip(Node* chain, int count)
{
    if (count < 0)
        return nullptr;
    for (; chain && count > 0; --count)
        chain = chain->rbnext;
    return chain;
}

// The pointer that leads to the node, or the chain's final null pointer when the node is not in it.
resbuf*& LinkTo(resbuf*& head, const resbuf* node)
{
    resbuf** link = &head;
    while (*link && *link != node)
        link = &(*link)->rbnext;
    return *link;
}

char* DuplicateBytes(const char* bytes, std::size_t size)
{
    auto* copy = static_cast<char*>(sds_malloc(size));
    if (copy)
        std::memcpy(copy, bytes, size);
    return copy;
}

bool CanRebuild(int type)
{
    return type <= dxf::kXLong || type == RTDXF0 || (type >= RTREAL && type <= RTLONG && type != RTORINT);
}

resbuf* BuildAlike(const resbuf& source)
{
    const int type = source.restype == dxf::kType ? RTDXF0 : source.restype;
    const sds_value& value = source.resval;
    switch (sds_kindof(type)) {
    case sds_kind::point:
        return sds_buildlist(type, value.rpoint);
    case sds_kind::real:
        return sds_buildlist(type, value.rreal);
    case sds_kind::int16:
        return sds_buildlist(type, value.rint);
    case sds_kind::int32:
        return sds_buildlist(type, value.rlong);
    case sds_kind::string:
        return sds_buildlist(type, value.rstring ? value.rstring : "");
    case sds_kind::name:
        return sds_buildlist(type, value.rlname);
    case sds_kind::binary:
        return sds_buildlist(type, value.rbinary);
    case sds_kind::none:
        break;
    }
    // The host keeps these types without a value and sds_buildlist takes none for them, so the node is made
    // with its value zero.
    return sds_newrb(type);
}

ResbufList RebuildResbuf(const resbuf& source)
{
    ResbufList node(CanRebuild(source.restype) ? BuildAlike(source) : nullptr);
    if (!node)
        sds_printf("\n Sorry! Can not recongnize the pointer's type : [%d]!", source.restype);
    return node;
}

ResbufList CopyEach(const resbuf* chain, ResbufList (*copyNode)(const resbuf&))
{
    ResbufListBuilder copy;
    for (; chain; chain = chain->rbnext) {
        if (!copy.Append(copyNode(*chain).release()))
            return nullptr;
    }
    return copy.Take();
}

} // namespace

const resbuf* FindResbufByCode(const resbuf* chain, short code)
{
    return Find(chain, code);
}

resbuf* FindResbufByCode(resbuf* chain, short code)
{
    return Find(chain, code);
}

const resbuf* FindDxfGroup(const resbuf* chain, int code)
{
    return Find(chain, code);
}

resbuf* FindDxfGroup(resbuf* chain, int code)
{
    return Find(chain, code);
}

int ResbufListLength(const resbuf* chain)
{
    int length = 0;
    for (; chain; chain = chain->rbnext)
        ++length;
    return length;
}

const resbuf* GetResbufAt(const resbuf* chain, int index)
{
    return Skip(chain, index);
}

resbuf* GetResbufAt(resbuf* chain, int index)
{
    return Skip(chain, index);
}

int GetResbufAtPosition(resbuf*& node, resbuf* chain, int position)
{
    node = position < 1 ? nullptr : Skip(chain, position - 1);
    return node ? position : ResbufListLength(chain) + 1;
}

void AppendResbuf(resbuf*& head, resbuf* list)
{
    LinkTo(head, nullptr) = list;
}

void AppendResbuf(ResbufList& chain, resbuf* list)
{
    resbuf* head = chain.release();
    AppendResbuf(head, list);
    chain.reset(head);
}

int AppendResbufList(resbuf*& head, resbuf* list)
{
    AppendResbuf(head, list);
    return 1;
}

void AddResbuf(resbuf*& head, resbuf* node, bool atEnd)
{
    if (head && atEnd)
        AppendResbuf(head, node);
    else if (node)
        node->rbnext = std::exchange(head, node);
}

void InsertAfterFirstResbuf(resbuf*& head, resbuf* list)
{
    resbuf*& link = head ? head->rbnext : head;
    AppendResbuf(list, link);
    link = list;
}

void BracketResbufList(resbuf*& head)
{
    if (!head)
        return;
    ResbufList opening(sds_newrb(RTLB));
    ResbufList closing(sds_newrb(RTLE));
    if (opening && closing) {
        AddResbuf(head, opening.release(), false);
        AddResbuf(head, closing.release(), true);
    }
}

resbuf* RemoveResbuf(resbuf*& head, resbuf*& node)
{
    if (!node)
        return nullptr;
    resbuf*& link = LinkTo(head, node);
    if (!link)
        return nullptr;
    const ResbufList removed(node);
    link = node = node->rbnext;
    removed->rbnext = nullptr;
    return node;
}

bool ResbufListBuilder::Append(resbuf* list)
{
    if (!list)
        return false;
    if (m_last)
        m_last->rbnext = list;
    else
        m_list.reset(list);
    m_last = Skip(list, ResbufListLength(list) - 1);
    return true;
}

ResbufList ResbufListBuilder::Take()
{
    m_last = nullptr;
    return std::move(m_list);
}

bool CopyResbufValue(resbuf& copy, const resbuf& source)
{
    copy.rbnext = nullptr;
    copy.resval = source.resval;
    const sds_kind kind = sds_kindof(source.restype);
    if (char*& text = copy.resval.rstring; kind == sds_kind::string && text) {
        text = sds_strdup(text);
        return text != nullptr;
    }
    if (sds_binary& data = copy.resval.rbinary; kind == sds_kind::binary) {
        data.bytes = data.length > 0 ? DuplicateBytes(data.bytes, data.length) : nullptr;
        return data.bytes || data.length <= 0;
    }
    return true;
}

ResbufList CopyResbuf(const resbuf& source)
{
    ResbufList copy(sds_newrb(source.restype));
    if (!copy || !CopyResbufValue(*copy, source))
        return nullptr;
    return copy;
}

ResbufList CopyResbufList(const resbuf* chain)
{
    return CopyEach(chain, CopyResbuf);
}

ResbufList RebuildResbufList(const resbuf* chain)
{
    return CopyEach(chain, RebuildResbuf);
}
