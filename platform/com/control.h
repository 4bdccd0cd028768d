// An object with a window of its own, which a form creates by ProgID and places among its controls.
#pragma once

#include "platform/com/dispatch.h"

#include <functional>

class QWidget;

constexpr DISPID DISPID_BACKCOLOR = -501;

enum class ControlEvent { Click, DblClick, GotFocus };

class IControl : public IDispatch {
public:
    // The form parents, places, shows and hides it. The control owns it, so a form releases the control
    // before it destroys that parent.
    virtual QWidget& Widget() = 0;

    void SetEventSink(std::function<void(ControlEvent)> sink) { m_sink = std::move(sink); }

protected:
    void Fire(ControlEvent event) const
    {
        // A copy, because the form may release the control while it handles the event.
        if (const auto sink = m_sink)
            sink(event);
    }

private:
    std::function<void(ControlEvent)> m_sink;
};

// Null when the class cannot be created or is no control.
std::shared_ptr<IControl> CreateControl(std::string_view progId);
