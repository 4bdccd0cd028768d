#include "modulekit/config_records.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_list.h"
#include "modulekit/entities.h"

#include <cmath>

namespace {

constexpr const char* kScaleRecord = "TZCONFIG";
constexpr const char* kScaleKey = "DRAWSCALE";
constexpr const char* kNoRecordMessage = "创建xrecord失败!";
constexpr int kPairText = 300;

sds_name NamedObjects()
{
    sds_name dictionary;
    sds_namedobjdict(dictionary);
    return dictionary;
}

ResbufList FindEntry(const sds_name& dictionary, const CString& key)
{
    return ResbufList(sds_dictsearch(dictionary, key));
}

ResbufList FindRecord(const CString& dictionary, const CString& record)
{
    return FindEntry(NameOf(FindEntry(NamedObjects(), dictionary).get(), dxf::kEntityName), record);
}

bool StartsPair(const resbuf* node)
{
    return node->restype == kPairText && node->rbnext && node->rbnext->restype == kPairText;
}

resbuf* FindScaleValue(resbuf* record)
{
    for (resbuf* node = record; node; node = node->rbnext) {
        if (StartsPair(node) && EqualsNoCase(node->resval.rstring, kScaleKey))
            return node->rbnext;
    }
    return nullptr;
}

ResbufList BuildPairs(const SettingsMap& pairs)
{
    resbuf* list = nullptr;
    for (const auto& [key, value] : pairs)
        AppendResbuf(list, sds_buildlist(kPairText, key, kPairText, value));
    return ResbufList(list);
}

bool StoreRecord(const SettingsMap& pairs, const CString& name, const CString& dictionaryName,
                 const char* failureMessage)
{
    sds_name dictionary;
    if (EnsureConfigDict(dictionaryName, dictionary) != RTNORM)
        return false;
    sds_name record;
    if (MakeConfigXRecord(record, BuildPairs(pairs)) != RTNORM) {
        sds_prompt(failureMessage);
        return false;
    }
    if (FindEntry(dictionary, name))
        sds_dictdel(dictionary, name);
    return AddToConfigDict(dictionary, record, name) == RTNORM;
}

int Reported(int status, const char* failureMessage)
{
    if (status != RTNORM)
        sds_prompt(failureMessage);
    return status;
}

} // namespace

double ReadDrawScale()
{
    // A missing record is not made here, so that asking for the scale leaves the drawing unchanged.
    const ResbufList record = FindRecord(kConfigDictionary, kScaleRecord);
    const resbuf* value = FindScaleValue(record.get());
    const double scale = value ? LeadingReal(value->resval.rstring) : 0.0;
    return scale > 0.0 && std::isfinite(scale) ? scale : 1.0;
}

bool IsStorableDrawScale(double scale)
{
    return std::isfinite(scale) && LeadingReal(Format("%f", scale)) > 0.0;
}

int WriteDrawScale(double scale)
{
    if (!IsStorableDrawScale(scale))
        return 0;
    const CString text = Format("%f", scale);
    ResbufList record = FindRecord(kConfigDictionary, kScaleRecord);
    if (!record)
        return StoreRecord({{kScaleKey, text}}, kScaleRecord, kConfigDictionary, "记录draw scale 失败!");
    if (resbuf* value = FindScaleValue(record.get()))
        return SetNodeText(*value, text) && sds_entmod(record.get()) == RTNORM;
    // Another program's record: the pair comes after what it holds, which stays as it is.
    if (!HasType(record.get(), "XRECORD"))
        return 0;
    // A key that ends the record would be read with the new key as its value, so it gets only the value.
    const resbuf* last = record.get();
    while (last->rbnext)
        last = last->rbnext;
    const bool endsInKey =
        last->restype == kPairText && last->resval.rstring && EqualsNoCase(last->resval.rstring, kScaleKey);
    AppendResbuf(record,
                 endsInKey ? sds_buildlist(kPairText, text) : BuildPairs({{kScaleKey, text}}).release());
    return sds_entmod(record.get()) == RTNORM;
}

int ReadXRecordPairs(SettingsMap& pairs, const CString& record, const CString& dictionary)
{
    const ResbufList data = FindRecord(dictionary, record);
    if (!data)
        return RTERROR;
    if (!HasType(data.get(), "XRECORD"))
        return RTNORM;
    for (const resbuf* node = data.get(); node; node = node->rbnext) {
        if (StartsPair(node)) {
            const char* key = node->resval.rstring;
            node = node->rbnext;
            pairs[key] = node->resval.rstring;
        }
    }
    return RTNORM;
}

void WriteXRecordPairs(const SettingsMap& pairs, const CString& record, const CString& dictionary)
{
    if (!pairs.empty())
        StoreRecord(pairs, record, dictionary, kNoRecordMessage);
}

int EnsureConfigDict(const CString& name, sds_name& dictionary)
{
    if (const ResbufList entry = FindEntry(NamedObjects(), name)) {
        dictionary = NameOf(entry.get(), dxf::kEntityName);
        return Reported(HasType(entry.get(), "DICTIONARY") ? RTNORM : RTERROR,
                        "\nTEST_DICT entry exists,  but is not a dictionary!");
    }
    dictionary = MakeEntity(RTDXF0, "DICTIONARY", dxf::kSubclass, "AcDbDictionary");
    if (!dictionary)
        return Reported(RTERROR, "创建dictnory失败");
    return Reported(sds_dictadd(NamedObjects(), name, dictionary), "添加dictnory失败");
}

int MakeConfigXRecord(sds_name& record, ResbufList data)
{
    resbuf* head = sds_buildlist(RTDXF0, "XRECORD", dxf::kSubclass, "AcDbXrecord");
    if (!head)
        return RTERROR;
    const ResbufList list(head);
    AppendResbuf(head, data.release());
    return Reported(sds_entmakex(list.get(), record), "创建扩展xrec失败");
}

int AddToConfigDict(const sds_name& dictionary, const sds_name& record, const CString& name)
{
    return Reported(sds_dictadd(dictionary, name, record), "添加扩展xrec到dictionary失败");
}
