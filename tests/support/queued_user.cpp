/*
 * Hands the host the events and box answers that a test has queued, oldest first, and never waits
 * for more.
 */
#include "tests/support/queued_user.h"

host::InputEvent QueuedUser::NextEvent()
{
    if (events.empty())
        return {host::InputEvent::Kind::Escape};
    host::InputEvent event = std::move(events.front());
    events.pop_front();
    return event;
}

std::optional<bool> QueuedUser::AskYesNo(const std::string& question)
{
    // The question is recorded even when no answer is left.
    output += "\n" + question;
    if (yesNoAnswers.empty())
        return std::nullopt;
    const std::optional<bool> answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}
