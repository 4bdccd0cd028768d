#include "modulekit/entities.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/resbuf_list.h"

namespace {

template <class Value>
Value ValueOf(const resbuf* list, int code, sds_kind kind, Value sds_value::*member, const Value& fallback)
{
    const resbuf* node = FindDxfGroup(list, code);
    return node && sds_kindof(code) == kind ? node->resval.*member : fallback;
}

} // namespace

ResbufList ReadEntity(const sds_name& entity)
{
    return ResbufList(sds_entgetII(entity));
}

ResbufList ReadEntityWithXData(const sds_name& entity, const CString& application)
{
    const ResbufList applications(sds_buildlist(RTSTR, application));
    return ResbufList(sds_entgetxII(entity, applications.get()));
}

ResbufList ReadTableRecord(const CString& table, const CString& name)
{
    return ResbufList(sds_tblsearch(table, name));
}

bool TableHasRecord(const CString& table, const CString& name)
{
    return ReadTableRecord(table, name) != nullptr;
}

bool IsCommandAnswer(const CString& name)
{
    return !Trim(name).empty() && name != "\\";
}

CString TextOf(const resbuf* list, int code)
{
    const char* text = ValueOf<char*>(list, code, sds_kind::string, &sds_value::rstring, nullptr);
    return text ? text : "";
}

sds_name NameOf(const resbuf* list, int code)
{
    return ValueOf(list, code, sds_kind::name, &sds_value::rlname, {});
}

sds_point PointOf(const resbuf* list, int code, const sds_point& fallback)
{
    return ValueOf(list, code, sds_kind::point, &sds_value::rpoint, fallback);
}

double RealOf(const resbuf* list, int code, double fallback)
{
    return ValueOf(list, code, sds_kind::real, &sds_value::rreal, fallback);
}

int ShortOf(const resbuf* list, int code, int fallback)
{
    return ValueOf(list, code, sds_kind::int16, &sds_value::rint, static_cast<short>(fallback));
}

bool HasType(const resbuf* list, std::string_view type)
{
    return EqualsNoCase(TextOf(list, dxf::kType), type);
}

const resbuf* FindNthResbuf(const resbuf* list, int code, int n)
{
    const resbuf* found = nullptr;
    for (const resbuf* node = list; node && n > 0; node = node->rbnext) {
        if (node->restype == code) {
            found = node;
            --n;
        }
    }
    return found;
}

bool SetNodeText(resbuf& node, const CString& text)
{
    char* copy = SdsStrDup(text);
    if (copy)
        sds_free(std::exchange(node.resval.rstring, copy));
    return copy != nullptr;
}

std::optional<Extents> ExtentsOf(const sds_name& entity)
{
    Extents extents;
    return sds_entextent(entity, extents.lowerLeft, extents.upperRight) == RTNORM ? std::optional(extents)
                                                                                  : std::nullopt;
}

sds_name LastEntity()
{
    sds_name last;
    return sds_entlast(last) == RTNORM ? last : sds_name{};
}

std::vector<sds_name> EntitiesAfter(const sds_name& entity)
{
    std::vector<sds_name> entities;
    for (sds_name next = entity; sds_entnext(next ? &next : nullptr, next) == RTNORM;)
        entities.push_back(next);
    return entities;
}

std::vector<sds_name> AttributesOf(const sds_name& reference)
{
    std::vector<sds_name> attributes;
    sds_name next = reference;
    while (sds_entnext(&next, next) == RTNORM && HasType(ReadEntity(next).get(), "ATTRIB"))
        attributes.push_back(next);
    return attributes;
}

std::vector<sds_name> EntitiesOfBlock(const CString& blockName)
{
    const sds_name first = NameOf(ReadTableRecord("BLOCK", blockName).get(), dxf::kFirstEntity);
    if (!first)
        return {};
    std::vector<sds_name> entities = EntitiesAfter(first);
    entities.insert(entities.begin(), first);
    return entities;
}
