/*
 * Turns the flat groups of a HEADER into named variables and back. VariablesOf gathers the groups
 * behind each name, and the code page functions and LoadHeader all start from it, so the code page
 * can be asked before a text is decoded. LoadHeader gives the variables that the host saves to the
 * loader and the rest to the remainder, which WriteHeader puts after the host's own. FromFile and
 * ToFile undo each other and have to change together.
 */
#include "host/formats/dxf_header.h"

#include "host/display/extents.h"
#include "host/drawing/variables.h"
#include "host/formats/dxf_text.h"
#include "platform/system/text.h"

#include <algorithm>
#include <unordered_map>

namespace host {
namespace {

constexpr int kVariableCode = 9;
constexpr int kCodePageCode = 3;
constexpr std::string_view kVersionVariable = "$ACADVER";
constexpr std::string_view kCodePageVariable = "$DWGCODEPAGE";
constexpr std::string_view kHandleSeedVariable = "$HANDSEED";
// From this version on texts are in UTF-8.
constexpr std::string_view kVersion2007 = "AC1021";

using Variable = FileRemainder::Piece;

// A custom drawing property is a pair of these, and a drawing has one pair for each property.
bool IsRepeated(std::string_view name)
{
    return name == "$CUSTOMPROPERTYTAG" || name == "$CUSTOMPROPERTY";
}

// A variable that comes twice has the value that it has last, in the place where it comes first; one that a
// drawing repeats is kept each time, in its order.
std::vector<Variable> VariablesOf(const Groups& header)
{
    std::vector<Variable> variables;
    std::unordered_map<std::string, std::size_t> places;
    // Points into `variables`, whose growth can move the elements, so it is set anew after each
    // push_back. While it is null, groups before the first name are dropped.
    Groups* value = nullptr;
    for (const Group& group : header) {
        if (group.code == kVariableCode) {
            std::string name = Trim(group.value.Text());
            if (IsRepeated(name)) {
                variables.push_back({std::move(name), {}});
                value = &variables.back().groups;
                continue;
            }
            const auto [place, isNew] = places.try_emplace(std::move(name), variables.size());
            if (isNew)
                variables.push_back({place->first, {}});
            value = &variables[place->second].groups;
            // With A=1, B=2, A=3 the result is A=3, B=2: the place stays and only the value goes.
            value->clear();
        } else if (value) {
            value->push_back(group);
        }
    }
    return variables;
}

bool IsNumber(sds_kind kind)
{
    return kind == sds_kind::real || kind == sds_kind::int16 || kind == sds_kind::int32;
}

// A loose reading leaves what is no number as a text.
bool HoldsItsKind(const Group& group)
{
    return !IsNumber(sds_kindof(group.code)) || !group.value.Holds<std::string>();
}

// Some writers give an integer where a real belongs, or the other way round.
bool Suits(const VariableInfo& info, const Group& group)
{
    // Only the kinds are compared, not the codes. An integer for a real passes, but a text for a
    // real does not.
    const sds_kind expected = sds_kindof(info.headerCode);
    const sds_kind given = sds_kindof(group.code);
    return HoldsItsKind(group) && (given == expected || (IsNumber(given) && IsNumber(expected)));
}

std::string TextOf(const std::vector<Variable>& variables, std::string_view name)
{
    // A variable that is missing or has no groups gives an empty text, which the callers take as
    // not told.
    const auto variable = std::ranges::find(variables, name, &Variable::name);
    return variable == variables.end() || variable->groups.empty() ? ""
                                                                   : Trim(variable->groups[0].value.Text());
}

bool Is2007OrLater(std::string_view version)
{
    // Versions have the same length, so comparing them as texts orders them: AC1015 < AC1021 <
    // AC1032. The prefix keeps out other texts that would merely sort later.
    return version.starts_with("AC10") && version >= kVersion2007;
}

const VariableInfo* SavedVariable(std::string_view headerName)
{
    // The table has the names without the dollar sign. A known variable of another scope gives
    // null too, so LoadHeader keeps what the file says of it in the remainder instead of setting
    // it.
    const VariableInfo* info = headerName.starts_with('$') ? FindVariable(headerName.substr(1)) : nullptr;
    return info && info->scope == VariableScope::Drawing ? info : nullptr;
}

Value FromFile(const VariableInfo& info, const Value& value)
{
    // The header code selects the conversion, so a new variable with an angle or a colour needs no
    // case here. An angle of 180 in the file becomes pi.
    if (info.headerCode == code::kRotation)
        return Radians(value.Real());
    if (info.headerCode == code::kColor)
        return NameOfColor(value.Int());
    return value;
}

Value ToFile(const VariableInfo& info, const Value& value)
{
    if (info.headerCode == code::kRotation)
        return Degrees(value.Real());
    // A text that names no colour is written as by layer, since the file needs a number.
    if (info.headerCode == code::kColor)
        return ColorNamed(value.Text()).value_or(kColorByLayer);
    return value;
}

// EXTMIN and EXTMAX are measured as the file is written, for nothing keeps them up to date.
Value SavedValue(const Database& drawing, const VariableInfo& info, const std::optional<Extents>& extents)
{
    if (!info.derived)
        return drawing.Variable(info.name);
    // Where nothing visible has extents there is nothing to measure, and the table's initial value
    // is written.
    if (!extents)
        return info.initial;
    // A derived variable other than EXTMIN gets the maximum, so a further one would need its own
    // case here.
    return info.name == "EXTMIN" ? extents->min : extents->max;
}

bool IsFlatPoint(const VariableInfo& info)
{
    return info.name == "LIMMIN" || info.name == "LIMMAX";
}

void WriteVariable(GroupWriter& out, std::string_view name, const Groups& groups)
{
    out.WriteText(kVariableCode, name);
    out.Write(groups);
}

} // namespace

std::optional<int> CodePageOfHeader(const Groups& header)
{
    // From R2007 on the texts are UTF-8 whatever $DWGCODEPAGE says, so the version is asked first.
    // Null leaves the choice to the caller.
    const std::vector<Variable> variables = VariablesOf(header);
    if (Is2007OrLater(TextOf(variables, kVersionVariable)))
        return kUtf8CodePage;
    return CodePageNamed(TextOf(variables, kCodePageVariable));
}

std::optional<int> DrawingCodePageOfHeader(const Groups& header)
{
    return CodePageNamed(TextOf(VariablesOf(header), kCodePageVariable));
}

void LoadHeader(const Groups& header, Loader& loader)
{
    const std::vector<Variable> variables = VariablesOf(header);
    loader.Remainder().version = TextOf(variables, kVersionVariable);
    loader.SetHandleSeed(ParseHandle(TextOf(variables, kHandleSeedVariable)));
    for (const Variable& variable : variables) {
        // Version and handle seed were taken above and are written from the drawing's state by
        // WriteHeader. In the remainder they would come out twice.
        if (variable.groups.empty() || variable.name == kVersionVariable ||
            variable.name == kHandleSeedVariable)
            continue;
        const Group& first = variable.groups[0];
        const VariableInfo* info = SavedVariable(variable.name);
        // Suits is asked before FromFile, which therefore converts only values of a fitting kind.
        // An unknown variable is kept only if all its groups hold their kind, for it is written
        // back unchanged.
        if (info ? !Suits(*info, first) || !loader.SetVariable(info->name, FromFile(*info, first.value))
                 : !std::ranges::all_of(variable.groups, HoldsItsKind))
            loader.Mended().Add(Mend::BadVariable);
        else if (!info)
            loader.Remainder().headerVariables.push_back(variable);
    }
}

void WriteHeader(const Database& drawing, GroupWriter& out)
{
    const FileRemainder& remainder = drawing.Remainder();
    // An older version is raised, because the texts go out in UTF-8: a drawing read as AC1015 is
    // written as AC1021, and one read as AC1032 keeps its version.
    const std::string_view version = Is2007OrLater(remainder.version) ? remainder.version : kVersion2007;
    const std::string codePage = TextOf(remainder.headerVariables, kCodePageVariable);
    WriteVariable(out, kVersionVariable, {{code::kText, version}});
    // This only names a code page and does not encode the texts. Keeping the name lets a later
    // reading try it on lines that are not valid UTF-8.
    WriteVariable(out, kCodePageVariable, {{kCodePageCode, codePage.empty() ? "ANSI_936" : codePage}});
    WriteVariable(out, kHandleSeedVariable, {{code::kHandle, ToString(drawing.NextHandle())}});
    // Measured once for both EXTMIN and EXTMAX.
    const std::optional<Extents> extents = VisibleExtents(drawing);
    for (const VariableInfo& info : AllVariables()) {
        if (info.scope == VariableScope::Drawing) {
            const Group group(info.headerCode, ToFile(info, SavedValue(drawing, info, extents)),
                              IsFlatPoint(info));
            WriteVariable(out, "$" + std::string(info.name), {group});
        }
    }
    for (const Variable& variable : remainder.headerVariables) {
        // The code page was taken from these variables and written at the top already.
        if (variable.name != kCodePageVariable)
            WriteVariable(out, variable.name, variable.groups);
    }
}

} // namespace host
