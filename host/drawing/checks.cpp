#include "host/drawing/checks.h"

#include "host/drawing/blocks.h"
#include "platform/system/text.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kDimStyleName = 3;

[[noreturn]] void RefuseGroup(const Record& record, int code, const char* reason)
{
    throw DrawingError(Format("%s 的组码 %d %s。", std::string(record.TypeName()).c_str(), code, reason));
}

bool SuitsCode(const Group& group)
{
    switch (sds_kindof(group.code)) {
    case sds_kind::point:
        return group.value.Holds<Vec3>();
    case sds_kind::real:
        return group.value.Holds<double>();
    case sds_kind::int16:
    case sds_kind::int32:
        return group.value.Holds<std::int64_t>();
    case sds_kind::name:
        return group.value.Holds<Handle>();
    default:
        return group.value.Holds<std::string>();
    }
}

bool IsInRange(Type type, const Group& group)
{
    const double number = group.value.Real();
    switch (group.code) {
    case 40: // a radius or a text height
        return number > 0 || !(type == Type::Circle || type == Type::Arc || type == Type::Text ||
                               type == Type::MText || type == Type::AttDef || type == Type::Attrib);
    case 41: // the scales of a reference
    case 42:
    case 43:
        return number != 0 || type != Type::Insert;
    case code::kColor:
        if (type == Type::Layer)
            return number != 0 && std::abs(number) < kColorByLayer;
        return !IsEntity(type) || type == Type::OtherEntity || (0 <= number && number <= kColorByLayer);
    case code::kLineweight:
        return type == Type::XRecord || number >= kLineweightDefault;
    case code::kNormal:
        return group.value.Point() != Vec3{} || !IsEntity(type);
    default:
        return group.code > 0 && group.code < 1000;
    }
}

void CheckGroups(const Record& record, const Record* before)
{
    CheckFinite(record);
    for (const Group& group : record.groups) {
        if (SuitsCode(group) && IsInRange(record.type, group))
            continue;
        if (!before || std::ranges::find(before->groups, group) == before->groups.end())
            RefuseGroup(record, group.code, "不能取该值");
    }
}

void CheckXData(const Record& record)
{
    constexpr int kBrace = 1002;
    int depth = 0;
    for (const Group& group : record.xdata) {
        const bool opensList = group.code == code::kApplication;
        if (group.code < 1000 || !SuitsCode(group) ||
            (opensList ? depth != 0 : &group == record.xdata.data()))
            RefuseGroup(record, group.code, "不适用于此处的扩展数据");
        if (group.code == kBrace)
            depth += group.value.Text() == "{" ? 1 : -1;
        if (depth < 0)
            break;
    }
    if (depth != 0)
        RefuseGroup(record, kBrace, "的括号不成对");
}

void CheckReferences(const Database& drawing, const Record& record)
{
    for (const SymbolUse& use : SymbolUsesOf(record.type)) {
        const std::string& name = record.Text(use.code);
        const bool mayBeMissing =
            use.table == Type::Layer ||
            (use.table == Type::BlockRecord && record.type == Type::Dimension && name.empty());
        if (!mayBeMissing && !drawing.Find(use.table, name))
            throw DrawingError(Format("图形中没有 %s“%s”。",
                                      use.table == Type::BlockRecord ? "BLOCK" : NameOfType(use.table).data(),
                                      name.c_str()));
    }
}

[[noreturn]] void RefuseSelfReference(const Object& block)
{
    throw DrawingError(Format("块“%s”不能包含自身。", block.Name().c_str()));
}

class NestingCheck {
public:
    explicit NestingCheck(const Database& drawing) : m_drawing(drawing) {}

    void Visit(const Object& block) { Measure(block, 0); }

private:
    struct Size {
        double entities = 0;
        int depth = 0; // 0 while the block is being measured
    };

    static constexpr int kMaxDepth = 100;
    static constexpr double kMaxEntities = 2e7; // painting so many takes about ten seconds

    Size Measure(const Object& block, int level)
    {
        const auto [known, isNew] = m_sizes.try_emplace(&block);
        if (!isNew && known->second.depth == 0)
            RefuseSelfReference(block);
        if (!isNew)
            return known->second;

        Size size{0, 1};
        for (const Object& entity : block.Children()) {
            const Object* shown = BlockOf(m_drawing, entity);
            const Size inner = !shown              ? Size{}
                               : level < kMaxDepth ? Measure(*shown, level + 1)
                                                   : Size{0, kMaxDepth};
            size.entities += CopyCount(entity) * (1 + inner.entities);
            size.depth = std::max(size.depth, inner.depth + 1);
        }
        if (size.depth > kMaxDepth || size.entities > kMaxEntities)
            throw DrawingError(Format("块“%s”嵌套过深或重复过多。", block.Name().c_str()));
        return m_sizes[&block] = size;
    }

    static double CopyCount(const Object& entity)
    {
        constexpr int kColumns = 70;
        constexpr int kRows = 71;
        if (entity.type != Type::Insert)
            return 1;
        return std::max(entity.Real(kColumns), 1.0) * std::max(entity.Real(kRows), 1.0);
    }

    const Database& m_drawing;
    std::unordered_map<const Object*, Size> m_sizes;
};

} // namespace

std::span<const SymbolUse> SymbolUsesOf(Type type)
{
    constexpr SymbolUse layer{code::kLayer, Type::Layer};
    constexpr SymbolUse linetype{code::kLinetype, Type::Linetype};
    static constexpr SymbolUse text[] = {layer, linetype, {code::kTextStyle, Type::Style}};
    static constexpr SymbolUse insert[] = {layer, linetype, {code::kName, Type::BlockRecord}};
    static constexpr SymbolUse dimension[] = {layer, linetype, {kDimStyleName, Type::DimStyle}, insert[2]};

    switch (type) {
    case Type::Text:
    case Type::MText:
    case Type::AttDef:
    case Type::Attrib:
        return text;
    case Type::Insert:
        return insert;
    case Type::Dimension:
        return dimension;
    case Type::Leader:
        return std::span(dimension).first(3);
    case Type::Layer:
        return std::span(text).subspan(1, 1);
    default:
        return std::span(text).first(IsEntity(type) ? 2 : 0);
    }
}

void CheckFinite(const Record& record)
{
    for (const Groups* groups : {&record.groups, &record.xdata}) {
        for (const Group& group : *groups) {
            // A file holds an angle in degrees, which are the larger number.
            if (!group.value.IsFinite() ||
                (HoldsRadians(record.type, group.code) && !std::isfinite(Degrees(group.value.Real()))))
                RefuseGroup(record, group.code, "不是有限的数");
        }
    }
}

bool HasShape(const Record& entity)
{
    constexpr int kPoint = 10;
    constexpr int kFitPoint = 11;
    constexpr int kMajorAxis = 11;
    constexpr int kAxisRatio = 40;
    constexpr int kLoopCount = 91;
    switch (entity.type) {
    case Type::Ellipse:
        return entity.Point(kMajorAxis) != Vec3{} && entity.Real(kAxisRatio) != 0 &&
               std::abs(entity.Real(kAxisRatio)) <= 1 + 1e-9;
    case Type::Spline:
        return entity.Has(kPoint) || entity.Has(kFitPoint);
    case Type::Hatch:
        return entity.Has(kLoopCount);
    case Type::Leader:
        return std::ranges::count(entity.groups, kPoint, &Group::code) >= 2;
    default:
        return true;
    }
}

bool IsValidSymbolName(Type table, std::string_view name)
{
    constexpr std::size_t kMaxLength = 255;
    const bool mayHaveStar = table == Type::BlockRecord || table == Type::VPort || table == Type::Group;
    const std::string_view rest = name.substr(mayHaveStar && name.starts_with('*') ? 1 : 0);
    return !Trim(rest).empty() && CharacterCount(name) <= kMaxLength &&
           rest.find_first_of("<>/\\\":;?*|=`") == std::string_view::npos &&
           std::ranges::none_of(rest, [](unsigned char c) { return c < ' '; });
}

void CheckSymbolName(Type table, std::string_view name)
{
    if (!IsValidSymbolName(table, name))
        throw DrawingError(Format("“%s”不是有效的名称。", std::string(name).c_str()));
}

void CheckRecord(const Database& drawing, const Record& record, const Object* owner, const Record* before)
{
    CheckGroups(record, before);
    if (!HasShape(record) && (!before || HasShape(*before)))
        throw DrawingError(Format("该 %s 的形状无效。", NameOfType(record.type).data()));
    if (!before || before->xdata != record.xdata)
        CheckXData(record);
    CheckReferences(drawing, record);
    if (const Object* shown = BlockOf(drawing, record); shown && owner) {
        if (IsLayoutBlock(*shown) || (!IsLayoutBlock(*owner) && BlockContains(drawing, *shown, *owner)))
            RefuseSelfReference(*owner);
    }
}

void CheckNesting(const Database& drawing)
{
    NestingCheck check(drawing);
    for (const Object& block : drawing.Table(Type::BlockRecord).Children())
        check.Visit(block);
}

void CheckNesting(const Database& drawing, std::span<const Object* const> blocks)
{
    NestingCheck check(drawing);
    for (const Object* block : blocks)
        check.Visit(*block);
}

} // namespace host
