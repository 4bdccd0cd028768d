/*
 * Gives a drawing the tables, records, dictionaries, layouts and plot styles that the rest relies
 * on, each looked for before it is made. AddStandardContent runs the steps in order of dependence:
 * table heads, their records, the two space blocks, the root dictionary and at last the entries
 * below it. The helpers build plain records and hang them into dictionaries.
 */
#include "host/drawing/standard_content.h"

#include "host/drawing/blocks.h"
#include "platform/system/text.h"

#include <algorithm>

namespace host {
namespace {

struct StandardRecord {
    Type type;
    std::string_view name;
};

// Each may rely on those before it.
constexpr StandardRecord kStandardRecords[] = {
    {Type::Linetype, "ByBlock"},
    {Type::Linetype, "ByLayer"},
    {Type::Linetype, "Continuous"},
    {Type::Layer, "0"},
    {Type::Style, "Standard"},
    {Type::AppId, "ACAD"},
    {Type::DimStyle, "Standard"},
    {Type::BlockRecord, kModelSpaceName},
    {Type::BlockRecord, kPaperSpaceName},
};

constexpr Vec3 kSheetSize{420, 297, 0};

// The view frames the whole sheet: its centre is (210, 148.5), its height 297 and its aspect ratio
// 420 / 297, about 1.414.
Record ActiveViewport()
{
    // clang-format off
    return {Type::VPort, {{2, "*Active"}, {10, Vec3{}, true}, {11, Vec3{1, 1, 0}, true}, {12, kSheetSize / 2, true},
                          {13, Vec3{}, true}, {14, Vec3{10, 10, 0}, true}, {15, Vec3{10, 10, 0}, true}, {16, kZAxis},
                          {17, Vec3{}}, {40, kSheetSize.y}, {41, kSheetSize.x / kSheetSize.y}, {42, 50}, {43, 0},
                          {44, 0}, {50, 0}, {51, 0}, {71, 0}, {72, 1000}, {73, 1}, {74, 3}, {75, 0}, {76, 0},
                          {77, 0}, {78, 0}}};
    // clang-format on
}

Record OtherObject(const char* typeName, Groups groups)
{
    // The enumerator alone does not tell such objects apart, so TypeName() takes the DXF name from
    // otherType.
    Record object(Type::OtherObject, std::move(groups));
    object.otherType = typeName;
    return object;
}

// An A3 page without a plotter.
Record PageLayout(const std::string& name, const Object& block, bool isModel)
{
    // clang-format off
    return OtherObject("LAYOUT", {
        {100, "AcDbPlotSettings"}, {1, ""}, {2, "none_device"}, {4, ""}, {6, ""}, {40, 0}, {41, 0}, {42, 0}, {43, 0},
        {44, kSheetSize.x}, {45, kSheetSize.y}, {46, 0}, {47, 0}, {48, 0}, {49, 0}, {140, 0}, {141, 0}, {142, 1},
        {143, 1}, {70, isModel ? 1712 : 688}, {72, 1}, {73, 0}, {74, isModel ? 0 : 5}, {7, ""}, {75, 16}, {147, 1},
        {148, 0}, {149, 0},
        {100, "AcDbLayout"}, {1, name}, {70, 1}, {71, isModel ? 0 : 1}, {10, Vec3{}, true}, {11, kSheetSize, true},
        {12, Vec3{}}, {14, Vec3{}}, {15, Vec3{}}, {146, 0}, {13, Vec3{}}, {16, kXAxis}, {17, kYAxis}, {76, 0},
        {330, block.GetHandle()}});
    // clang-format on
}

const Object& AddEntry(Database& drawing, const Object& dictionary, std::string_view key, Record record)
{
    const Object& object = drawing.AddObject(std::move(record));
    drawing.AddEntry(dictionary, key, object);
    return object;
}

// An entry of another type under this key is erased and replaced, so the result is a dictionary in
// either case.
const Object& EnsureDictionary(Database& drawing, std::string_view key)
{
    const Object* entry = drawing.NamedObjects().Child(key);
    if (entry && entry->type == Type::Dictionary)
        return *entry;
    if (entry)
        drawing.Erase(*entry);
    return AddEntry(drawing, drawing.NamedObjects(), key, Type::Dictionary);
}

void EnsureLayouts(Database& drawing)
{
    constexpr int kLayoutPointer = 340;
    const Object& layouts = EnsureDictionary(drawing, "ACAD_LAYOUT");
    int number = 0;
    for (const Object& block : drawing.Table(Type::BlockRecord).Children()) {
        // A pointer to an object that no longer exists counts as none, and the block gets a layout
        // again.
        if (!IsLayoutBlock(block) || drawing.Find(block.Pointer(kLayoutPointer)))
            continue;
        const bool isModel = &block == &drawing.ModelSpace();
        std::string name = isModel ? "Model" : "";
        // The number runs on from block to block. With Layout1 taken, the first block gets Layout2
        // and the next tries Layout3.
        while (!isModel && (name.empty() || layouts.Child(name)))
            name = Format("Layout%d", ++number);
        // This can only find something for model space, since the loop above ends on a name that
        // is free.
        const Object* layout = layouts.Child(name);
        // A file without block records still has layouts that name their blocks.
        for (const Object& other : layouts.Children()) {
            if (!isModel && other.Find(code::kOwner) && other.Pointer(code::kOwner) == block.GetHandle())
                layout = &other;
        }
        if (!layout)
            layout = &AddEntry(drawing, layouts, name, PageLayout(name, block, isModel));
        // With this pointer set, a later run passes over the block.
        drawing.Modify(block, kLayoutPointer, layout->GetHandle());
    }
}

// Some readers insist that every layer has a plot style.
void EnsurePlotStyles(Database& drawing)
{
    if (drawing.NamedObjects().Child(kPlotStylesKey))
        return;
    Record content = OtherObject("ACDBDICTIONARYWDFLT", {});
    // The dictionary goes in empty at first: the placeholder needs it as owner, and the content
    // needs the placeholder's handle.
    const Object& styles = AddEntry(drawing, drawing.NamedObjects(), kPlotStylesKey, content);
    const Handle normal = drawing.AddObject(OtherObject("ACDBPLACEHOLDER", {}), &styles).GetHandle();
    content.groups = {{100, "AcDbDictionary"},
                      {281, 1},
                      {3, "Normal"},
                      {350, normal},
                      {100, "AcDbDictionaryWithDefault"},
                      {340, normal}};
    // The one entry, Normal, is also the default, so groups 350 and 340 hold the same handle.
    drawing.Modify(styles, content);
}

} // namespace

// Type and name must both match: a text style STANDARD is one, a layer of that name is not. The
// *Active viewport is not in the list either.
bool IsStandardRecord(const Record& record)
{
    return std::ranges::any_of(kStandardRecords, [&](const StandardRecord& standard) {
        return standard.type == record.type && EqualsNoCase(standard.name, record.Name());
    });
}

// Adds only what is missing, so it serves a loaded drawing too.
void Database::AddStandardContent()
{
    for (std::size_t index = 0; index < kTableCount; ++index) {
        // Relies on the table types standing side by side in Type, from VPort on: index 2 gives
        // Layer.
        const auto type = static_cast<Type>(static_cast<std::size_t>(Type::VPort) + index);
        if (!TableSlot(type))
            TableSlot(type) = &Writable(AddObject({Type::Table, {{code::kName, NameOfType(type)}}}));
    }
    for (const auto& [type, name] : kStandardRecords) {
        // A new record holds nothing but its name, and Get() answers for the other groups with the
        // type's defaults.
        if (!Find(type, name))
            AddTableRecord({type, {{code::kName, name}}});
    }
    if (!Find(Type::VPort, "*Active"))
        AddTableRecord(ActiveViewport());
    // Both blocks exist by now, found or just added. EnsureLayouts tells model space by its
    // address, so this has to come first.
    m_modelSpace = FindBlock(kModelSpaceName);
    m_paperSpace = FindBlock(kPaperSpaceName);

    // The calls below search and extend the root dictionary.
    if (!m_namedObjects)
        m_namedObjects = &AddObject(Type::Dictionary);
    EnsureDictionary(*this, kGroupDictionaryKey);
    EnsureLayouts(*this);
    EnsurePlotStyles(*this);
}

} // namespace host
