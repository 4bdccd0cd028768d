// The checked and journalled changes of a database's objects.
#include "host/drawing/blocks.h"
#include "host/drawing/checks.h"
#include "host/drawing/journal.h"
#include "host/drawing/layout.h"
#include "host/drawing/standard_content.h"
#include "host/drawing/variables.h"
#include "platform/system/text.h"

#include <algorithm>

namespace host {
namespace {

void Require(bool condition, const char* reason)
{
    // A failed condition leaves as a DrawingError. Callers test ahead of their first write, or
    // inside a Transaction that takes earlier writes back.
    if (!condition)
        throw DrawingError(reason);
}

[[noreturn]] void RefuseTakenName(std::string_view name)
{
    // The copy gives %s the terminating null that a string_view does not promise.
    throw DrawingError(Format("名称“%s”已被使用。", std::string(name).c_str()));
}

// An empty name asks for the default.
void DropEmptyNames(Record& record)
{
    for (const SymbolUse& use : SymbolUsesOf(record.type)) {
        if (record.Text(use.code).empty())
            record.Remove(use.code);
    }
}

// Other programs know only these widths, in hundredths of a millimetre.
void RoundLineweight(Record& record)
{
    constexpr int kWidths[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                               53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    // Types without a lineweight count as 0 here and so pass through untouched, as do zero and
    // negative values.
    const int width = IsEntity(record.type) || record.type == Type::Layer ? record.Int(code::kLineweight) : 0;
    // The nearest width wins: 27 becomes 25, and 300 becomes 211. On a tie the first in the list
    // is kept, so 11, as far from 9 as from 13, becomes 9.
    if (width > 0)
        record.Set(code::kLineweight,
                   std::ranges::min(kWidths, {}, [=](int w) { return std::abs(w - width); }));
}

// The check comes last, so it judges the record as it will be stored. A copy is passed as its own
// earlier state, in the place where Modify passes the object as it stands.
void Prepare(const Database& drawing, Record& record, const Object* owner, Origin origin)
{
    DropEmptyNames(record);
    RoundLineweight(record);
    Conform(record);
    CheckRecord(drawing, record, owner, origin == Origin::Copy ? &record : nullptr);
}

// Fills in what a new DIMSTYLE does not give.
void CompleteDimStyle(const Database& drawing, Record& style)
{
    constexpr int kTextStylePointer = 340;
    for (const VariableInfo& variable : AllVariables()) {
        const int code = variable.dimStyleCode;
        // Only gaps are filled: a code that the record gives stays, and variables whose group
        // holds a name are passed over.
        if (code != 0 && sds_kindof(code) != sds_kind::name && !style.Has(code))
            style.Set(code, variable.initial);
    }
    // The pointer may be absent or lead to nothing in this drawing. The fallback is used without a
    // null check, so the text style Standard must exist by then.
    if (!drawing.Find(style.Pointer(kTextStylePointer)))
        style.Set(kTextStylePointer, drawing.Find(Type::Style, "Standard")->GetHandle());
}

bool HasSameCodes(const Record& a, const Record& b)
{
    // Order and number of the groups count, their values do not: a radius changed from 5 to 7
    // still compares equal, an added group does not.
    return std::ranges::equal(a.groups, b.groups, [](const Group& x, const Group& y) {
        return x.code == y.code && x.flat == y.flat;
    });
}

// The variable that names the current record of a table.
std::span<const std::string_view> VariablesNaming(Type table)
{
    // The map is static, so the span that is returned stays valid after the call. A table without
    // such a variable gives an empty span.
    static const std::unordered_map<Type, std::vector<std::string_view>> byTable{
        {Type::Layer, {"CLAYER"}},
        {Type::Linetype, {"CELTYPE"}},
        {Type::Style, {"TEXTSTYLE", "DIMTXSTY"}},
        {Type::DimStyle, {"DIMSTYLE"}},
        {Type::BlockRecord, {"DIMLDRBLK", "DIMBLK", "DIMBLK1", "DIMBLK2"}},
    };
    const auto found = byTable.find(table);
    return found == byTable.end() ? std::span<const std::string_view>{} : found->second;
}

} // namespace

const Object& Database::AddEntity(Entity entity, const Object* block)
{
    const Object& owner = block ? *block : ModelSpace();
    Record& record = entity.record;
    Require(IsMainEntity(record.type), "该类记录不是独立的实体。");
    Require(owner.type == Type::BlockRecord && !owner.IsErased(), "只有块才能包含实体。");
    // The space follows from the owner, not from the caller: an entity that says 1 but goes into
    // model space gets 0. Outside paper space a record without the group is left without it.
    if (const bool onPaper = IsLayoutBlock(owner) && &owner != m_modelSpace;
        onPaper || record.Has(code::kPaperSpace))
        record.Set(code::kPaperSpace, onPaper);
    if (record.type == Type::Insert)
        record.Set(code::kPartsFollow, !entity.parts.empty());
    // This runs after the two flags are set and before the transaction, so a refusal of the main
    // record has nothing to take back.
    Prepare(*this, record, &owner, entity.origin);

    // A part may still be refused after the main entity and a missing layer were made; the
    // transaction then removes them all.
    Transaction transaction(*this);
    const Object& made = Make(std::move(record), &owner);
    for (Record& part : entity.parts)
        MakePart(made, std::move(part), entity.origin);
    // A POLYLINE is closed by a SEQEND even without vertices, an INSERT only when it has
    // attributes.
    if (made.type == Type::Polyline || !entity.parts.empty())
        MakeSeqEnd(made);
    transaction.Commit();
    return made;
}

const Object& Database::AddEntity(Record entity, const Object* block)
{
    return AddEntity(Entity(std::move(entity)), block);
}

const Object& Database::AddPart(const Object& entity, Record part)
{
    Transaction transaction(*this);
    // The SEQEND has to stay the last child, so the present one is erased and a new one is made
    // behind the part. An INSERT without attributes has none to erase.
    if (const Object* seqEnd = entity.LastChild())
        Erase(*seqEnd);
    const Object& made = MakePart(entity, std::move(part), Origin::New);
    MakeSeqEnd(entity);
    // Rewrite is used because Modify would put the old value of this flag back.
    Rewrite(Writable(entity), Record(entity).Set(code::kPartsFollow, 1));
    transaction.Commit();
    return made;
}

const Object& Database::AddTableRecord(Record record, Origin origin)
{
    Require(IsTableRecord(record.type), "该类记录不属于任何符号表。");
    // A copy may keep a name that no new record could have, but a name that is taken is refused
    // for both.
    if (origin == Origin::New)
        CheckSymbolName(record.type, record.Name());
    if (Find(record.type, record.Name()))
        RefuseTakenName(record.Name());
    // The gaps are filled before Prepare, so that the values filled in are conformed and checked
    // like the given ones.
    if (record.type == Type::DimStyle)
        CompleteDimStyle(*this, record);
    const Object& table = Table(record.type);
    Prepare(*this, record, &table, origin);

    Object& made = Make(std::move(record), &table);
    if (made.type == Type::BlockRecord)
        MakeBlockEnds(made);
    return made;
}

const Object& Database::AddObject(Record record, const Object* owner, Origin origin)
{
    // This leans on the order of the Type enumeration: the kinds from Table on are accepted here,
    // while AddEntry wants one beyond Table.
    Require(record.type >= Type::Table && !record.TypeName().empty(), "该类记录不是对象。");
    Prepare(*this, record, owner, origin);
    return Make(std::move(record), owner);
}

void Database::AddEntry(const Object& dictionary, std::string_view key, const Object& object)
{
    Require(dictionary.type == Type::Dictionary && !dictionary.IsErased(), "该对象不是词典。");
    Require(!key.empty(), "词典条目必须有名称。");
    Require(object.type > Type::Table && !object.Owner() && !object.IsErased() && &object != m_namedObjects,
            "只有尚无所有者的对象才能加入词典。");
    // The walk starts at the dictionary itself and climbs its owners. If A holds B, putting A into
    // B is refused, as B's owner is A; such a ring would make every climb to the topmost owner
    // endless.
    for (const Object* outer = &dictionary; outer; outer = outer->Owner())
        Require(outer != &object, "词典不能包含自身。");
    if (dictionary.Child(key))
        RefuseTakenName(key);

    // The key is set first, so the object already has it when it becomes a child.
    Writable(object).GetFamily().key = key;
    Attach(Writable(object), Writable(dictionary));
    m_journal->NoteAttached(Writable(object));
}

void Database::Modify(const Object& object, Record record)
{
    Require(!object.IsErased(), "不能修改已删除的对象。");
    Require(record.TypeName() == object.TypeName(), "不能改变对象的类型。");
    DropEmptyNames(record);
    RoundLineweight(record);
    // These two follow from what the entity owns and from what owns it.
    for (const int code : {code::kPartsFollow, code::kPaperSpace}) {
        // A caller's differing value is overwritten with the object's own.
        if (IsEntity(record.type) && record.type != Type::OtherEntity && record.Get(code) != object.Get(code))
            record.Set(code, object.Int(code));
    }
    // While only values change, an object from a file keeps the very form that it came in.
    if (!HasSameCodes(record, object) || &LayoutOf(record) != &LayoutOf(object))
        Conform(record);
    // Equal content ends here, before anything is journalled, so it leaves nothing to undo.
    if (record == object)
        return;
    CheckRecord(*this, record, object.Owner(), &object);
    // This must be a copy: the swap below replaces the name in the object, and RenameUses still
    // needs the old one.
    const std::string oldName = object.Name();
    // The comparison is exact, so a mere change of case, such as Walls to WALLS, is a renaming too
    // and reaches all uses. A BLOCK is included so that CheckRename can refuse it.
    const bool renamed =
        (IsTableRecord(object.type) || object.type == Type::Block) && record.Name() != oldName;
    if (renamed)
        CheckRename(object, record);

    Transaction transaction(*this);
    MakeMissingSymbols(record);
    // The swap leaves the former content in the record, and that is what the journal receives for
    // undo.
    SwapContent(Writable(object), record);
    m_journal->NoteModified(Writable(object), std::move(record));
    // This has to follow the swap, since RenameUses reads the new name from the object.
    if (renamed)
        RenameUses(object, oldName);
    transaction.Commit();
}

void Database::Modify(const Object& object, int code, Value value)
{
    // The whole record is copied and sent through the other overload, so a change of one group
    // meets the same checks.
    Record record = object;
    record.Set(code, std::move(value));
    Modify(object, std::move(record));
}

void Database::Erase(const Object& object)
{
    if (object.m_erased)
        return;
    // The group dictionary is known by its key and its place together; an entry with the same key
    // in another dictionary can be erased.
    const bool isGroupDictionary = object.type == Type::Dictionary && object.Owner() == m_namedObjects &&
                                   EqualsNoCase(object.Key(), kGroupDictionaryKey);
    // A SEQEND is not in this list, because AddPart has to erase it.
    Require(object.type != Type::Table && object.type != Type::Block && object.type != Type::EndBlk &&
                &object != m_namedObjects && !isGroupDictionary && !IsStandardRecord(object),
            "该对象是图形所必需的，不能删除。");
    SetErased(Writable(object), true);
    m_journal->NoteErasedOrUnerased(Writable(object));
}

void Database::Unerase(const Object& object)
{
    if (!object.m_erased)
        return;
    // An object whose making was undone is beyond recall; only an erased one can return.
    Require(!object.m_unmade, "该对象已不存在。");
    // Its block may have been purged, or its name given to another, in the meantime.
    CheckRecord(*this, object, object.Owner(), &object);
    // Table records are looked up by their name, dictionary entries by their key.
    const std::string& name = IsTableRecord(object.type) ? object.Name() : object.Key();
    if (object.Owner() && object.Owner()->Child(name))
        RefuseTakenName(name);
    // The layer or an application that the object names may have been erased since, and is then
    // made anew.
    MakeMissingSymbols(object);
    SetErased(Writable(object), false);
    m_journal->NoteErasedOrUnerased(Writable(object));
}

Object& Database::Make(Record record, const Object* owner)
{
    // This may come back to Make through AddTableRecord and use up handles, so the next handle is
    // read only afterwards. If it is 100 and the layer is missing, the layer takes 100 and the
    // object a later one.
    MakeMissingSymbols(record);
    Object& object = Store(std::move(record), m_nextHandle);
    if (owner)
        Attach(object, Writable(*owner));
    m_journal->NoteMade(object);
    // Observers hear of the object only once it has its owner and is in the journal.
    Notify(object);
    return object;
}

Object& Database::MakePart(const Object& entity, Record part, Origin origin)
{
    Require(!entity.IsErased() && ((entity.type == Type::Insert && part.type == Type::Attrib) ||
                                   (entity.type == Type::Polyline && part.type == Type::Vertex)),
            "只有 INSERT 能带属性，只有 POLYLINE 能带顶点。");
    // A part lies in the same space as its entity, whatever its record says.
    part.Set(code::kPaperSpace, entity.Int(code::kPaperSpace));
    Prepare(*this, part, &entity, origin);
    return Make(std::move(part), &entity);
}

void Database::MakeSeqEnd(const Object& entity)
{
    Record seqEnd(Type::SeqEnd, {{code::kLayer, entity.Get(code::kLayer)},
                                 {code::kPaperSpace, entity.Int(code::kPaperSpace)}});
    Conform(seqEnd);
    Make(std::move(seqEnd), &entity);
}

void Database::MakeBlockEnds(Object& block)
{
    const auto make = [&](Record record) {
        Conform(record);
        return &Make(std::move(record), &block);
    };
    Object::Family& family = block.GetFamily();
    // An end that the block already has is kept, so only the lacking ones are made.
    if (!family.begin)
        family.begin = make({Type::Block, {{code::kName, block.Name()}}});
    if (!family.end)
        family.end = make(Type::EndBlk);
}

void Database::MakeMissingSymbols(const Record& record)
{
    const auto ensure = [this](Type table, const std::string& name) {
        // The record is added as a new one, so a name that is not fit for a new symbol is refused
        // rather than made.
        if (!Find(table, name))
            AddTableRecord({table, {{code::kName, name}}});
    };
    if (IsEntity(record.type))
        ensure(Type::Layer, record.Text(code::kLayer));
    for (const Group& group : record.xdata) {
        if (group.code == code::kApplication)
            ensure(Type::AppId, group.value.Text());
    }
}

// For changes that are known to be sound; the object may be erased.
void Database::Rewrite(Object& object, Record record)
{
    Conform(record);
    SwapContent(object, record);
    m_journal->NoteModified(object, std::move(record));
}

void Database::CheckRename(const Object& object, const Record& record) const
{
    Require(object.type != Type::Block, "块只能通过其符号表记录改名。");
    const Object* holder = Find(object.type, record.Name());
    // The name finds the object itself when only its case differs. That is allowed even for a
    // standard record, which may not be renamed otherwise.
    if (holder == &object)
        return;
    Require(!IsStandardRecord(object) && object.type != Type::AppId, "该记录不能改名。");
    CheckSymbolName(object.type, record.Name());
    if (holder)
        RefuseTakenName(record.Name());
}

void Database::RenameUses(const Object& record, const std::string& oldName)
{
    const std::string& name = record.Name();
    // Erased objects too, for they may come back.
    for (Object& user : m_objects) {
        // Rewrite adds no object, which this walk depends on, because growing a deque invalidates
        // its iterators. The record is copied afresh for each use, so a second use in one object
        // keeps the change of the first.
        for (const SymbolUse& use : SymbolUsesOf(user.type)) {
            if (use.table == record.type && !user.m_unmade && EqualsNoCase(user.Text(use.code), oldName))
                Rewrite(user, Record(user).Set(use.code, name));
        }
    }
    // The BLOCK repeats the name of its record and may not be renamed directly, so it is brought
    // into line here.
    if (record.type == Type::BlockRecord)
        Rewrite(Writable(record.BlockBegin()), Record(record.BlockBegin()).Set(code::kName, name));
    // The record already bears the new name, so the variable is given one that exists. Renaming
    // the current layer thus changes CLAYER as well.
    for (const std::string_view variable : VariablesNaming(record.type)) {
        if (EqualsNoCase(Variable(variable).Text(), oldName))
            SetVariable(variable, name);
    }
}

} // namespace host
