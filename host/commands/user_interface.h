// How the host talks to its user. The window implements it; commands and prompts know nothing else of it.
#pragma once

#include "host/drawing/group.h"
#include "host/include/sds.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace host {

// What a prompt waits for, so that the window can choose its cursor and whether to snap.
enum class PromptKind {
    Command,
    Text,     // also numbers, keywords and names: a click means nothing, and a blank ends the answer
    FreeText, // a text's content or a file's name, whose blanks are its own
    Point,
    Pick,
};

struct InputEvent {
    enum class Kind {
        Line, // `text` was typed and Enter pressed
        Click,
        DoubleClick,
        RightButton,
        Move,
        Escape,
        End, // the user is gone: this prompt and every later one is cancelled, and the session ends
    };

    Kind kind = Kind::End;
    std::string text = {};
    Vec3 point = {};        // the cursor in world coordinates, snapped where the window snaps
    bool isSnapped = false; // the point is a snap, which ORTHOMODE leaves as it is
};

struct FileRequest {
    std::string title;
    std::string defaultName;
    std::string description;
    std::string extension; // without its dot; others may follow it, each after a semicolon
    bool forWriting = false;
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Adds text to the history. A "\n" at its start opens a new line unless the last one is still empty.
    virtual void Print(std::string_view text) = 0;

    // Shows a prompt, which is never preceded by a line break, and puts it into the history. It stands until
    // the next one. An empty prompt lets the text printed last serve.
    virtual void ShowPrompt(std::string_view prompt, PromptKind kind) = 0;
    // Waits for the user's next action. The window itself echoes a typed line.
    virtual InputEvent NextEvent() = 0;
    // Whether Esc was pressed while no prompt was waiting; asking forgets it.
    virtual bool TakeEscape() = 0;

    // Nothing when cancelled. The path may be in either form.
    virtual std::optional<std::string> AskFile(const FileRequest& request) = 0;
    virtual std::optional<int> AskColor(int currentIndex) = 0;
    // Yes, no, or nothing when cancelled.
    virtual std::optional<bool> AskYesNo(const std::string& question) = 0;

    // The overlay lies over the picture of the drawing, which is not painted again for it.

    // Replaces the entities shown as selected.
    virtual void Highlight(std::span<const Handle> entities) = 0;
    // Shows the entities, as they are now, under a transform in world coordinates; none ends the drag.
    // Entities that change during a drag should be shown without painting the whole drawing again.
    virtual void ShowDragged(std::span<const Handle> entities, const Matrix& transform) = 0;
    // In world coordinates.
    virtual void AddPreviewLine(const Vec3& from, const Vec3& to) = 0;
    virtual void ClearPreviewLines() = 0;

    // The current document, its view or its name has changed, or a redraw was asked for. Changes to the
    // drawing itself are not announced: the window notices them before it waits. Calls may be frequent.
    virtual void Redraw() = 0;
    // Brings the history into view.
    virtual void ShowHistory() = 0;

    virtual sds_window MainWindow() = 0;
    virtual sds_window ViewWindow() = 0;
    // The width and height of the view.
    virtual sds_pixel ViewSize() = 0;
};

} // namespace host
