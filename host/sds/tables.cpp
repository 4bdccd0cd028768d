// Symbol tables, dictionaries and system variables.
#include "host/drawing/variables.h"
#include "host/sds/entity_list.h"
#include "host/sds/resbuf_chain.h"
#include "host/sds/status.h"

using namespace host;

namespace {

// The block table is asked for as a block but holds BlockRecord objects, hence the exchange. A
// name that stands for no table ends as a type that IsTableRecord refuses, and gives null.
const Object* FindTableRecord(const std::string& table, const std::string& name)
{
    const Type named = TypeNamed(table, Type::OtherObject);
    const Type type = named == Type::Block ? Type::BlockRecord : named;
    return IsTableRecord(type) ? CurrentDrawing().Find(type, name) : nullptr;
}

const Object* DictionaryNamed(const sds_name& name)
{
    const Object* object = ObjectNamed(name);
    return object && object->type == Type::Dictionary ? object : nullptr;
}

const Object* FindEntry(const sds_name& dictionary, const std::string& key)
{
    const Object* owner = DictionaryNamed(dictionary);
    return owner ? owner->Child(key) : nullptr;
}

resbuf* ListOrNull(const Object* object)
{
    return object ? ListOf(CurrentDrawing(), *object) : nullptr;
}

// Whatever is no string, point or real counts as a short, so an empty value must be sorted out
// beforehand, as sds_getvar does.
short ResultTypeOf(const Value& value)
{
    if (value.Holds<std::string>())
        return RTSTR;
    if (value.Holds<Vec3>())
        return RT3DPOINT;
    return value.Holds<double>() ? RTREAL : RTSHORT;
}

} // namespace

resbuf* sds_tblsearch(const std::string& table, const std::string& name)
{
    return ListOrNull(FindTableRecord(table, name));
}

int sds_tblobjname(const std::string& table, const std::string& name, sds_name& record)
{
    return GiveName(FindTableRecord(table, name), record);
}

int sds_regapp(const std::string& application)
{
    // An application that is already registered counts as success, so a module may register on
    // each start without checking first.
    return StatusOf(TryChange([&](Database& drawing) {
        if (!drawing.Find(Type::AppId, application))
            drawing.AddTableRecord({Type::AppId, {{code::kName, application}}});
    }));
}

int sds_namedobjdict(sds_name& dictionary)
{
    return GiveName(&CurrentDrawing().NamedObjects(), dictionary);
}

resbuf* sds_dictsearch(const sds_name& dictionary, const std::string& key)
{
    return ListOrNull(FindEntry(dictionary, key));
}

resbuf* sds_dictnext(const sds_name& dictionary, bool rewind)
{
    // One walk at a time: asking about another dictionary starts anew.
    static sds_name lastGiven;
    const Object* owner = DictionaryNamed(dictionary);
    if (!owner)
        return nullptr;
    // The last entry is looked up even when erased, so that erasing it between two calls does not
    // by itself send the walk back to the beginning.
    const Object* last = rewind ? nullptr : ObjectNamedEvenErased(lastGiven);
    // The walk goes on only if the last entry belongs to this dictionary. After a change of
    // dictionary, or a rewind, it begins at the first child.
    const Object* entry = last && last->Owner() == owner ? last->NextSibling() : owner->FirstChild();
    // At the end there is no entry and lastGiven stays as it is. A further call therefore gives
    // null again instead of starting over.
    GiveName(entry, lastGiven);
    return ListOrNull(entry);
}

int sds_dictadd(const sds_name& dictionary, const std::string& key, const sds_name& object)
{
    const Object* owner = DictionaryNamed(dictionary);
    const Object* entry = ObjectNamed(object);
    // Both names must be those of unerased objects, or no transaction is begun.
    return StatusOf(owner && entry &&
                    TryChange([&](Database& drawing) { drawing.AddEntry(*owner, key, *entry); }));
}

// Erases the entry's object itself, not just its place in the dictionary.
int sds_dictdel(const sds_name& dictionary, const std::string& key)
{
    const Object* entry = FindEntry(dictionary, key);
    return StatusOf(entry && TryChange([&](Database& drawing) { drawing.Erase(*entry); }));
}

int sds_getvar(const std::string& name, resbuf& value)
{
    const Value& current = CurrentDrawing().Variable(name);
    if (current.IsEmpty())
        return RTERROR;
    // The type has to come first, because SetValue chooses the union member by it. A string
    // variable arrives as a copy that belongs to `value`.
    value.restype = ResultTypeOf(current);
    SetValue(value, current);
    return RTNORM;
}

// An unknown or read-only variable is refused before the value is even read. A value that the
// drawing rejects with a DrawingError also ends as RTERROR.
int sds_setvar(const std::string& name, const resbuf& value)
{
    const VariableInfo* variable = FindVariable(name);
    return StatusOf(variable && !variable->readOnly &&
                    TryChange([&](Database& drawing) { drawing.SetVariable(name, ValueOf(value)); }));
}
