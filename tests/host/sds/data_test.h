// Short ways to make and read entities through the programming interface.
#pragma once

#include "hostlib/owners.h"
#include "tests/support/host_test.h"

// The first argument is the entity type, as RTDXF0 is put before it. The status is returned as it
// is, because ENDBLK succeeds with RTKWORD.
template <class... Args>
int Make(const Args&... args)
{
    return sds_entmake(ResbufList(sds_buildlist(RTDXF0, args...)).get());
}

// A refusal fails the test but does not stop it, so the caller goes on with whatever name it has.
template <class... Args>
sds_name Made(const Args&... args)
{
    sds_name name;
    EXPECT_EQ(sds_entmakex(ResbufList(sds_buildlist(RTDXF0, args...)).get(), name), RTNORM);
    return name;
}

// Passes nothing but the name and the given groups, so a test can see what the host keeps of the
// rest.
template <class... Args>
int Modify(const sds_name& object, const Args&... args)
{
    return sds_entmod(ResbufList(sds_buildlist(-1, object, args...)).get());
}

// An object's list. Asking for a group that it lacks throws.
class List {
public:
    // Takes the list over and frees it with the object.
    explicit List(resbuf* list) : m_list(list) {}
    explicit List(const sds_name& object) : m_list(sds_entgetII(object)) {}

    resbuf* Get() const { return m_list.get(); }
    // The first group with this code, as a reference into the list. It can be written through, and
    // it must not outlive the List.
    sds_value& operator[](int code) const { return *All(code).at(0); }
    std::string Text(int code) const { return (*this)[code].rstring; }

    std::vector<sds_value*> All(int code) const
    {
        std::vector<sds_value*> values;
        for (resbuf* node = Get(); node; node = node->rbnext) {
            if (node->restype == code)
                values.push_back(&node->resval);
        }
        return values;
    }

private:
    ResbufList m_list;
};
