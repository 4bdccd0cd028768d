// The sds_* functions that ask the user.
#include "host/commands/picking.h"
#include "host/sds/names.h"
#include "host/sds/prompting.h"
#include "host/sds/resbuf_chain.h"
#include "platform/system/paths.h"
#include "platform/system/text.h"

#include <utility>

using namespace host;

namespace {

// What sds_initget has set for the next prompt.
Question nextQuestion;

// Whether the last sds_entsel was a click: a second pick at its point must reach as far as the first.
bool lastPickWasClick = false;

// A module may name the kind of its files in English, as "xls Files"; the dialog says "XLS 文件", as its list
// does.
std::string KindOfFiles(const std::string& description)
{
    // "xls Files" loses these six characters, and the "xls" that remains is put in capitals.
    constexpr std::string_view kEnglish = " Files";
    // A description that is nothing but the suffix names no kind, so it is returned as it came.
    if (description.size() <= kEnglish.size() || !EndsWithNoCase(description, kEnglish))
        return description;
    return ToUpper(std::string_view(description).substr(0, description.size() - kEnglish.size())) + " 文件";
}

// A drag callback has asked for the end of the drag.
struct DragAborted {};

// The frame of the prompting functions. It takes the settings of sds_initget and clears them
// before the dialogue starts, so they serve one prompt even if that is cancelled, and what a
// callback sets meanwhile is kept for the next one. The dialogue's status reaches the caller
// through StatusOfDialogue.
template <class Dialogue>
int Ask(const std::string& prompt, Dialogue dialogue)
{
    Question question = std::exchange(nextQuestion, {});
    question.text = prompt;
    Prompter prompter(Session::Current());
    return StatusOfDialogue([&] { return dialogue(prompter, question); });
}

// A value comes first, then an empty answer as RTNONE; what is left is a keyword, stored in the
// session for sds_getinput to read.
template <class T>
int StatusOf(const Reply<T>& reply)
{
    if (reply.value)
        return RTNORM;
    if (reply.keyword.empty())
        return RTNONE;
    Session::Current().lastKeyword = reply.keyword;
    return RTKWORD;
}

template <class T>
int Deliver(const Reply<T>& reply, T& value)
{
    // Without a value the caller's variable keeps its content, so a module can put its default
    // there beforehand and accept RTNONE.
    value = reply.value.value_or(value);
    return StatusOf(reply);
}

int Deliver(const Reply<Vec3>& reply, sds_point& point)
{
    if (reply.value)
        point = ToSdsPoint(*reply.value);
    return StatusOf(reply);
}

// ERRNO tells the module why it got RTERROR: OL_ENTSELPICK for a pick that found nothing,
// OL_ENTSELNULL for an empty answer.
int FailPick(int reason)
{
    Session::Current().CurrentDrawing().SetVariable("ERRNO", reason);
    return RTERROR;
}

resbuf* NamesOf(const std::vector<const Object*>& objects)
{
    ResbufChain names;
    for (const Object* object : objects)
        names.Append(RTENAME).resval.rlname = NameOf(*object);
    return names.Release();
}

// Moves a set with the cursor while AskPoint waits for the point. The tracking function calls the
// module's callback and shows the set under the transform it returns. The question is taken by
// value because the tracker is put into it.
int Drag(Prompter& prompter, Question question, const sds_name& set, sds_dragfunc callback, sds_point& point)
{
    // The last transform that the callback accepted, at first the identity. Each call starts from
    // it, so a callback may change it step by step.
    Matrix shown;
    question.track = [&](const Vec3& cursor) {
        sds_matrix transform = ToSdsMatrix(shown);
        const int status = callback(ToSdsPoint(cursor), transform);
        const SelectionSet* members = SetNamed(set); // The callback may have changed or freed it.
        // Throwing is the way out of AskPoint from within the tracker; the handler below turns it
        // into RTERROR and the point stays as it was.
        if (!members || (status != RTNORM && status != RTNONE))
            throw DragAborted{};
        // After RTNONE the matrix is ignored and the set is shown where it was.
        if (status == RTNORM)
            shown = ToMatrix(transform);
        prompter.GetSession().User().ShowDragged(members->Handles(), shown);
    };
    try {
        const Reply<Vec3> reply = prompter.AskPoint(question);
        // The modules hear of the right button before sds_draggen returns to its caller.
        if (prompter.LastAnswerWasRightButton())
            prompter.GetSession().NotifyModules(SDS_CBRBUTTONDN);
        return Deliver(reply, point);
    } catch (const DragAborted&) {
        return RTERROR;
    }
}

} // namespace

int sds_initget(int flags, const std::string& keywords)
{
    // Each call replaces flags and keywords together; nothing adds up over several calls.
    nextQuestion = {"", flags, keywords};
    return RTNORM;
}

int sds_getinput(std::string& keyword)
{
    // Reading does not clear the keyword, so a second call gives it again.
    keyword = Session::Current().lastKeyword;
    return keyword.empty() ? RTERROR : RTNORM;
}

int sds_getpoint(const sds_point* base, const std::string& prompt, sds_point& point)
{
    return Ask(prompt, [&](Prompter& prompter, Question& question) {
        if (base)
            question.base = ToVec3(*base);
        return Deliver(prompter.AskPoint(question), point);
    });
}

int sds_getreal(const std::string& prompt, double& value)
{
    return Ask(prompt, [&](Prompter& prompter, const Question& question) {
        return Deliver(prompter.AskReal(question), value);
    });
}

int sds_getint(const std::string& prompt, int& value)
{
    return Ask(prompt, [&](Prompter& prompter, const Question& question) {
        return Deliver(prompter.AskInteger(question), value);
    });
}

int sds_getstring(bool allowBlanks, const std::string& prompt, std::string& text)
{
    return Ask(prompt, [&](Prompter& prompter, const Question& question) {
        // Without blanks allowed, only what stands before the first blank is kept: "A B" gives
        // "A".
        text = allowBlanks ? prompter.AskText(question) : Split(prompter.AskName(question), ' ').front();
        return RTNORM;
    });
}

int sds_getfiled(const std::string& title, const std::string& defaultName, const std::string& types,
                 int flags, resbuf& result)
{
    // The part before the first bar describes the type and the part after the last bar is its
    // pattern. Without a bar the whole string serves as both.
    const CStringArray type = Split(types, '|');
    const auto path = Session::Current().User().AskFile(
        {title, defaultName, KindOfFiles(type.front()), type.back(), (flags & SDS_FILE_NEW) != 0});
    if (!path)
        return RTCAN;
    result.restype = RTSTR;
    // The string is a copy on the host's heap that the caller must free. The result is written
    // only once a file is chosen.
    result.resval.rstring = sds_strdup(ToSuitePath(*path).c_str());
    return RTNORM;
}

int sds_entsel(const std::string& prompt, sds_name& entity, sds_point& pickPoint)
{
    return Ask(prompt.empty() ? "选择对象: " : prompt, [&](Prompter& prompter, const Question& question) {
        const Reply<EntityPick> reply = prompter.AskEntity(question);
        // A keyword is no failed pick: it returns RTKWORD and leaves ERRNO alone.
        if (!reply.value)
            return reply.keyword.empty() ? FailPick(OL_ENTSELNULL) : StatusOf(reply);
        lastPickWasClick = prompter.LastAnswerWasClick();
        // The point is handed over before the entity is checked, so the caller has it even when
        // the pick hit nothing.
        pickPoint = ToSdsPoint(reply.value->point);
        if (!reply.value->entity)
            return FailPick(OL_ENTSELPICK);
        entity = NameOf(*reply.value->entity);
        return RTNORM;
    });
}

int sds_nentselp(const std::string& prompt, sds_name& entity, sds_point& pickPoint, bool usePoint,
                 sds_matrix& toWorld, resbuf** containers)
{
    // Cleared first, so the caller can release the list whatever status comes back.
    if (containers)
        *containers = nullptr;
    // With usePoint the caller's own point is used and nobody is asked; otherwise sds_entsel fills
    // in the point. The reach of the pick below follows the last sds_entsel in both cases.
    if (const int status = usePoint ? RTNORM : sds_entsel(prompt, entity, pickPoint); status != RTNORM)
        return status;
    const auto pick = PickNear(Session::Current(), ToVec3(pickPoint), lastPickWasClick);
    if (!pick)
        return FailPick(OL_ENTSELPICK);
    // Replaces the entity that sds_entsel gave with the innermost one at the point.
    entity = NameOf(*pick->innermost);
    toWorld = ToSdsMatrix(pick->innermostToWorld);
    if (containers)
        *containers = NamesOf(pick->containers);
    return RTNORM;
}

int sds_draggen(const sds_name& set, const std::string& prompt, int, sds_dragfunc callback, sds_point& point)
{
    return Ask(prompt, [&](Prompter& prompter, const Question& question) {
        // A null callback or an unknown set fails without a prompt, though Ask has by then used up
        // the settings of sds_initget.
        return callback && SetNamed(set) ? Drag(prompter, question, set, callback, point) : RTERROR;
    });
}

int sds_usrbrk()
{
    Session& session = Session::Current();
    // TakeEscape stands first so that it is called even when the flag is already set. Once set,
    // the flag is not cleared here, and later calls keep returning 1.
    session.escapePressed = session.User().TakeEscape() || session.escapePressed;
    return session.escapePressed ? 1 : 0;
}
