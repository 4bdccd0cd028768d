// A module that calls the host as a script tells it to, and prints what comes back as [label value].
// Its functions are named after its file: Puppet.dll defines puppet-real, puppet-drag and so on.
#include "hostlib/owners.h"
#include "platform/system/loader.h"
#include "platform/system/paths.h"

#include <functional>
#include <stdexcept>

namespace {

using Arguments = std::vector<const resbuf*>;

// Filled in by SDS_EntryPoint before the first request is served, because Serve builds the names
// of the functions from it.
std::string moduleName;

// The space goes in only before a value that is not empty, so "norm" alone prints [norm], and
// "norm" with "5" prints [norm 5].
void Say(const char* label, const std::string& value = {})
{
    sds_printf("\n[%s%s%s]\n", label, value.empty() ? "" : " ", value.c_str());
}

std::string TextOf(const sds_point& point)
{
    return Format("%g,%g", point.x, point.y);
}

// The walk stops at group 0 and nowhere else, so the entity must exist and its list must hold its
// type.
std::string TypeOf(const sds_name& entity)
{
    const ResbufList list(sds_entgetII(entity));
    const resbuf* node = list.get();
    while (node->restype != 0)
        node = node->rbnext;
    return node->resval.rstring;
}

// The caller's host call has finished before this runs, and value is invoked on RTNORM alone. A
// lambda may therefore read outputs that the host fills in only on success. RTKWORD fetches the
// keyword and RTERROR reads ERRNO, where 0 prints a bare [error]. If either of these lookups
// fails, the status ends up as "strange".
void SayOutcome(int status, const std::function<std::string()>& value = {})
{
    std::string keyword;
    resbuf reason;
    if (status == RTNORM)
        Say("norm", value ? value() : "");
    else if (status == RTKWORD && sds_getinput(keyword) == RTNORM)
        Say("keyword", keyword);
    else if (status == RTERROR && sds_getvar("ERRNO", reason) == RTNORM)
        Say("error", reason.resval.rint ? std::to_string(reason.resval.rint) : "");
    else
        Say(status == RTNONE ? "none" : status == RTCAN ? "cancel" : "strange");
}

// "@all" is the set of all entities, "@last" the newest, "@stale" a freed set, and "@x,y" a point.
void Command(const Arguments& arguments)
{
    // This set must live until the command has run, since the list holds just its name. It is
    // taken beforehand, so what the command creates is not in it. The unnamed set behind "@stale"
    // is the opposite case: it is gone at the end of its statement, which leaves a freed name in
    // the list.
    const SelectionSet all = SelectionSet::All(nullptr);
    sds_name last;
    sds_entlast(last);
    std::vector<sds_arg> list;
    for (const resbuf* node : arguments) {
        // An argument that is not a string gives an empty text, which matches none of the special
        // words.
        const std::string_view text = node->restype == RTSTR ? node->resval.rstring : "";
        // Values go in as a type code followed by the value, while a parenthesis is a code alone.
        // The special words are compared before the general '@' case, which would otherwise read
        // "@all" as a point. "@15,5" gives 15 from the text after '@' and 5 from the text after
        // the comma.
        if (node->restype == RTREAL)
            list.insert(list.end(), {RTREAL, node->resval.rreal});
        else if (text == "@all" || text == "@stale")
            list.insert(list.end(), {RTPICKS, text == "@all" ? all.Name() : SelectionSet().Name()});
        else if (text == "@last")
            list.insert(list.end(), {RTENAME, last});
        else if (text == "(" || text == ")")
            list.emplace_back(text == "(" ? RTLB : RTLE);
        else if (text.starts_with('@'))
            list.insert(list.end(), {RT3DPOINT, sds_point{LeadingReal(text.substr(1)),
                                                          LeadingReal(text.substr(text.find(',') + 1)), 0}});
        else
            list.insert(list.end(), {RTSTR, node->resval.rstring});
    }
    SayOutcome(sds_command_args(list));
}

// The script passes the control bits and then the keywords. They hold for the next input call
// alone, so sds_initget has to come directly before sds_getreal.
void GetReal(const Arguments& arguments)
{
    double value = 0;
    sds_initget(arguments[0]->resval.rint, arguments[1]->resval.rstring);
    SayOutcome(sds_getreal("\nreal:", value), [&] { return Format("%g", value); });
}

void GetInteger(const Arguments&)
{
    int value = 0;
    SayOutcome(sds_getint("\ninteger:", value), [&] { return std::to_string(value); });
}

void GetPoint(const Arguments&)
{
    sds_point point;
    // RSG_OTHER lets through text that is neither a point nor one of the keywords. It comes back
    // as RTKWORD, so SayOutcome prints it as a keyword.
    sds_initget(RSG_OTHER, "X M");
    SayOutcome(sds_getpoint(nullptr, "\npoint:", point), [&] { return TextOf(point); });
}

void GetWord(const Arguments&)
{
    std::string text;
    SayOutcome(sds_getstring(false, "\nword:", text), [&] { return text; });
}

void Pick(const Arguments&)
{
    sds_name entity;
    sds_point point;
    SayOutcome(sds_entsel("\npick:", entity, point), [&] {
        sds_name inner;
        sds_matrix toWorld{};
        resbuf* containers = nullptr;
        // The true makes the host use the given point instead of asking the user again.
        sds_nentselp("", inner, point, true, toWorld, &containers);
        // Frees the list of containers after the text is built, since the return expression still
        // reads its first node. The list is null for an entity that is not nested.
        const ResbufList owner(containers);
        return TypeOf(entity) + " " + TypeOf(inner) + " " + TextOf({toWorld[0][3], toWorld[1][3]}) +
               (containers ? " in " + TypeOf(containers->resval.rlname) : "");
    });
}

// The lines that the user selects, or with arguments those of a window from the origin.
void SelectLines(const Arguments& arguments)
{
    const ResbufList filter(sds_buildlist(RTDXF0, "LINE"));
    const sds_point origin;
    const sds_point corner{15, 15};
    sds_name set;
    // A null mode leaves the selection to the user. Otherwise the first argument is the mode, such
    // as "W", and applies to the corners 0,0 and 15,15.
    const char* mode = arguments.empty() ? nullptr : arguments[0]->resval.rstring;
    SayOutcome(sds_ssget(mode, &origin, &corner, filter.get(), set), [&] {
        sds_point low;
        sds_point high;
        sds_entextent(set, low, high);
        return std::to_string(SelectionSet(set).Length()) + " " + TextOf(low) + " " + TextOf(high);
    });
}

// It gives up left of the origin, and throws below it.
int FollowCursor(const sds_point& cursor, sds_matrix& transform)
{
    // This test precedes the print, so a cursor below the origin leaves no [cursor] line, while
    // one at -1,2 is printed and then refused with RTERROR.
    if (cursor.y < 0)
        throw std::runtime_error("thrown in a drag");
    Say("cursor", TextOf(cursor));
    // The translation is in the last column. The set moves by the cursor's own coordinates, as if
    // it were held at the origin.
    transform = {{{1, 0, 0, cursor.x}, {0, 1, 0, cursor.y}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    return cursor.x < 0 ? RTERROR : RTNORM;
}

void Drag(const Arguments&)
{
    sds_point point;
    // The temporary set lives until the whole statement ends, so its name stays valid throughout
    // the drag.
    SayOutcome(sds_draggen(SelectionSet::All(nullptr).Name(), "\ndrag:", 1, FollowCursor, point),
               [&] { return TextOf(point); });
}

// Passing the first node passes the nodes linked behind it too, so the list that Serve received
// goes on as the function's name and its arguments.
void Invoke(const Arguments& arguments)
{
    resbuf* result = nullptr;
    const int status = sds_invoke(arguments[0], &result);
    const ResbufList owner(result);
    SayOutcome(status, [&] {
        // Both branches of the inner conditional become double, so %g also suits an integer
        // result. Without a result the outcome is a bare [norm].
        return !result ? ""
                       : Format("%g", result->restype == RTREAL ? result->resval.rreal : result->resval.rint);
    });
}

// A position in this table is the code of the function: Serve registers "real" with 1 and gets 1
// back from sds_getfuncode. Names and handlers thus stay paired when entries are added or moved.
const std::pair<const char*, void (*)(const Arguments&)> kFunctions[] = {
    {"command", Command},
    {"real", GetReal},
    {"integer", GetInteger},
    {"point", GetPoint},
    {"word", GetWord},
    {"pick", Pick},
    {"lines", SelectLines},
    {"drag", Drag},
    {"invoke", Invoke},
    {"double", [](const Arguments& arguments) { sds_retreal(2 * arguments[0]->resval.rreal); }},
    {"load", [](const Arguments& arguments) { SayOutcome(sds_xload(arguments[0]->resval.rstring)); }},
    {"send", [](const Arguments& arguments) { SayOutcome(sds_sendmessage(arguments[0]->resval.rstring)); }},
    {"throw", [](const Arguments&) { throw std::runtime_error("thrown in a command"); }},
    {"exit", [](const Arguments&) { sds_exit(-1); }},
};

// Handles one request. RQSUBR runs a function, RQXLOAD registers the functions, and any other code
// is reported as an unload.
void Serve(int request)
{
    if (request == RQSUBR) {
        const ResbufList list(sds_getargs());
        // Holds pointers into the list above, which must outlive the call of the function. A call
        // without arguments gives an empty vector.
        Arguments arguments;
        for (const resbuf* node = list.get(); node; node = node->rbnext)
            arguments.push_back(node);
        return kFunctions[sds_getfuncode()].second(arguments);
    }
    Say(request == RQXLOAD ? "load" : "unload", moduleName);
    for (int code = 0; request == RQXLOAD && code < std::ssize(kFunctions); ++code)
        sds_defun(moduleName + "-" + kFunctions[code].first, code);
}

// The loop in the entry point has no exit of its own, so this prints when an exception from Serve
// or sds_link unwinds the entry point.
struct Farewell {
    ~Farewell() { Say("unwound", moduleName); }
};

} // namespace

extern "C" VELDA_EXPORT void SDS_EntryPoint()
{
    std::string path;
    sds_window window = nullptr;
    void* instance = nullptr;
    SDS_GetGlobals(path, window, instance);
    moduleName = FileTitleOf(path);
    sds_setcallbackfunc([](int event) {
        Say("event", std::to_string(event));
        return RTNORM;
    });
    const Farewell farewell;
    // Every pass reports the previous request as done and waits for the next one, whose code Serve
    // gets.
    for (;;)
        Serve(sds_link(RSRSLT));
}
