#include "host/drawing/transfer.h"

#include "host/drawing/blocks.h"
#include "host/drawing/checks.h"
#include "host/drawing/extension_dictionary.h"
#include "host/drawing/transform.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

constexpr int kBasePointCode = 10;
constexpr int kDimStyleCode = 3;
constexpr int kFontCode = 3;
constexpr int kRepeatedNameCode = 3;
constexpr int kXDataLayerCode = 1003;
constexpr int kXDataHandleCode = 1005;

constexpr Type kNamedTables[] = {Type::AppId, Type::Style,    Type::Linetype,
                                 Type::Layer, Type::DimStyle, Type::BlockRecord};
// The variables that decide how entities look.
constexpr std::string_view kExportedVariables[] = {"LTSCALE", "PDMODE", "PDSIZE", "INSUNITS"};

// The table whose record a group of an entity or layer names.
std::optional<Type> TableNamedBy(const Record& record, int groupCode)
{
    const bool isDimension = record.type == Type::Dimension || record.otherType.ends_with("_DIMENSION");
    const bool hasDimStyle = isDimension || record.type == Type::Leader || record.otherType == "TOLERANCE";
    if (groupCode == code::kApplication)
        return Type::AppId;
    if (groupCode == kXDataLayerCode || (groupCode == code::kLayer && IsEntity(record.type)))
        return Type::Layer;
    if (groupCode == code::kLinetype && (IsEntity(record.type) || record.type == Type::Layer))
        return Type::Linetype;
    if (groupCode == code::kTextStyle && IsEntity(record.type))
        return Type::Style;
    if (groupCode == kDimStyleCode && hasDimStyle)
        return Type::DimStyle;
    if (groupCode == code::kName && (isDimension || record.type == Type::Insert || CarriesPicture(record)))
        return Type::BlockRecord;
    return std::nullopt;
}

// Anonymous, nameless and ill-named records, and those of an attached drawing, come along only when used.
bool HasOrdinaryName(const Object& record)
{
    return IsValidSymbolName(record.type, record.Name()) && !record.Name().starts_with('*');
}

// A group as it bears on what an entity draws: without subclass markers, pointers, handles and groups that
// only repeat the type's default, and with the names of table records in one case. Anonymous blocks are
// numbered anew in every drawing.
std::optional<Group> ComparableGroup(const Record& record, const Group& group)
{
    if (group.code == code::kSubclass || group.code == kXDataHandleCode || group.value.Holds<Handle>() ||
        Record(record.type).Get(group.code) == group.value)
        return std::nullopt;
    Group comparable(group.code, group.value);
    if (TableNamedBy(record, group.code)) {
        const std::string& name = group.value.Text();
        comparable.value = name.starts_with('*') ? std::string("*") : ToUpper(name);
    }
    return comparable;
}

bool HaveSameGroups(const Record& a, const Groups& aGroups, const Record& b, const Groups& bGroups)
{
    const auto comparable = [](const Record& record, const Groups& groups) {
        std::vector<Group> kept;
        for (const Group& group : groups) {
            if (std::optional<Group> each = ComparableGroup(record, group))
                kept.push_back(*std::move(each));
        }
        return kept;
    };
    return comparable(a, aGroups) == comparable(b, bGroups);
}

// The entities of a definition, or the parts of an entity, that the drawing shows.
std::vector<const Object*> ShapedChildren(const Object& owner)
{
    std::vector<const Object*> children;
    for (const Object& child : owner.Children()) {
        if (child.type != Type::SeqEnd && (!IsMainEntity(child.type) || HasShape(child)))
            children.push_back(&child);
    }
    return children;
}

bool DrawSame(const Object& a, const Object& b);

bool HaveSameChildren(const Object& a, const Object& b)
{
    return std::ranges::equal(ShapedChildren(a), ShapedChildren(b),
                              [](const Object* x, const Object* y) { return DrawSame(*x, *y); });
}

bool DrawSame(const Object& a, const Object& b)
{
    return a.type == b.type && a.otherType == b.otherType && HaveSameGroups(a, a.groups, b, b.groups) &&
           HaveSameGroups(a, a.xdata, b, b.xdata) && HaveSameChildren(a, b);
}

// Whether two definitions of one name, each in its own drawing, show the same.
bool AreSameDefinitions(const Object& a, const Object& b)
{
    return a.BlockBegin().Point(kBasePointCode) == b.BlockBegin().Point(kBasePointCode) &&
           HaveSameChildren(a, b);
}

// Entities without a shape stay behind: they show nothing, and would spoil the target for other programs.
class Copier {
public:
    // Which of two table records of one name the target ends up with.
    enum class Keep { Target, Source };

    Copier(Database& target, const Database& source, Keep keep)
        : m_target(target), m_source(source), m_keep(keep)
    {
    }

    // The blocks of the source that the target holds under the same name with another content, and keeps.
    const std::vector<std::string>& IgnoredDefinitions() const { return m_ignored; }

    void CopyNamedRecords()
    {
        for (const Type table : kNamedTables) {
            for (const Object& record : m_source.Table(table).Children()) {
                if (HasOrdinaryName(record))
                    CounterpartOf(record);
            }
        }
    }

    const Object& CopyEntity(const Object& entity)
    {
        const Object& copy = m_target.AddEntity(TranslatedEntity(entity));
        PairUp(entity, copy);
        CopyExtensionDictionary(entity, copy);
        return copy;
    }

    const Object& CopyContent(const Object& block, Record header)
    {
        std::vector<Entity> entities;
        for (const Object& entity : block.Children()) {
            if (HasShape(entity))
                entities.push_back(TranslatedEntity(entity));
        }
        const Object& copy = DefineBlock(m_target, std::move(header), std::move(entities));
        PairUp(block, copy);
        for (const Object& entity : block.Children()) {
            if (const auto pair = m_counterparts.find(&entity); pair != m_counterparts.end())
                CopyExtensionDictionary(entity, *pair->second);
        }
        return copy;
    }

    // Entities may point at ones that were copied after them, as a LEADER does at its text.
    void MendForwardPointers()
    {
        for (const Object* waiting : std::exchange(m_waiting, {})) {
            if (const Object* copy = m_counterparts[waiting]) {
                Record translated = Translated(*waiting);
                translated.attachments = copy->attachments;
                m_target.Modify(*copy, std::move(translated));
            }
        }
    }

private:
    void CopyExtensionDictionary(const Object& entity, const Object& copy)
    {
        host::CopyExtensionDictionary(m_target, m_source, entity, copy,
                                      [this](const Object& object) { return Translated(object); });
    }

    void PairUp(const Object& object, const Object& copy)
    {
        m_counterparts[&object] = &copy;
        const Object* copiedChild = copy.FirstChild();
        for (const Object& child : object.Children()) {
            if (!copiedChild)
                break;
            if (!HasShape(child))
                continue;
            PairUp(child, *copiedChild);
            copiedChild = copiedChild->NextSibling();
        }
    }

    Entity TranslatedEntity(const Object& entity)
    {
        Entity copy(Translated(entity));
        copy.origin = Origin::Copy;
        for (const Object& part : entity.Children()) {
            if (part.type != Type::SeqEnd)
                copy.parts.push_back(Translated(part));
        }
        return copy;
    }

    // The object's content with the target's names and handles in it.
    Record Translated(const Object& object)
    {
        Record record = object;
        record.attachments.clear();
        for (Groups* groups : {&record.groups, &record.xdata}) {
            for (Group& group : *groups)
                Translate(object, group);
        }
        if (IsTableRecord(record.type))
            std::erase_if(record.groups, [](const Group& group) { return group.value == Handle(); });
        return record;
    }

    void Translate(const Object& holder, Group& group)
    {
        if (group.value.Holds<Handle>()) {
            group.value = TranslatedPointer(holder, group.value.Pointer());
        } else if (group.code == kXDataHandleCode) {
            group.value = ToString(TranslatedPointer(holder, ParseHandle(group.value.Text())));
        } else if (const std::optional<Type> table = TableNamedBy(holder, group.code)) {
            const Object* record = m_source.Find(*table, group.value.Text());
            if (const Object* copy = record ? CounterpartOf(*record) : nullptr)
                group.value = copy->Name();
        }
    }

    // Null where the target has no counterpart: the handle would mean something else there.
    Handle TranslatedPointer(const Object& holder, Handle pointer)
    {
        const Object* object = m_source.Find(pointer);
        if (!object)
            return {};
        const Object* copy = nullptr;
        if (IsTableRecord(object->type)) {
            copy = CounterpartOf(*object);
        } else if (!IsEntity(object->type)) {
            // The host cannot tell what an entity of unknown type needs, so its styles and the like come
            // along.
            copy = CounterpartOfEntry(*object, holder.type == Type::OtherEntity);
        } else if (const auto known = m_counterparts.find(object); known != m_counterparts.end()) {
            copy = known->second;
        } else {
            m_waiting.push_back(&holder);
        }
        return copy ? copy->GetHandle() : Handle();
    }

    // Null for model space and paper space, and for a record that leads back to itself.
    const Object* CounterpartOf(const Object& record)
    {
        if (!m_counterparts.try_emplace(&record).second)
            return m_counterparts[&record];
        const Object* copy = record.type == Type::BlockRecord ? CopyBlock(record) : CopyTableRecord(record);
        return m_counterparts[&record] = copy;
    }

    const Object* CopyTableRecord(const Object& record)
    {
        // The style through which a linetype reaches its shapes has no name of its own.
        const std::string name = record.Name().empty() ? FileNameOf(record.Text(kFontCode)) : record.Name();
        const Object* existing = m_target.Find(record.type, name);
        if (!existing)
            return &m_target.AddTableRecord(Translated(record).Set(code::kName, name), Origin::Copy);
        if (m_keep == Keep::Source)
            m_target.Modify(*existing, Translated(record).Set(code::kName, name));
        return existing;
    }

    const Object* CopyBlock(const Object& block)
    {
        if (IsLayoutBlock(block))
            return nullptr;
        const bool anonymous = block.Name().starts_with('*');
        if (const Object* existing = anonymous ? nullptr : m_target.FindBlock(block.Name())) {
            if (m_keep == Keep::Target && !IsLayoutBlock(*existing) && !AreSameDefinitions(block, *existing))
                m_ignored.push_back(existing->Name());
            return existing;
        }
        Record header = Translated(block.BlockBegin());
        header.Set(code::kName, anonymous ? block.Name().substr(0, 2) : block.Name());
        header.Remove(kRepeatedNameCode);
        if (!anonymous)
            m_target.AddTableRecord({Type::BlockRecord, {{code::kName, block.Name()}}}, Origin::Copy);
        return &CopyContent(block, std::move(header));
    }

    // The object that the same keys lead to from the target's root dictionary.
    const Object* CounterpartOfEntry(const Object& entry, bool make)
    {
        if (&entry == &m_source.NamedObjects())
            return &m_target.NamedObjects();
        const Object* owner = entry.Owner();
        const Object* dictionary =
            owner && owner->type == Type::Dictionary ? CounterpartOfEntry(*owner, make) : nullptr;
        if (!dictionary)
            return nullptr;
        const Object* copy = dictionary->Child(entry.Key());
        if (!copy && make) {
            copy = &m_target.AddObject(Translated(entry));
            m_target.AddEntry(*dictionary, entry.Key(), *copy);
        }
        return copy;
    }

    Database& m_target;
    const Database& m_source;
    Keep m_keep;
    std::unordered_map<const Object*, const Object*> m_counterparts;
    std::vector<const Object*> m_waiting;
    std::vector<std::string> m_ignored;
};

// Entities of unknown types cannot be moved. With one of them all stay, and the base point goes to them.
void MoveToOrigin(Database& drawing, std::span<const Handle> entities, const Vec3& base, const Matrix& axes)
{
    const auto isUnknown = [&](Handle entity) { return drawing.Find(entity)->type == Type::OtherEntity; };
    if (std::ranges::any_of(entities, isUnknown))
        drawing.SetVariable("INSBASE", base);
    else
        TransformEntities(drawing, entities, axes * Matrix::Translation(-base));
}

} // namespace

const Object& ImportAsBlock(Database& target, const Database& source, std::string_view name,
                            std::vector<std::string>* ignoredDefinitions)
{
    Transaction transaction(target);
    // A block that other blocks may show can close a loop through them; new blocks are shown by none yet.
    const bool replacing = target.FindBlock(name) != nullptr;
    const std::size_t madeBefore = target.ObjectCount();
    Copier copier(target, source, Copier::Keep::Target);
    copier.CopyNamedRecords();
    const Record header(Type::Block, {{code::kName, name}, {kBasePointCode, source.Variable("INSBASE")}});
    const Object& block = copier.CopyContent(source.ModelSpace(), header);
    copier.MendForwardPointers();
    if (replacing) {
        CheckNesting(target);
    } else {
        std::vector<const Object*> made;
        for (std::size_t index = madeBefore; index < target.ObjectCount(); ++index) {
            if (const Object* object = target.AtIndex(index); object && object->type == Type::BlockRecord)
                made.push_back(object);
        }
        CheckNesting(target, made);
    }
    transaction.Commit();
    if (ignoredDefinitions)
        *ignoredDefinitions = copier.IgnoredDefinitions();
    return block;
}

std::unique_ptr<Database> ExportEntities(const Database& source, std::span<const Handle> entities,
                                         const Vec3& base, const Matrix& axes)
{
    auto target = std::make_unique<Database>();
    for (const std::string_view name : kExportedVariables)
        target->SetVariable(name, source.Variable(name));

    Copier copier(*target, source, Copier::Keep::Source);
    std::vector<Handle> copies;
    for (const Handle handle : entities) {
        if (const Object* entity = source.Find(handle); entity && HasShape(*entity))
            copies.push_back(copier.CopyEntity(*entity).GetHandle());
    }
    copier.MendForwardPointers();
    MoveToOrigin(*target, copies, base, axes);
    target->ForgetHistory();
    return target;
}

} // namespace host
