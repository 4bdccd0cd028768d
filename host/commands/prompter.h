// Asks for what a command needs. The answers are those that a module gave, and after them the user's.
//
// Points are in the UCS. An answer of the user's that does not fit is refused and asked for again; one of a
// module's throws CommandError. Esc throws Cancelled.
#pragma once

#include "host/commands/session.h"

#include <functional>

namespace host {

// No std::exception, for it is not an error.
struct Cancelled {};

class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stands among a module's answers for one that the user is to give.
struct AskUser {};

// A set, or one entity with the point that picks it.
struct GivenEntities {
    std::vector<Handle> handles;
    std::optional<Vec3> point = {};
};

using Answer = std::variant<std::string, double, Vec3, GivenEntities, AskUser>;

struct Question {
    std::string text;
    int flags = 0; // RSG_...
    std::string keywords = {};
    // The start of a rubber band, and what a distance or an angle given as a point is measured from.
    std::optional<Vec3> base = {};
    // Called with each place of the cursor while the user is asked, and last with a point that is given.
    std::function<void(const Vec3& cursor)> track = {};
};

// A value, a keyword, or neither for Enter.
template <class T>
struct Reply {
    std::optional<T> value = {};
    std::string keyword = {};
};

struct EntityPick {
    const Object* entity; // null after a miss
    Vec3 point;
};

class Prompter {
public:
    explicit Prompter(Session& session, std::deque<Answer> answers = {});

    Session& GetSession() const { return m_session; }
    Document& GetDocument() const { return m_session.CurrentDocument(); }
    Database& GetDrawing() const { return m_session.CurrentDrawing(); }

    bool IsCalledByModule() const { return m_calledByModule; }
    bool HasAnswers() const { return !m_answers.empty(); }
    bool LastAnswerWasUsers() const { return m_lastSource != Source::Module; }
    bool LastAnswerWasClick() const { return m_lastSource == Source::Click; }
    bool LastAnswerWasRightButton() const { return m_lastSource == Source::RightButton; }

    // Empty for Enter. A text whose blanks are its own, such as a text's content.
    std::string AskText(const Question& question) { return AskString(question, PromptKind::FreeText); }
    // A name or a word, without the blanks around it; at the keyboard a blank ends it.
    std::string AskName(const Question& question) { return Trim(AskString(question, PromptKind::Text)); }
    // A path, which may hold blanks, without those around it.
    std::string AskFileName(const Question& question)
    {
        return Trim(AskString(question, PromptKind::FreeText));
    }
    // A name that a record of that table could have.
    std::string AskSymbolName(const std::string& text, Type table);
    std::string AskKeyword(const Question& question);
    bool AskYesNo(const std::string& text, bool byDefault);
    Reply<int> AskInteger(const Question& question);
    Reply<double> AskReal(const Question& question);
    Reply<double> AskDistance(const Question& question);
    // Given in degrees, and answered in radians.
    Reply<double> AskAngle(const Question& question);
    // Sets LASTPOINT.
    Reply<Vec3> AskPoint(const Question& question);
    Reply<EntityPick> AskEntity(const Question& question);
    // A point to pick at, or a module's entities.
    Reply<GivenEntities> AskEntities(const Question& question);

    // For a question that takes nothing but a point.
    Vec3 RequirePoint(Question question);

    // Shows lines through the points until the cursor moves again.
    void Preview(const std::vector<Vec3>& points) const;
    // Turns the last answer down; when this returns, ask again.
    void Refuse(const std::string& reason) const;
    // Tells the user how the command goes, unless a module runs it with CMDECHO off.
    void Report(const std::string& message) const;

private:
    enum class Source { Module, Keyboard, Click, RightButton };

    std::string AskString(const Question& question, PromptKind kind);
    template <class T, class Convert>
    Reply<T> Ask(const Question& question, PromptKind kind, const char* refusal, Convert convert);
    template <class Measure>
    Reply<double> AskNumber(const Question& question, PromptKind kind, const char* refusal, Measure measure);
    Answer NextAnswer(const Question& question, PromptKind kind);
    Answer AwaitUser(const Question& question, PromptKind kind);
    void ShowQuestion(const Question& question, PromptKind kind);
    void Track(const Question& question, const Vec3& cursor) const;
    Vec3 CursorFor(const Question& question) const;
    std::optional<Vec3> PointIn(const Answer& answer) const;
    bool IsQuiet() const;

    Session& m_session;
    std::deque<Answer> m_answers;
    bool m_calledByModule;
    bool m_userWasAsked = false;
    Source m_lastSource = Source::Keyboard;
};

} // namespace host
