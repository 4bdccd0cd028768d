#include "tests/support/queued_user.h"

host::InputEvent QueuedUser::NextEvent()
{
    if (events.empty())
        return {host::InputEvent::Kind::Escape};
    host::InputEvent event = std::move(events.front());
    events.pop_front();
    return event;
}
