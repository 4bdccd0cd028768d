// The owners of what the host hands out: result-buffer lists, strings and selection sets.
#pragma once

#include "host/include/sds.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct ReleaseResbufList {
    void operator()(resbuf* list) const { sds_relrb(list); }
};
using ResbufList = std::unique_ptr<resbuf, ReleaseResbufList>;

struct FreeHostString {
    void operator()(char* text) const { sds_free(text); }
};
using HostString = std::unique_ptr<char, FreeHostString>;

class SelectionSet {
public:
    // A new, empty set.
    SelectionSet() { sds_ssadd(nullptr, nullptr, m_name); }
    // Takes over a set that the host has handed out.
    explicit SelectionSet(const sds_name& name) : m_name(name) {}
    SelectionSet(SelectionSet&& other) noexcept : m_name(std::exchange(other.m_name, {})) {}
    SelectionSet& operator=(SelectionSet&& other) noexcept
    {
        std::swap(m_name, other.m_name);
        return *this;
    }
    ~SelectionSet()
    {
        if (m_name)
            sds_ssfree(m_name);
    }

    static SelectionSet Of(const sds_name& entity)
    {
        SelectionSet set;
        set.Add(entity);
        return set;
    }

    // Every entity of the drawing that passes the filter, which may be null.
    static SelectionSet All(const resbuf* filter)
    {
        sds_name name;
        return sds_ssget("X", nullptr, nullptr, filter, name) == RTNORM ? SelectionSet(name) : SelectionSet();
    }

    static std::optional<SelectionSet> OfGroup(const sds_name& group)
    {
        sds_name name;
        return sds_getSSFromGroup(name, group) ? std::optional(SelectionSet(name)) : std::nullopt;
    }

    const sds_name& Name() const { return m_name; }

    bool Add(const sds_name& entity) { return sds_ssadd(&entity, &m_name, m_name) == RTNORM; }
    bool Remove(const sds_name& entity) { return sds_ssdel(entity, m_name) == RTNORM; }
    bool Contains(const sds_name& entity) const { return sds_ssmemb(entity, m_name) == RTNORM; }
    bool IsEmpty() const { return Length() == 0; }

    long Length() const
    {
        long length = 0;
        sds_sslength(m_name, length);
        return length;
    }

    // A snapshot, so the set may change while it is walked.
    std::vector<sds_name> Members() const
    {
        std::vector<sds_name> members;
        for (sds_name member; sds_ssname(m_name, std::ssize(members), member) == RTNORM;)
            members.push_back(member);
        return members;
    }

private:
    sds_name m_name;
};
