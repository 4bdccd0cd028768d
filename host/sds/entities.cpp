// Reading, modifying, erasing and walking entities.
#include "host/display/regeneration.h"
#include "host/drawing/layout.h"
#include "host/sds/entity_list.h"
#include "host/sds/names.h"
#include "host/sds/resbuf_chain.h"
#include "host/sds/status.h"

using namespace host;

namespace {

// The first name in the list decides; later ones are not looked at, even if the first leads to no
// object.
const Object* ObjectOfList(const resbuf* list)
{
    for (const resbuf* node = list; node; node = node->rbnext) {
        if (node->restype == kOwnName)
            return ObjectNamed(node->resval.rlname);
    }
    return nullptr;
}

// What `stored` becomes when a list says `changes` about it.
Record Merged(const Record& stored, const resbuf* changes)
{
    // A list without group 0 is taken to be of the stored type, so leaving the type out is no
    // change of type.
    Record given = RecordOf(changes, stored.type);
    if (!given.TypeName().empty() && given.TypeName() != stored.TypeName())
        throw DrawingError("不能改变对象的类型。");
    // Groups ahead of the first application name would belong to no application, and the loop
    // below would drop them.
    if (!given.xdata.empty() && given.xdata.front().code != code::kApplication)
        throw DrawingError("扩展数据必须以应用程序名开头。");

    // This completes the given groups from the stored ones, so it comes before they are moved into
    // the result.
    KeepUnmentionedGroups(given, stored);
    Record merged = stored;
    merged.groups = std::move(given.groups);
    // Extended data is replaced one application at a time: if ACME and BETA are stored and the
    // list names ACME, the data of BETA stays.
    for (const Group& group : given.xdata) {
        if (group.code == code::kApplication)
            merged.SetXData(group.value.Text(), given.XData(group.value.Text()));
    }
    return merged;
}

// The name stands both in the block's record and in its BLOCK, so both are changed. The record
// comes first, because the second call moves the header away.
void ModifyBlock(Database& drawing, const Object& block, const resbuf* list)
{
    Record header = Merged(block.BlockBegin(), list);
    drawing.Modify(block, code::kName, header.Name());
    drawing.Modify(block.BlockBegin(), std::move(header));
}

// Visits an entity, then its parts, then the entity after it: INSERT, its ATTRIBs, the next LINE.
// A block's record leads to its first entity. From an erased entity, or a part of one, the walk
// goes on behind that entity, so a caller may erase while walking.
const Object* NextEntity(const Object& entity)
{
    if (entity.type == Type::BlockRecord)
        return entity.IsErased() ? nullptr : entity.FirstChild();
    if (!IsEntity(entity.type))
        return nullptr;
    const Object& main = entity.MainEntity();
    const Object* part = main.IsErased()    ? nullptr
                         : &main == &entity ? main.FirstChild()
                                            : entity.NextSibling();
    return part ? part : main.NextSibling();
}

} // namespace

resbuf* sds_entgetII(const sds_name& entity)
{
    // With no application patterns, the list carries no extended data.
    return sds_entgetxII(entity, nullptr);
}

resbuf* sds_entgetxII(const sds_name& entity, const resbuf* applications)
{
    const Object* object = ObjectNamed(entity);
    return object ? ListOf(CurrentDrawing(), *object, applications) : nullptr;
}

int sds_entmod(const resbuf* list)
{
    const Object* object = ObjectOfList(list);
    if (!object)
        return RTERROR;
    return StatusOf(TryChange([&](Database& drawing) {
        // A block is edited through its BLOCK, and nothing is regenerated for it here.
        if (object->type == Type::BlockRecord)
            return ModifyBlock(drawing, *object, list);
        drawing.Modify(*object, Merged(*object, list));
        Regenerate(drawing, *object);
    }));
}

// Deletes the object, or brings it back if it is already erased. Parts are refused, and so is
// anything whose owner is erased. The comparison with Type::Table relies on the order of the
// enumerators, so moving one changes what can be deleted.
int sds_entdel(const sds_name& entity)
{
    const Object* object = ObjectNamedEvenErased(entity);
    if (!object || !(IsMainEntity(object->type) || object->type > Type::Table) ||
        (object->Owner() && object->Owner()->IsErased()))
        return RTERROR;
    return StatusOf(TryChange(
        [&](Database& drawing) { object->IsErased() ? drawing.Unerase(*object) : drawing.Erase(*object); }));
}

int sds_entlast(sds_name& last)
{
    return GiveName(CurrentDrawing().ModelSpace().LastChild(), last);
}

int sds_entnext(const sds_name* entity, sds_name& next)
{
    // Without a starting entity the walk begins at the record of model space, whose next entity is
    // its first child.
    const Object* from = entity ? ObjectNamedEvenErased(*entity) : &CurrentDrawing().ModelSpace();
    return GiveName(from ? NextEntity(*from) : nullptr, next);
}

// The handle of an erased entity is refused: a caller who goes on to delete it would bring it back.
int sds_handent(const std::string& handle, sds_name& entity)
{
    return GiveName(CurrentDrawing().Find(ParseHandle(handle)), entity);
}
