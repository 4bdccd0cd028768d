#include "hostlib/resbuf_access.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_list.h"

#include <cstring>

namespace {

struct CodeClass {
    int first;
    int last;
    int resType;
};

constexpr CodeClass kCodeClasses[] = {
    {0, 9, RTSTR},     {10, 19, RT3DPOINT}, {20, 49, RTREAL},    {50, 59, RTANG},       {60, 79, RTSHORT},
    {105, 105, RTSTR}, {140, 147, RTREAL},  {170, 179, RTSHORT}, {210, 239, RT3DPOINT}, {270, 289, RTSHORT},
    {340, 369, RTSTR}, {370, 379, RTSHORT}, {999, 999, RTSTR},   {-2, -1, RTENAME},     {-3, -3, RTSHORT},
};

bool HoldsString(const resbuf* node)
{
    return node && sds_kindof(node->restype) == sds_kind::string;
}

template <class Member, class Out>
bool Read(const resbuf* node, Member sds_value::*member, Out& out)
{
    if (node)
        out = node->resval.*member;
    return node != nullptr;
}

template <class Member, class Value>
bool Store(resbuf* node, Member sds_value::*member, const Value& value)
{
    if (node)
        node->resval.*member = static_cast<Member>(value);
    return node != nullptr;
}

bool ReadString(const resbuf* node, CString& out)
{
    if (!HoldsString(node))
        return false;
    out = node->resval.rstring ? node->resval.rstring : "";
    return true;
}

// Grows the block, which may be null, to hold the text. Null when there is no memory; the block then stays.
char* StoreInBlock(char* block, const CString& text)
{
    auto* grown = static_cast<char*>(sds_realloc(block, text.size() + 1));
    if (grown)
        std::memcpy(grown, text.c_str(), text.size() + 1);
    return grown;
}

bool StoreString(resbuf& node, const CString& text)
{
    char* stored = StoreInBlock(node.resval.rstring, text);
    if (stored)
        node.resval.rstring = stored;
    return stored != nullptr;
}

template <class Getter, class Out>
void ReadEntity(Getter get, short code, const sds_name& entity, Out& out)
{
    get(ResbufList(sds_entgetII(entity)).get(), code, out);
}

template <class Setter, class Value>
void ModifyEntity(Setter set, short code, const sds_name& entity, const Value& value)
{
    if (const ResbufList list{sds_entgetII(entity)}) {
        set(list.get(), code, value);
        sds_entmod(list.get());
    }
}

template <class Node>
Node* FindTyped(Node* list, int code, int resType)
{
    Node* node = FindDxfGroup(list, code);
    return IsResType(node, resType) ? node : nullptr;
}

int Status(bool done)
{
    return done ? RTNORM : RTERROR;
}

int Commit(const resbuf* list, bool stored)
{
    return Status(stored && sds_entmod(list) == RTNORM);
}

} // namespace

int GroupCodeToResType(int code)
{
    if (code >= 1000 && code < 5000 && code != dxf::kXBinary)
        code %= 1000;
    for (const auto& [first, last, resType] : kCodeClasses) {
        if (first <= code && code <= last)
            return resType;
    }
    return RTNONE;
}

bool IsResType(const resbuf* node, int resType)
{
    return node && GroupCodeToResType(node->restype) == resType;
}

char* SdsStrDup(const CString& text)
{
    return StoreInBlock(nullptr, text);
}

bool GetStringByCode(const resbuf* list, short code, CString& out)
{
    return ReadString(FindResbufByCode(list, code), out);
}

int SetStringByCode(resbuf* list, short code, const CString& value)
{
    resbuf* node = FindResbufByCode(list, code);
    if (!HoldsString(node))
        return 0;
    if (StoreString(*node, value))
        return 1;
    sds_prompt("Insufficient memory available!,Memory alloc error");
    return RTERROR;
}

bool GetPointByCode(const resbuf* list, short code, sds_point& out)
{
    return Read(FindResbufByCode(list, code), &sds_value::rpoint, out);
}

bool SetPointByCode(resbuf* list, short code, const sds_point& value)
{
    return Store(FindResbufByCode(list, code), &sds_value::rpoint, value);
}

bool GetRealByCode(const resbuf* list, short code, double& out)
{
    return Read(FindResbufByCode(list, code), &sds_value::rreal, out);
}

bool SetRealByCode(resbuf* list, short code, double value)
{
    return Store(FindResbufByCode(list, code), &sds_value::rreal, value);
}

bool GetShortByCode(const resbuf* list, short code, int& out)
{
    return Read(FindResbufByCode(list, code), &sds_value::rint, out);
}

bool SetShortByCode(resbuf* list, short code, short value)
{
    return Store(FindResbufByCode(list, code), &sds_value::rint, value);
}

bool GetLongByCode(const resbuf* list, short code, long& out)
{
    return Read(FindResbufByCode(list, code), &sds_value::rlong, out);
}

bool SetLongByCode(resbuf* list, short code, long value)
{
    return Store(FindResbufByCode(list, code), &sds_value::rlong, value);
}

void GetEntStringByCode(short code, const sds_name& entity, CString& out)
{
    ReadEntity(GetStringByCode, code, entity, out);
}

void SetEntStringByCode(short code, const sds_name& entity, const CString& value)
{
    ModifyEntity(SetStringByCode, code, entity, value);
}

void GetEntPointByCode(short code, const sds_name& entity, sds_point& out)
{
    ReadEntity(GetPointByCode, code, entity, out);
}

void SetEntPointByCode(short code, const sds_name& entity, const sds_point& value)
{
    ModifyEntity(SetPointByCode, code, entity, value);
}

void GetEntRealByCode(short code, const sds_name& entity, double& out)
{
    ReadEntity(GetRealByCode, code, entity, out);
}

void SetEntRealByCode(short code, const sds_name& entity, double value)
{
    ModifyEntity(SetRealByCode, code, entity, value);
}

void GetEntShortByCode(short code, const sds_name& entity, int& out)
{
    ReadEntity(GetShortByCode, code, entity, out);
}

void SetEntShortByCode(short code, const sds_name& entity, short value)
{
    ModifyEntity(SetShortByCode, code, entity, value);
}

void GetEntLongByCode(short code, const sds_name& entity, long& out)
{
    ReadEntity(GetLongByCode, code, entity, out);
}

void SetEntLongByCode(short code, const sds_name& entity, long value)
{
    ModifyEntity(SetLongByCode, code, entity, value);
}

int GetTypedAngle(double& out, const resbuf* list, int code)
{
    return Status(Read(FindTyped(list, code, RTANG), &sds_value::rreal, out));
}

int SetTypedAngle(resbuf* list, double value, int code)
{
    return Commit(list, Store(FindTyped(list, code, RTANG), &sds_value::rreal, value));
}

int GetTypedEname(sds_name& out, const resbuf* list, int code)
{
    return Status(Read(FindTyped(list, code, RTENAME), &sds_value::rlname, out));
}

int SetTypedEname(resbuf* list, const sds_name& value, int code)
{
    return Commit(list, Store(FindTyped(list, code, RTENAME), &sds_value::rlname, value));
}

int GetTyped3DPoint(sds_point& out, const resbuf* list, int code)
{
    return Status(Read(FindTyped(list, code, RT3DPOINT), &sds_value::rpoint, out));
}

int SetTyped3DPoint(resbuf* list, const sds_point& value, int code)
{
    return Commit(list, Store(FindTyped(list, code, RT3DPOINT), &sds_value::rpoint, value));
}

int GetTypedReal(double& out, const resbuf* list, int code)
{
    return Status(Read(FindTyped(list, code, RTREAL), &sds_value::rreal, out));
}

int SetTypedReal(resbuf* list, double value, int code)
{
    return Commit(list, Store(FindTyped(list, code, RTREAL), &sds_value::rreal, value));
}

// The class RTSHORT takes in the 32-bit kXLong, of which neither half may be lost or left behind.
int GetTypedShort(int& out, const resbuf* list, int code)
{
    const resbuf* node = FindTyped(list, code, RTSHORT);
    return Status(code == dxf::kXLong ? Read(node, &sds_value::rlong, out)
                                      : Read(node, &sds_value::rint, out));
}

int SetTypedShort(resbuf* list, short value, int code)
{
    resbuf* node = FindTyped(list, code, RTSHORT);
    return Commit(list, code == dxf::kXLong ? Store(node, &sds_value::rlong, value)
                                            : Store(node, &sds_value::rint, value));
}

int GetTypedString(CString& out, const resbuf* list, int code)
{
    return Status(ReadString(FindTyped(list, code, RTSTR), out));
}

int SetTypedString(resbuf* list, const CString& value, int code)
{
    resbuf* node = FindTyped(list, code, RTSTR);
    return Commit(list, HoldsString(node) && StoreString(*node, value));
}
