// Result buffers as the host builds and reads them.
#pragma once

#include "host/drawing/group.h"
#include "host/include/sds.h"

#include <utility>

namespace host {

// The codes of a list that are no groups of a file.
constexpr int kOwnName = -1;
constexpr int kFirstEntity = -2;
constexpr int kXDataMark = -3;
constexpr int kFilterOperator = -4;

// A list under construction, which is released unless it is handed out.
class ResbufChain {
public:
    ResbufChain() = default;
    ~ResbufChain() { sds_relrb(m_first); }
    ResbufChain(const ResbufChain&) = delete;
    ResbufChain& operator=(const ResbufChain&) = delete;

    resbuf& Append(int type)
    {
        resbuf* node = *m_end = sds_newrb(type);
        m_end = &node->rbnext;
        return *node;
    }
    void Append(int type, const Value& value);
    resbuf* Release() { return std::exchange(m_first, nullptr); }

private:
    resbuf* m_first = nullptr;
    resbuf** m_end = &m_first;
};

sds_binary CopyBinary(std::string_view bytes);
// Gives a node that holds nothing yet the value, in the form that its type asks for.
void SetValue(resbuf& node, const Value& value);
// Empty for a type without a value, and for a stale name.
Value ValueOf(const resbuf& node);

} // namespace host
