#include "host/drawing/blocks.h"
#include "host/drawing/checks.h"
#include "host/drawing/file_form.h"
#include "host/drawing/layout.h"
#include "host/drawing/standard_content.h"
#include "host/drawing/variables.h"
#include "platform/system/text.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {
namespace {

// Leaves room for every handle that the drawing may still give out.
constexpr std::uint64_t kHandleLimit = std::uint64_t{1} << 62;

// R12 writes the names of the two spaces with a dollar, and some programs in upper case.
std::string CanonicalBlockName(const std::string& name)
{
    for (const std::string_view space : {kModelSpaceName, kPaperSpaceName}) {
        if (EqualsNoCase(name, space) || EqualsNoCase(name, "$" + std::string(space.substr(1))))
            return std::string(space);
    }
    return name;
}

bool IsPointer(const Group& group)
{
    return KindOfCode(group.code) == sds_kind::name;
}

// Whether the pointer may need mending: it holds a name, or a handle that may be of nothing.
bool MayBeLost(const Group& group)
{
    return group.value.Pointer() || (group.value.Holds<std::string>() && IsPointer(group));
}

// Lists of a type that the host understands, where nothing counts or pairs the pointers.
bool MayDropPointers(Type type)
{
    return type != Type::OtherEntity && type != Type::OtherObject && type != Type::XRecord &&
           type != Type::Hatch && type != Type::Dictionary;
}

// Takes out the (102 "{NAME") (102 "}") pairs that hold nothing.
void DropEmptyLists(Groups& attachments)
{
    for (auto group = attachments.begin(); group != attachments.end() && group + 1 != attachments.end();) {
        if (group->code == code::kAttachment && group[1].code == code::kAttachment &&
            group[1].value.Text() == "}")
            group = attachments.erase(group, group + 2);
        else
            ++group;
    }
}

void CheckOwnerChain(const Object& object)
{
    constexpr int kMaxOwners = 100;
    int count = 0;
    for (const Object* owner = object.Owner(); owner; owner = owner->Owner()) {
        if (++count > kMaxOwners)
            throw DrawingError(Format("对象 %s 的所有者是其自身。", ToString(object.GetHandle()).c_str()));
    }
}

} // namespace

Loader::Loader() : m_drawing(new Database(Database::Blank{})) {}

bool Loader::SetVariable(std::string_view name, const Value& value)
{
    const VariableInfo* variable = FindVariable(name);
    if (!variable || variable->scope != VariableScope::Drawing)
        return false;
    if (!value.IsFinite())
        throw DrawingError(Format("变量 %s 不是有限的数。", variable->name.data()));
    const Value& initial = variable->initial;
    if (initial.Holds<std::string>() != value.Holds<std::string>() ||
        initial.Holds<Vec3>() != value.Holds<Vec3>())
        return false;
    m_variables.emplace_back(variable->name, value);
    return true;
}

void Loader::SetHandleSeed(Handle seed)
{
    m_seed = seed;
    if (seed.value < kHandleLimit)
        m_drawing->m_nextHandle = std::max(m_drawing->m_nextHandle, seed);
}

void Loader::ExpectObjects(std::size_t count)
{
    m_drawing->m_byHandle.reserve(count);
}

void Loader::Add(Record record, Handle handle, Handle owner, std::string_view ownerName)
{
    const Type type = record.type;
    if (m_skippingBlock && type != Type::Block && type != Type::EndBlk)
        return;
    if (type == Type::Attrib || type == Type::Vertex || type == Type::SeqEnd)
        return AddPart(std::move(record), handle, owner, ownerName);
    EndSequence();
    if (IsMainEntity(type)) {
        AddEntity(std::move(record), handle, owner, ownerName);
    } else if (type == Type::Block) {
        BeginBlock(std::move(record), handle, owner, ownerName);
    } else if (type == Type::EndBlk) {
        if (m_block)
            NoteOwner(*m_block, owner, ownerName);
        EndBlock(std::move(record), handle);
    } else if (type == Type::Table) {
        AddTable(std::move(record), handle);
    } else if (IsTableRecord(type)) {
        const Object& table = TableFor(type);
        NoteOwner(table, owner, ownerName);
        if (type != Type::VPort && table.Child(record.Name()))
            m_mends.Add(Mend::RepeatedRecord);
        AddTableRecord(std::move(record), handle);
    } else {
        // Objects are linked to their owners at the end, and only by handle.
        if (!ownerName.empty())
            m_mends.Add(Mend::LostPointer);
        m_objects.emplace_back(&Keep(std::move(record), handle), owner);
    }
}

void Loader::EndSection()
{
    EndSequence();
    if (m_block || m_skippingBlock)
        m_mends.Add(Mend::MissingBlockEnd);
    m_block = nullptr;
    m_skippingBlock = false;
}

std::unique_ptr<Database> Loader::Finish()
{
    // Some writers give the last handle, not the next one. What the host adds below counts not.
    if (m_highestHandle && m_seed < m_highestHandle)
        m_mends.Add(Mend::HandleSeed);
    EndSection();
    LinkObjects();
    GiveHandles();
    MendLayoutPointers();
    m_drawing->AddStandardContent();
    DefineMissingSymbols();
    MendPointers();
    CloseBlocks();
    DropLoopingReferences();
    CheckNesting(*m_drawing);
    ApplyVariables();
    m_drawing->MarkSaved();
    m_drawing->ForgetHistory();
    return std::move(m_drawing);
}

Object& Loader::Keep(Record record, Handle handle)
{
    CheckFinite(record);
    for (const SymbolUse& use : SymbolUsesOf(record.type)) {
        if (const Value* name = record.Find(use.code); name && name->Text().empty()) {
            record.Remove(use.code);
            m_mends.Add(Mend::LostPointer);
        }
    }
    // Some programs write a null vector for "no normal".
    if (const Value* normal = record.Find(code::kNormal);
        normal && *normal == Value(Vec3{}) && IsEntity(record.type) && record.type != Type::OtherEntity)
        record.Set(code::kNormal, kZAxis);
    if (record.Has(code::kSubclass))
        Simplify(record);
    else
        Conform(record);
    record.groups.shrink_to_fit();
    Object& object = m_drawing->Store(std::move(record), handle.value < kHandleLimit ? handle : Handle{});
    if (handle && object.GetHandle() != handle)
        m_mends.Add(Mend::DuplicateHandle);
    else if (handle)
        m_highestHandle = std::max(m_highestHandle, handle);
    NotePointers(object);
    return object;
}

Object& Loader::TableFor(Type recordType)
{
    Object*& table = m_drawing->TableSlot(recordType);
    if (!table)
        table = &Keep({Type::Table, {{code::kName, NameOfType(recordType)}}}, {});
    return *table;
}

void Loader::AddTable(Record record, Handle handle)
{
    const Type recordType = TypeNamed(record.Name(), Type::OtherObject);
    if (IsTableRecord(recordType) && !m_drawing->TableSlot(recordType))
        m_drawing->TableSlot(recordType) = &Keep(std::move(record), handle);
    else if (IsTableRecord(recordType))
        m_mends.Add(Mend::RepeatedRecord);
}

// Of two records of one name the first holds. Only the tiles of a viewport share their name.
Object& Loader::AddTableRecord(Record record, Handle handle)
{
    if (record.type == Type::BlockRecord && record.Name().empty())
        throw DrawingError("BLOCK_RECORD 没有名称。");
    if (record.type == Type::BlockRecord)
        record.Set(code::kName, CanonicalBlockName(record.Name()));
    Object& table = TableFor(record.type);
    if (const Object* first = table.Child(record.Name()); first && record.type != Type::VPort)
        return Database::Writable(*first);
    Object& kept = Keep(std::move(record), handle);
    m_drawing->Attach(kept, table);
    return kept;
}

Object& Loader::BlockNamed(std::string_view name, Handle owner)
{
    const bool free = owner && owner.value < kHandleLimit && !m_drawing->FindEvenErased(owner);
    return AddTableRecord({Type::BlockRecord, {{code::kName, name}}}, free ? owner : Handle{});
}

void Loader::AddEntity(Record record, Handle handle, Handle ownerHandle, std::string_view ownerName)
{
    if (!m_modelSpace)
        m_modelSpace = &BlockNamed(kModelSpaceName);
    const Value* onPaper = record.Find(code::kPaperSpace);
    Object& owner = m_block                     ? *m_block
                    : onPaper && onPaper->Int() ? BlockNamed(kPaperSpaceName)
                                                : *m_modelSpace;
    NoteOwner(owner, ownerHandle, ownerName);
    // The entities of the spaces are written in one section, where only this flag tells them apart, so it
    // must agree with the space that a file put them in.
    if (IsLayoutBlock(owner) && (onPaper || &owner != m_modelSpace))
        record.Set(code::kPaperSpace, &owner != m_modelSpace);
    if (record.type == Type::Insert && record.Name().empty())
        throw DrawingError("INSERT 没有块名。");
    Object& entity = Keep(std::move(record), handle);
    m_drawing->Attach(entity, owner);
    if (entity.type == Type::Insert || entity.type == Type::Polyline)
        m_sequence = &entity;
}

void Loader::AddPart(Record record, Handle handle, Handle ownerHandle, std::string_view ownerName)
{
    const bool isEnd = record.type == Type::SeqEnd;
    if (isEnd && !m_sequence)
        return m_mends.Add(Mend::StrayPart);
    if (isEnd && m_sequence->type == Type::Insert && m_sequence->ChildCount() == 0)
        return EndSequence();
    if (!m_sequence || (!isEnd && (record.type == Type::Attrib) != (m_sequence->type == Type::Insert)))
        return m_mends.Add(Mend::StrayPart);
    NoteOwner(*m_sequence, ownerHandle, ownerName);
    m_drawing->Attach(Keep(std::move(record), handle), *m_sequence);
    if (isEnd)
        EndSequence();
}

// Sees to it that an entity with parts says so, and that they end with a SEQEND.
void Loader::EndSequence()
{
    Object* entity = std::exchange(m_sequence, nullptr);
    if (!entity)
        return;
    const Object* last = entity->LastChild();
    const bool hasParts = last || entity->type == Type::Polyline;
    if (hasParts && (!last || last->type != Type::SeqEnd)) {
        m_mends.Add(Mend::MissingSequenceEnd);
        m_drawing->Attach(Keep({Type::SeqEnd, {{code::kLayer, entity->Get(code::kLayer)}}}, {}), *entity);
    }
    if (entity->Int(code::kPartsFollow) != hasParts)
        Conform(entity->Set(code::kPartsFollow, hasParts));
}

// The owner that a record names in a file is known before it, if at all. Its place in the file says which
// it is, so a wrong owner is only counted. Of the owners that a name may stand for, only a table or a table
// record has one.
void Loader::NoteOwner(const Object& owner, Handle named, std::string_view name)
{
    const bool hasName = owner.type == Type::Table || IsTableRecord(owner.type);
    if (!name.empty())
        m_mends.Add(hasName && EqualsNoCase(CanonicalBlockName(std::string(name)), owner.Name())
                        ? Mend::NamedPointer
                        : Mend::LostPointer);
    else if (named && named != owner.GetHandle() && !m_drawing->FindEvenErased(named))
        m_mends.Add(Mend::LostPointer);
}

void Loader::BeginBlock(Record record, Handle handle, Handle owner, std::string_view ownerName)
{
    if (m_block || m_skippingBlock)
        EndSection();
    if (record.Name().empty())
        throw DrawingError("BLOCK 没有名称。");
    m_block = &BlockNamed(record.Name(), owner);
    NoteOwner(*m_block, owner, ownerName);
    // The first definition holds, as of table records.
    if (m_block->GetFamily().begin) {
        m_mends.Add(Mend::RepeatedBlock);
        m_block = nullptr;
        m_skippingBlock = true;
        return;
    }
    record.Set(code::kName, m_block->Name());
    Object& begin = Keep(std::move(record), handle);
    m_drawing->Attach(begin, *m_block);
    m_block->GetFamily().begin = &begin;
}

void Loader::EndBlock(Record record, Handle handle)
{
    if (std::exchange(m_skippingBlock, false))
        return;
    if (!m_block)
        return m_mends.Add(Mend::StrayPart);
    Object& end = Keep(std::move(record), handle);
    m_drawing->Attach(end, *m_block);
    std::exchange(m_block, nullptr)->GetFamily().end = &end;
}

void Loader::GiveHandles()
{
    for (Object& object : m_drawing->m_objects) {
        if (!object.m_handle) {
            object.m_handle = {m_drawing->m_nextHandle.value++};
            m_drawing->m_byHandle.emplace(object.m_handle, &object);
        }
    }
}

void Loader::CloseBlocks()
{
    for (const Object& block : m_drawing->Table(Type::BlockRecord).Children())
        m_drawing->MakeBlockEnds(Database::Writable(block));
}

// A reference that would show its own block, at any depth, is erased, and so is not saved. The search starts
// from the spaces, so that of a loop it is the reference inside the blocks that goes, never the one in a
// space.
void Loader::DropLoopingReferences()
{
    struct Frame {
        const Object* block;
        const Object* next;
    };
    std::unordered_map<const Object*, bool> isOpen;
    const auto visit = [&](const Object& root) {
        if (!isOpen.try_emplace(&root, true).second)
            return;
        std::vector<Frame> path{{&root, root.FirstChild()}};
        while (!path.empty()) {
            const Object* entity = path.back().next;
            if (!entity) {
                isOpen[path.back().block] = false;
                path.pop_back();
                continue;
            }
            path.back().next = entity->NextSibling();
            const Object* shown = BlockOf(*m_drawing, *entity);
            if (!shown)
                continue;
            if (const auto [known, isNew] = isOpen.try_emplace(shown, true); isNew) {
                path.push_back({shown, shown->FirstChild()});
            } else if (known->second) {
                m_drawing->SetErased(Database::Writable(*entity), true);
                m_mends.Add(Mend::LoopingReference);
            }
        }
    };
    visit(m_drawing->ModelSpace());
    visit(m_drawing->PaperSpace());
    for (const Object& block : m_drawing->Table(Type::BlockRecord).Children())
        visit(block);
}

void Loader::LinkObjects()
{
    if (!m_objects.empty() && m_objects.front().first->type == Type::Dictionary)
        m_drawing->m_namedObjects = m_objects.front().first;
    for (const auto& [object, owner] : m_objects) {
        if (object->type == Type::Dictionary)
            LinkEntries(*object);
    }
    for (const auto& [object, ownerHandle] : m_objects) {
        const Object* owner = m_drawing->FindEvenErased(ownerHandle);
        if (ownerHandle && !owner)
            m_mends.Add(Mend::LostPointer);
        if (owner && !object->m_owner && object != m_drawing->m_namedObjects)
            m_drawing->Attach(*object, Database::Writable(*owner));
    }
    for (const auto& [object, owner] : m_objects)
        CheckOwnerChain(*object);
}

// Turns the pairs of key and pointer into children. One whose object is another's stays a pair.
void Loader::LinkEntries(Object& dictionary)
{
    constexpr int kKey = 3;
    Groups rest;
    const Groups groups = std::move(dictionary.groups);
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        if (group->code != kKey || group + 1 == groups.end() || !IsPointer(group[1])) {
            rest.push_back(*group);
            continue;
        }
        const std::string& key = group++->value.Text();
        const Object* entry = m_drawing->FindEvenErased(group->value.Pointer());
        if (!entry)
            m_mends.Add(Mend::LostPointer);
        if (!entry || key.empty() || dictionary.Child(key))
            continue;
        if (entry->type > Type::Table && !entry->Owner() && entry != m_drawing->m_namedObjects) {
            Database::Writable(*entry).GetFamily().key = key;
            m_drawing->Attach(Database::Writable(*entry), dictionary);
        } else {
            rest.insert(rest.end(), group - 1, group + 1);
        }
    }
    dictionary.groups = std::move(rest);
}

void Loader::DefineMissingSymbols()
{
    // Neighbours mostly name the same records.
    std::unordered_map<Type, const std::string*> lastSeen;
    const auto ensure = [&](Type table, const std::string& name) {
        const std::string*& last = lastSeen[table];
        if ((!last || *last != name) && !name.empty() && !m_drawing->Find(table, name))
            Define(table, name);
        last = &name;
    };
    for (std::size_t index = 0; index < m_drawing->ObjectCount(); ++index) {
        const Object& object = m_drawing->m_objects[index];
        for (const SymbolUse& use : SymbolUsesOf(object.type)) {
            if (const Value* name = object.Find(use.code))
                ensure(use.table, name->Text());
        }
        for (const Group& group : object.xdata) {
            if (group.code == code::kApplication)
                ensure(Type::AppId, group.value.Text());
        }
    }
}

// A name from a file is not checked: entities go by it already.
void Loader::Define(Type table, const std::string& name)
{
    Record record(table, {{code::kName, name}});
    if (table == Type::DimStyle)
        record.groups = Record(*m_drawing->Find(table, "Standard")).Set(code::kName, name).groups;
    AddTableRecord(std::move(record), m_drawing->NextHandle());
}

void Loader::NotePointers(const Object& object)
{
    if (std::ranges::any_of(object.groups, MayBeLost) || std::ranges::any_of(object.attachments, MayBeLost))
        m_pointing.push_back(&Database::Writable(object));
}

// The host gives a block without a layout one of its own, so a layout named by a block is looked up first.
void Loader::MendLayoutPointers()
{
    for (Object* object : m_pointing) {
        if (object->type == Type::BlockRecord)
            MendPointers(*object, object->groups, MayDropPointers(object->type));
    }
}

void Loader::MendPointers()
{
    for (Object* object : m_pointing) {
        MendPointers(*object, object->groups, MayDropPointers(object->type));
        if (MendPointers(*object, object->attachments, true))
            DropEmptyLists(object->attachments);
    }
    m_pointing.clear();
}

// True when a pointer was dropped.
bool Loader::MendPointers(Object& object, Groups& groups, bool mayDrop)
{
    const std::size_t size = groups.size();
    std::erase_if(groups, [&](Group& group) {
        if (!MayBeLost(group))
            return false;
        if (group.value.Holds<std::string>()) {
            if (const Object* target = Named(object, group.code, group.value.Text())) {
                group.value = target->GetHandle();
                m_mends.Add(Mend::NamedPointer);
                return false;
            }
        } else if (m_drawing->FindEvenErased(group.value.Pointer())) {
            return false;
        }
        if (mayDrop)
            m_mends.Add(Mend::LostPointer);
        return mayDrop;
    });
    return groups.size() != size;
}

// The record that a pointer of the object names, in the table or dictionary that the pointer goes to.
const Object* Loader::Named(const Object& object, int code, const std::string& name) const
{
    const Database& drawing = *m_drawing;
    // A dictionary of a kind that the host does not know keeps its pairs of key and pointer.
    const auto entry = [&](std::string_view dictionary) -> const Object* {
        const Object* found = drawing.m_namedObjects ? drawing.m_namedObjects->Child(dictionary) : nullptr;
        if (!found || found->Child(name))
            return found ? found->Child(name) : nullptr;
        constexpr int kKey = 3;
        const Groups& groups = found->groups;
        for (auto group = groups.begin(); group != groups.end() && group + 1 != groups.end(); ++group) {
            if (group->code == kKey && group->value.Text() == name && group[1].value.Pointer())
                return drawing.FindEvenErased(group[1].value.Pointer());
        }
        return nullptr;
    };
    constexpr int kTextStyle = 340;
    constexpr int kLinetypes = 345;
    constexpr int kMaterial = 347;
    constexpr int kVisualStyle = 348;
    constexpr int kPlotStyle = 390;
    if (object.type == Type::DimStyle && code == kTextStyle)
        return drawing.Find(Type::Style, name);
    if (object.type == Type::DimStyle && code > kTextStyle && code < kLinetypes)
        return drawing.FindBlock(name) ? drawing.FindBlock(name) : drawing.FindBlock("_" + name);
    if (object.type == Type::DimStyle && code >= kLinetypes && code <= kMaterial)
        return drawing.Find(Type::Linetype, name);
    if (object.type == Type::Linetype && code == kTextStyle)
        return drawing.Find(Type::Style, name);
    if (object.type == Type::Leader && code == kTextStyle)
        return drawing.Find(Type::DimStyle, name);
    if (EqualsNoCase(object.otherType, "IMAGE") && code == kTextStyle)
        return entry("ACAD_IMAGE_DICT");
    if (object.type == Type::BlockRecord && code == kTextStyle)
        return entry("ACAD_LAYOUT");
    if (EqualsNoCase(object.otherType, "MLINE") && code == kTextStyle)
        return entry("ACAD_MLINESTYLE");
    if (EqualsNoCase(object.otherType, "MULTILEADER") && code == kTextStyle)
        return entry("ACAD_MLEADERSTYLE");
    if (code == kMaterial)
        return entry("ACAD_MATERIAL");
    if (code == kVisualStyle)
        return entry("ACAD_VISUALSTYLE");
    if (code == kPlotStyle)
        return entry(kPlotStylesKey);
    return nullptr;
}

// Comes last, for some variables name table records.
void Loader::ApplyVariables()
{
    for (const auto& [name, value] : m_variables) {
        if (FitsVariable(*m_drawing, name, value))
            m_drawing->SetVariable(name, value);
    }
}

} // namespace host
