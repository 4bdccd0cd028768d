/*
 * Compiles a filter list into one test and runs it over the entities of model space. Each ordinary
 * node becomes a test of one group, and operator marks nest these tests by recursion. An empty
 * EntityFilter means that the list was malformed; it is passed up through all levels, so a caller
 * checks for it before selecting.
 */
#include "host/sds/filter.h"

#include "host/drawing/wildcard.h"
#include "host/sds/resbuf_chain.h"
#include "platform/system/text.h"

#include <algorithm>

namespace host {
namespace {

// A wanted string is a wildcard pattern and matches strings only; other values must be equal.
bool Matches(const Value& value, const Value& wanted)
{
    if (wanted.Holds<std::string>())
        return value.Holds<std::string>() && MatchesWildcard(value.Text(), wanted.Text());
    return value == wanted;
}

EntityFilter TestOf(int code, const Value& wanted)
{
    if (code == 0 || code == RTDXF0)
        return [wanted](const Object& entity) { return MatchesWildcard(entity.TypeName(), wanted.Text()); };
    // The wanted value is captured by copy, so the test does not depend on the list any more.
    return [code, wanted](const Object& entity) {
        const auto matches = [&](const Group& group) {
            return group.code == code && Matches(group.value, wanted);
        };
        if (code >= 1000)
            return std::ranges::any_of(entity.xdata, matches);
        // If a code occurs several times, one match is enough. If it is absent, the value that Get
        // gives for it is compared.
        return entity.Has(code) ? std::ranges::any_of(entity.groups, matches)
                                : Matches(entity.Get(code), wanted);
    };
}

EntityFilter Combine(const std::string& operation, const std::vector<EntityFilter>& operands)
{
    const auto holdsFor = [](const Object& entity) {
        return [&](const EntityFilter& test) { return test(entity); };
    };
    if (operation == "OR")
        return [=](const Object& entity) { return std::ranges::any_of(operands, holdsFor(entity)); };
    // With no operands AND holds for every entity and OR for none.
    if (operation == "AND")
        return [=](const Object& entity) { return std::ranges::all_of(operands, holdsFor(entity)); };
    return {};
}

// Reads operands up to the operation's closing mark or, at the top level, to the end of the list.
EntityFilter Compile(const resbuf*& node, const std::string& operation, bool topLevel)
{
    std::vector<EntityFilter> operands;
    while (node) {
        // The node is advanced first, so that a nested call starts behind its opening mark.
        const resbuf& current = *std::exchange(node, node->rbnext);
        const Value value = ValueOf(current);
        if (current.restype == kXDataMark)
            continue;
        if (current.restype != kFilterOperator) {
            operands.push_back(TestOf(current.restype, value));
            continue;
        }
        const std::string mark = ToUpper(Trim(value.Text()));
        // The nodes "<OR", LINE, CIRCLE, "OR>" become a single operand: the nested call runs with
        // the operation OR and returns at "OR>".
        if (!topLevel && mark == operation + ">")
            return Combine(operation, operands);
        // A closing mark that does not fit the open operation does not start with "<" and makes
        // the whole filter invalid, as does an error further in.
        if (!mark.starts_with('<') || !operands.emplace_back(Compile(node, mark.substr(1), false)))
            return {};
    }
    // A nested operation that reaches the end of the list was not closed.
    return topLevel ? Combine(operation, operands) : EntityFilter{};
}

} // namespace

EntityFilter CompileFilter(const resbuf* list)
{
    // The tests at the top level must all hold, and a null list accepts every entity.
    return Compile(list, "AND", true);
}

std::vector<Handle> SelectAll(const Database& drawing, const EntityFilter& filter)
{
    std::vector<Handle> selected;
    // Only direct children are tested, so parts such as vertices are not selected by themselves.
    for (const Object& entity : drawing.ModelSpace().Children()) {
        if (filter(entity))
            selected.push_back(entity.GetHandle());
    }
    return selected;
}

} // namespace host
