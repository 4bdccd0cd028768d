/*
 * Reads, checks and sets the system variables of a drawing, and derives from them the UCS, the
 * properties of new entities and the dimension style in effect. Every new value passes through
 * Fit, which returns it in the form to be stored or returns an empty Value as a refusal;
 * SetVariable turns a refusal into an exception, FitsVariable into false, and RestoreDimStyle into
 * the initial value. Drawing variables are also noted in the journal, unless they are derived.
 */
#include "host/drawing/variables.h"

#include "host/drawing/journal.h"
#include "platform/system/text.h"

#include <algorithm>
#include <limits>

namespace host {
namespace {

constexpr int kDimStyleName = 3;

// Works by the distance between addresses, so `variable` must be the entry in the table itself and
// not a copy.
std::size_t IndexOf(const VariableInfo& variable)
{
    return static_cast<std::size_t>(&variable - AllVariables().data());
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

// The table in which a variable names a record.
std::optional<Type> TableNamedBy(const VariableInfo& variable)
{
    // The header code tells what kind of name it is: CLAYER has that of a layer, and DIMTXSTY was
    // given that of a text style for this purpose.
    switch (variable.headerCode) {
    case code::kLayer:
        return Type::Layer;
    case code::kLinetype:
        return Type::Linetype;
    case code::kTextStyle:
        return Type::Style;
    case code::kName:
        return Type::DimStyle;
    default:
        return std::nullopt;
    }
}

// Each of these gives the value as the variable will hold it, or an empty one.

Value FitText(const Database& drawing, const VariableInfo& variable, const std::string& text)
{
    // A name is accepted only if its record exists, and is stored as the record spells it.
    if (const auto table = TableNamedBy(variable)) {
        const Object* record = drawing.Find(*table, text);
        return record ? record->Name() : Value();
    }
    if (variable.headerCode == code::kColor) {
        const auto color = ColorNamed(text);
        return color ? NameOfColor(*color) : Value();
    }
    if (variable.name == "CTAB") // only model space is ever shown
        return EqualsNoCase(text, variable.initial.Text()) ? variable.initial : Value();
    return text;
}

bool IsLineweight(int number)
{
    constexpr int kWidths[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                               53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    const bool isInherited = kLineweightDefault <= number && number <= kLineweightByLayer;
    return isInherited || std::ranges::find(kWidths, number) != std::end(kWidths);
}

// Whether a whole-number variable whose values are a short list can take this one. Entities have only these
// lineweights, and the other values would leave the drawing in units or modes that no program knows.
bool IsAllowed(std::string_view name, int number)
{
    const auto within = [&](int low, int high) { return low <= number && number <= high; };
    if (name == "CELWEIGHT")
        return IsLineweight(number);
    // 34 passes as 32 + 2, but 37 leaves 5 without the circle and is refused. The range is tested
    // as well because a negative number could pass the mask.
    if (name == "PDMODE") // a shape, and a circle (32) or a square (64) around it
        return within(0, 4 + 32 + 64) && (number & ~(32 | 64)) <= 4;
    if (name == "LUNITS")
        return within(1, 5);
    if (name == "AUNITS")
        return within(0, 4);
    if (IsOneOf(name, {"LUPREC", "AUPREC"}))
        return within(0, 8);
    if (name == "INSUNITS") // up to the US survey mile
        return within(0, 24);
    if (name == "ATTMODE")
        return within(0, 2);
    if (IsOneOf(name, {"ANGDIR", "ATTREQ", "ATTDIA", "ORTHOMODE"}))
        return within(0, 1);
    return true;
}

Value FitNumber(const VariableInfo& variable, const Value& value)
{
    const double number = value.Real();
    if (number <= 0 && IsOneOf(variable.name, {"LTSCALE", "CELTSCALE", "TEXTSIZE", "HPSCALE", "HPSPACE"}))
        return {};
    // An angle is held in radians, and a huge one can be finite there yet overflow in degrees.
    if (variable.headerCode == code::kRotation && !std::isfinite(Degrees(number)))
        return {};
    if (variable.initial.Holds<double>())
        return number;
    // A real without a fraction will do, so 3.0 is stored as 3 and 2.5 is refused. The range is
    // tested before the conversion to int, which is undefined for a number that doesn't fit.
    const bool fits = number == std::trunc(number) && std::abs(number) <= std::numeric_limits<short>::max();
    return fits && IsAllowed(variable.name, static_cast<int>(number)) ? static_cast<int>(number) : Value();
}

// The type of the initial value decides. Text and numbers are not converted into each other, but a
// whole number is accepted for a real variable.
Value Fit(const Database& drawing, const VariableInfo& variable, const Value& value)
{
    if (!value.IsFinite())
        return {};
    if (variable.initial.Holds<std::string>())
        return value.Holds<std::string>() ? FitText(drawing, variable, value.Text()) : Value();
    if (variable.initial.Holds<Vec3>())
        return value.Holds<Vec3>() ? value : Value();
    return value.Holds<double>() || value.Holds<std::int64_t>() ? FitNumber(variable, value) : Value();
}

// The pairs of (1070 code) and a value between the braces after (1000 "DSTYLE").
void ApplyOverrides(Record& style, std::span<const Group> data)
{
    auto group =
        std::ranges::find_if(data, [](const Group& g) { return EqualsNoCase(g.value.Text(), "DSTYLE"); });
    // Covers both a missing "DSTYLE" and one with nothing behind it, so the step over the name and
    // the opening brace stays within the data.
    if (data.end() - group < 2)
        return;
    for (group += 2; data.end() - group >= 2 && group->code == 1070; group += 2) {
        const int code = group->value.Int();
        const Value& value = group[1].value;
        // Extended data gives a reference to an object as the text of its handle, while the style
        // record holds the handle itself.
        if (sds_kindof(code) == sds_kind::name)
            style.Set(code, ParseHandle(value.Text()));
        else
            style.Set(code, value);
    }
}

} // namespace

// An unknown name gives an empty value that lives as long as the program. Otherwise the reference
// is to the stored value, so copy it if it has to outlast a change.
const Value& Database::Variable(std::string_view name) const
{
    static const Value none;
    const VariableInfo* variable = FindVariable(name);
    return variable ? m_variables[IndexOf(*variable)] : none;
}

void Database::SetVariable(std::string_view name, const Value& value)
{
    const VariableInfo* variable = FindVariable(name);
    if (!variable)
        throw DrawingError(Format("没有名为“%s”的变量。", std::string(name).c_str()));
    Value fitted = Fit(*this, *variable, value);
    if (fitted.IsEmpty())
        throw DrawingError(Format("%s 不能取该值。", variable->name.data()));

    const std::size_t index = IndexOf(*variable);
    // Setting the present value again leaves no entry in the journal. The comparison uses the
    // fitted value, so another spelling of the same color is no change either.
    if (fitted == m_variables[index])
        return;
    SwapVariable(index, fitted);
    if (variable->scope == VariableScope::Drawing && !variable->derived)
        m_journal->NoteVariable(index, std::move(fitted));
}

void Database::AdoptSessionVariables(const Database& previous)
{
    for (const VariableInfo& variable : AllVariables()) {
        // No session variable names a record of a drawing, so what the previous drawing accepted
        // fits here too.
        if (variable.scope == VariableScope::Session)
            SetVariable(variable.name, previous.Variable(variable.name));
    }
}

// Makes the same test as SetVariable, so a caller can ask first instead of catching the exception.
// It doesn't consider whether the variable is read-only.
bool FitsVariable(const Database& drawing, std::string_view name, const Value& value)
{
    const VariableInfo* variable = FindVariable(name);
    return variable && !Fit(drawing, *variable, value).IsEmpty();
}

std::optional<int> ColorNamed(std::string_view name)
{
    if (EqualsNoCase(name, "BYLAYER"))
        return kColorByLayer;
    if (EqualsNoCase(name, "BYBLOCK"))
        return kColorByBlock;
    const int color = LeadingInt(name);
    // Writing the number out again refuses what LeadingInt lets pass: "007" gives 7, which is not
    // the same text.
    if (color < kColorByBlock || color > kColorByLayer || std::to_string(color) != name)
        return std::nullopt;
    return color;
}

std::string NameOfColor(int color)
{
    return color == kColorByLayer ? "BYLAYER" : color == kColorByBlock ? "BYBLOCK" : std::to_string(color);
}

Record NewEntity(const Database& drawing, Type type, const Groups& groups)
{
    Record entity(type, groups);
    // A group given by the caller wins, and a current setting equal to the default isn't written.
    const auto offer = [&](int code, const Value& current) {
        if (!entity.Has(code) && entity.Get(code) != current)
            entity.Set(code, current);
    };
    offer(code::kLayer, drawing.Variable("CLAYER"));
    offer(code::kLinetype, drawing.Variable("CELTYPE"));
    offer(code::kColor, ColorNamed(drawing.Variable("CECOLOR").Text()).value_or(kColorByLayer));
    offer(code::kLineweight, drawing.Variable("CELWEIGHT"));
    offer(code::kLinetypeScale, drawing.Variable("CELTSCALE"));
    return entity;
}

Matrix UcsToWorld(const Database& drawing)
{
    const Vec3 origin = drawing.Variable("UCSORG").Point();
    const Vec3 x = Normalized(drawing.Variable("UCSXDIR").Point());
    // Only the x direction is taken as it is; z and then y are rebuilt at right angles to it. From
    // x = (1, 0, 0) and a slanted (1, 1, 0) come z = (0, 0, 1) and y = (0, 1, 0). Parallel
    // directions give no z, and then only the origin is used.
    const Vec3 z = Normalized(Cross(x, drawing.Variable("UCSYDIR").Point()));
    return std::isnormal(Length(z)) ? Matrix{x, Cross(z, x), z, origin} : Matrix::Translation(origin);
}

Matrix WorldToUcs(const Database& drawing)
{
    return UcsToWorld(drawing).Inverse().value_or(Matrix{});
}

// The z axis isn't stored, because UcsToWorld derives it from the other two, so the result is
// always right-handed. One transaction keeps the three variables in step if one of them is
// refused.
void SetUcs(Database& drawing, const Matrix& ucsToWorld)
{
    Transaction transaction(drawing);
    drawing.SetVariable("UCSORG", ucsToWorld.origin);
    drawing.SetVariable("UCSXDIR", Normalized(ucsToWorld.xAxis));
    drawing.SetVariable("UCSYDIR", Normalized(ucsToWorld.yAxis));
    transaction.Commit();
}

void RestoreDimStyle(Database& drawing, const Object& style)
{
    // The arrow names are resolved in a copy, which leaves the style itself alone. This comes
    // before the loop, which reads the pointers and not the names.
    Record values = style;
    ResolveArrowNames(drawing, values);
    drawing.SetVariable("DIMSTYLE", style.Name());
    for (const VariableInfo& variable : AllVariables()) {
        if (variable.dimStyleCode == 0)
            continue;
        Value value = values.Get(variable.dimStyleCode);
        // The style points to its text style and arrow blocks, but the variables hold names, so a
        // pointer is replaced by the name of its target.
        if (const Object* target = drawing.Find(value.Pointer()))
            value = target->Name();
        const Value fitted = Fit(drawing, variable, value);
        drawing.SetVariable(variable.name, fitted.IsEmpty() ? variable.initial : fitted);
    }
}

void ResolveArrowNames(const Database& drawing, Record& style)
{
    for (const auto& [nameCode, pointerCode] : {std::pair{5, 342}, {6, 343}, {7, 344}}) {
        const std::string& name = style.Text(nameCode);
        // A pointer that is already there takes precedence over the name.
        if (name.empty() || style.Pointer(pointerCode))
            continue;
        // The standard arrows are named without the underscore of their blocks.
        const Object* block =
            drawing.FindBlock(name) ? drawing.FindBlock(name) : drawing.FindBlock("_" + name);
        if (block)
            style.Set(pointerCode, block->GetHandle());
    }
}

Record EffectiveDimStyle(const Database& drawing, const Record& entity)
{
    const Object* named = drawing.Find(Type::DimStyle, entity.Text(kDimStyleName));
    // "Standard" must exist in the drawing, as it stands in for a style that is not found.
    Record style = named ? *named : *drawing.Find(Type::DimStyle, "Standard");
    ApplyOverrides(style, entity.XData("ACAD"));
    // Comes after the overrides, so that an arrow name among them is resolved as well.
    ResolveArrowNames(drawing, style);
    return style;
}

} // namespace host
