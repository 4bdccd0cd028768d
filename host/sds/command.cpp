// sds_command.
#include "host/commands/commands.h"
#include "host/sds/names.h"
#include "host/sds/prompting.h"

using namespace host;

namespace {

// Integers are widened to double, so that a command meets one kind of number. Entities and
// selection sets are handed over as handles.
Answer AnswerOf(const resbuf& node)
{
    const sds_value& value = node.resval;
    switch (node.restype) {
    case RTSTR:
        // Only a string that is exactly one backslash leaves the answer to the user; a path with
        // backslashes in it stays text.
        return std::string_view(value.rstring) == "\\" ? Answer(AskUser{}) : Answer(value.rstring);
    case RTSHORT:
        return static_cast<double>(value.rint);
    case RTLONG:
        return static_cast<double>(value.rlong);
    case RTREAL:
    case RTANG:
    case RTORINT:
        return value.rreal;
    case RTPOINT:
    case RT3DPOINT:
        return ToVec3(value.rpoint);
    case RTENAME:
        if (const Object* entity = ObjectNamedEvenErased(value.rlname))
            return GivenEntities{{entity->GetHandle()}};
        throw CommandError("无效的实体名。");
    case RTPICKS:
        if (const SelectionSet* set = SetNamed(value.rlname))
            return GivenEntities{set->Handles()};
        throw CommandError("无效的选择集。");
    default:
        throw CommandError("无效的命令参数。");
    }
}

// (entity point), which starts at `node` and ends where that is left.
Answer TakePick(const resbuf*& node)
{
    // `node` is the loop variable of AnswersOf. It is left on the closing RTLE, which that loop
    // then steps over, so RTLB, RTENAME, RTPOINT, RTLE gives one answer. A nested RTLB is refused
    // by AnswerOf.
    std::vector<Answer> items;
    for (node = node->rbnext; node && node->restype != RTLE; node = node->rbnext)
        items.push_back(AnswerOf(*node));
    // A null node means that the list ended before its RTLE.
    if (!node || items.size() != 2 || !std::holds_alternative<GivenEntities>(items[0]) ||
        !std::holds_alternative<Vec3>(items[1]))
        throw CommandError("需要实体及其拾取点。");
    return GivenEntities{std::get<GivenEntities>(items[0]).handles, std::get<Vec3>(items[1])};
}

std::deque<Answer> AnswersOf(std::span<const sds_arg> args)
{
    // The list is released on every way out, also when a bad argument throws.
    const std::unique_ptr<resbuf, decltype(&sds_relrb)> list(sds_buildlist_args(args), sds_relrb);
    if (!list)
        throw CommandError("无效的命令参数。");
    std::deque<Answer> answers;
    for (const resbuf* node = list.get(); node; node = node->rbnext)
        answers.push_back(node->restype == RTLB ? TakePick(node) : AnswerOf(*node));
    return answers;
}

} // namespace

int sds_command_args(std::span<const sds_arg> args)
{
    // The answers are made inside the lambda, so a CommandError about an argument passes through
    // StatusOfDialogue just like one from a running command.
    return StatusOfDialogue([&] {
        RunCommands(Session::Current(), AnswersOf(args));
        return RTNORM;
    });
}
