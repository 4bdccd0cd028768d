// The ready-made modal boxes: messages, one line of input, and files. Each stands over the top window.
#pragma once

#include "platform/ui/dialog_template.h"

#include <optional>

// Each has its icon: a warning, a stop sign, a note for a mere hint, a question mark.
enum class MessageButtons { Ok, OkStop, OkNote, YesNoCancel, YesNo };

// Gives the id of the button, which is also its object name. Without a title it bears the program's name.
int MessageBox(std::string_view text, std::string_view title = {},
               MessageButtons buttons = MessageButtons::Ok);

// Nothing after Cancel. The field's object name is "input".
std::optional<CString> InputBox(std::string_view prompt, std::string_view title,
                                std::string_view initialText);

struct FileBoxOptions {
    CString title = {};
    // Descriptions and their patterns in turn: "Slides (*.sld)|*.sld|Pictures|*.jpg;*.bmp".
    CString filter = {};
    // The folder or file to start from.
    CString initialPath = {};
    // Added to a name that is typed without one; it has no dot.
    CString defaultExtension = {};
};

// The paths are in suite form; there is none after Cancel. A file to open exists, and replacing one is
// confirmed.
std::optional<CString> AskFileToOpen(const FileBoxOptions& options);
CStringArray AskFilesToOpen(const FileBoxOptions& options);
std::optional<CString> AskFileToSave(const FileBoxOptions& options);
