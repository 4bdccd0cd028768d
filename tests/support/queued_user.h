// A user without a window, whose actions a test lines up beforehand.
#pragma once

#include "host/commands/user_interface.h"

#include <deque>

class QueuedUser : public host::UserInterface {
public:
    // When they run out, the user presses Esc.
    std::deque<host::InputEvent> events;
    // The answers to message boxes; when they run out, the box is cancelled.
    std::deque<std::optional<bool>> yesNoAnswers;
    // All that was printed, and each prompt on a line of its own.
    std::string output;

    void Print(std::string_view text) override { output += text; }
    void ShowPrompt(std::string_view prompt, host::PromptKind) override
    {
        output += "\n" + std::string(prompt);
    }
    host::InputEvent NextEvent() override;
    bool TakeEscape() override { return false; }

    std::optional<std::string> AskFile(const host::FileRequest&) override { return std::nullopt; }
    std::optional<int> AskColor(int) override { return std::nullopt; }
    std::optional<bool> AskYesNo(const std::string& question) override;

    void Highlight(std::span<const host::Handle>) override {}
    void ShowDragged(std::span<const host::Handle>, const host::Matrix&) override {}
    void AddPreviewLine(const host::Vec3&, const host::Vec3&) override {}
    void ClearPreviewLines() override {}
    void Redraw() override {}
    void ShowHistory() override {}

    sds_window MainWindow() override { return nullptr; }
    sds_window ViewWindow() override { return nullptr; }
    sds_pixel ViewSize() override { return {800, 600}; }
};
