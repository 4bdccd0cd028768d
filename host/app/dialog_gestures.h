// How a script works the controls of the top dialog. Each function throws ScriptError when a person could not
// do the same.
#pragma once

#include "host/app/gestures.h"
#include "platform/system/text.h"

namespace host {

// An id is a control's object name: its number or its name.
Gesture ClickControl(std::string_view id);
Gesture DoubleClickControl(std::string_view id);
Gesture TypeIntoControl(std::string_view id, std::string_view text);
Gesture ChooseInControl(std::string_view id, std::string_view text);
// A disabled control can be read too.
std::string ReadControl(std::string_view id);

// Agrees to replace a file that exists.
Gesture AnswerFileBox(const CStringArray& paths);

} // namespace host
