// The database's storage, its indexes and the elementary changes. The checked ones are in editing.cpp.
#include "host/drawing/database.h"

#include "host/drawing/blocks.h"
#include "host/drawing/journal.h"
#include "host/drawing/variables.h"
#include "platform/system/text.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kGroupMember = 340;

std::int32_t NextSerial()
{
    static std::int32_t last = 0;
    return ++last;
}

// The name under which its owner finds it, if any.
const std::string& IndexedName(const Object& object)
{
    return IsTableRecord(object.type) ? object.Name() : object.Key();
}

bool IsChild(const Object& object)
{
    if (IsEntity(object.type))
        return object.type != Type::Block && object.type != Type::EndBlk;
    return IsTableRecord(object.type) || !object.Key().empty();
}

} // namespace

Entity CopyOf(const Object& entity)
{
    Entity copy(entity);
    copy.origin = Origin::Copy;
    copy.record.attachments.clear();
    for (const Object& part : entity.Children()) {
        if (part.type != Type::SeqEnd)
            copy.parts.push_back(CopyOf(part).record);
    }
    return copy;
}

Database::Database(Blank) : m_serial(NextSerial()), m_journal(std::make_shared<Journal>(*this))
{
    for (const VariableInfo& variable : AllVariables())
        m_variables.push_back(variable.initial);
}

Database::Database() : Database(Blank{})
{
    AddStandardContent();
    MarkSaved();
    ForgetHistory();
}

Database::~Database() = default;

const Object* Database::Find(Handle handle) const
{
    const Object* object = FindEvenErased(handle);
    return object && !object->IsErased() ? object : nullptr;
}

const Object* Database::FindEvenErased(Handle handle) const
{
    const auto found = m_byHandle.find(handle);
    return found == m_byHandle.end() ? nullptr : found->second;
}

const Object* Database::AtIndex(std::size_t index) const
{
    return index < m_objects.size() && !m_objects[index].m_unmade ? &m_objects[index] : nullptr;
}

Object*& Database::TableSlot(Type recordType)
{
    return m_tables.at(static_cast<std::size_t>(recordType) - static_cast<std::size_t>(Type::VPort));
}

const Object& Database::Table(Type recordType) const
{
    return *const_cast<Database&>(*this).TableSlot(recordType);
}

std::vector<const Object*> Database::GroupsOf(Handle entity) const
{
    std::vector<const Object*> groups;
    for (auto [entry, end] = m_groupsByMember.equal_range(entity); entry != end; ++entry) {
        if (!entry->second->IsErased())
            groups.push_back(entry->second);
    }
    std::ranges::sort(groups, {}, &Object::GetHandle);
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

void Database::BeginStep(std::string_view name)
{
    m_journal->BeginStep(name);
}

void Database::EndStep()
{
    m_journal->EndStep();
}

int Database::StepDepth() const
{
    return m_journal->StepDepth();
}

std::optional<std::string> Database::Undo()
{
    return m_journal->Undo();
}

void Database::ForgetHistory()
{
    m_journal->Forget();
}

std::size_t Database::HistorySize() const
{
    return m_journal->Size();
}

bool Database::IsChanged() const
{
    return m_journal->IsChanged();
}

void Database::MarkSaved()
{
    m_journal->MarkSaved();
}

void Database::AddObserver(DatabaseObserver& observer) const
{
    m_observers.push_back(&observer);
}

void Database::RemoveObserver(DatabaseObserver& observer) const
{
    std::erase(m_observers, &observer);
}

// Without a handle the object cannot be found until it gets one.
Object& Database::Store(Record record, Handle handle)
{
    Object& object =
        m_objects.emplace_back(std::move(record), handle, static_cast<std::uint32_t>(m_objects.size()));
    if (handle && !m_byHandle.try_emplace(handle, &object).second)
        object.m_handle = {};
    m_nextHandle.value = std::max(m_nextHandle.value, handle.value + 1);
    NoteUses(object, true);
    return object;
}

void Database::Attach(Object& object, Object& owner)
{
    object.m_owner = &owner;
    if (IsChild(object)) {
        object.m_position = static_cast<std::uint32_t>(owner.ChildCount());
        owner.GetFamily().children.push_back(&object);
    }
    EnterInIndexes(object);
}

// Only undo detaches, so a child is always its owner's last.
void Database::Detach(Object& object)
{
    RemoveFromIndexes(object);
    if (object.m_owner && IsChild(object))
        object.m_owner->GetFamily().children.pop_back();
    if (object.m_family)
        object.m_family->key.clear();
    object.m_owner = nullptr;
}

void Database::SwapContent(Object& object, Record& record)
{
    RemoveFromIndexes(object);
    NoteUses(object, false);
    std::swap<Record>(object, record);
    NoteUses(object, true);
    EnterInIndexes(object);
    Notify(object);
}

void Database::SetErased(Object& object, bool erased)
{
    RemoveFromIndexes(object);
    object.m_erased = erased;
    EnterInIndexes(object);
    Notify(object);
}

void Database::Unmake(Object& object)
{
    SetErased(object, true);
    Detach(object);
    object.m_unmade = true;
    m_byHandle.erase(object.m_handle);
}

void Database::PushPreviousUcs(const Matrix& ucsToWorld)
{
    m_previousUcs.push_back(ucsToWorld);
    m_journal->NoteUcsPushed();
}

std::optional<Matrix> Database::PopPreviousUcs()
{
    if (m_previousUcs.empty())
        return std::nullopt;
    const Matrix latest = m_previousUcs.back();
    m_previousUcs.pop_back();
    m_journal->NoteUcsPopped(latest);
    return latest;
}

void Database::SwapVariable(std::size_t index, Value& value)
{
    std::swap(m_variables[index], value);
    if (const std::string_view name = AllVariables()[index].name; name != "EXTMIN" && name != "EXTMAX")
        Count({.variable = index});
    for (DatabaseObserver* observer : m_observers)
        observer->OnVariableChanged(AllVariables()[index].name);
}

void Database::EnterInIndexes(Object& object)
{
    if (IsEntity(object.type) || object.m_erased || !object.m_owner)
        return;
    if (const std::string& name = IndexedName(object); !name.empty())
        object.m_owner->GetFamily().byName.try_emplace(ToUpper(name), &object);
    if (object.type == Type::Group) {
        for (const Group& group : object.groups) {
            if (group.code == kGroupMember)
                m_groupsByMember.emplace(group.value.Pointer(), &object);
        }
    }
}

void Database::RemoveFromIndexes(Object& object)
{
    if (IsEntity(object.type) || object.m_erased || !object.m_owner)
        return;
    if (const std::string& name = IndexedName(object); object.m_owner->Child(name) == &object)
        object.m_owner->GetFamily().byName.erase(ToUpper(name));
    if (object.type == Type::Group) {
        for (const Group& group : object.groups) {
            auto [entry, end] = m_groupsByMember.equal_range(group.value.Pointer());
            while (entry != end)
                entry = entry->second == &object ? m_groupsByMember.erase(entry) : std::next(entry);
        }
    }
}

std::vector<const Object*> Database::PossibleUsesOf(const Object& block) const
{
    if (!m_usesKept) {
        m_usesKept = true;
        for (const Object& object : m_objects)
            NoteUses(object, true);
    }
    std::vector<const Object*> uses;
    if (const auto found = m_referencesByName.find(ToUpper(block.Name())); found != m_referencesByName.end())
        uses.assign(found->second.begin(), found->second.end());
    if (const auto found = m_pointersByTarget.find(block.GetHandle()); found != m_pointersByTarget.end())
        uses.insert(uses.end(), found->second.begin(), found->second.end());
    return uses;
}

void Database::NoteUses(const Object& object, bool entered) const
{
    if (!m_usesKept)
        return;
    const auto note = [&](auto& map, auto key) {
        if (entered) {
            map[std::move(key)].insert(&object);
        } else if (const auto found = map.find(key); found != map.end()) {
            found->second.erase(&object);
            if (found->second.empty())
                map.erase(found);
        }
    };
    // As BlockOf finds the block that an entity shows.
    if (object.type == Type::Insert || object.type == Type::Dimension || CarriesPicture(object))
        note(m_referencesByName, ToUpper(object.Name()));
    for (const Group& group : object.groups) {
        if (group.code >= kFirstPointerCode && group.code <= kLastPointerCode)
            note(m_pointersByTarget, group.value.Pointer());
    }
    for (const Group& group : object.xdata) {
        if (group.code == kXDataHandleCode)
            note(m_pointersByTarget, ParseHandle(group.value.Text()));
    }
}

std::optional<std::span<const Database::Change>> Database::ChangesSince(std::uint64_t revision) const
{
    if (revision < m_changesFrom || revision > m_revision)
        return std::nullopt;
    return std::span(m_changes).subspan(revision - m_changesFrom);
}

void Database::Count(Change change)
{
    constexpr std::size_t kMostChangesKept = 4096;
    if (m_changes.size() == kMostChangesKept) {
        m_changesFrom += m_changes.size();
        m_changes.clear();
    }
    ++m_revision;
    m_changes.push_back(change);
}

void Database::Notify(const Object& object)
{
    Count({.object = &object});
    for (DatabaseObserver* observer : m_observers) {
        observer->OnObjectChanged(object);
        if (&object.MainEntity() != &object)
            observer->OnObjectChanged(object.MainEntity());
    }
}

} // namespace host
