#include "host/commands/prompter.h"

#include "host/commands/parsing.h"
#include "host/commands/picking.h"
#include "host/drawing/checks.h"
#include "host/drawing/variables.h"

#include <climits>

namespace host {
namespace {

// Takes away what a prompt has put over the view, however the prompt ends.
class OverlayScope {
public:
    explicit OverlayScope(UserInterface& user) : m_user(user) {}
    OverlayScope(const OverlayScope&) = delete;
    OverlayScope& operator=(const OverlayScope&) = delete;
    ~OverlayScope()
    {
        m_user.ClearPreviewLines();
        m_user.ShowDragged({}, {});
    }

private:
    UserInterface& m_user;
};

std::optional<double> NumberIn(const Answer& answer)
{
    if (const auto* text = std::get_if<std::string>(&answer))
        return ParseReal(*text);
    const auto* number = std::get_if<double>(&answer);
    return number && std::isfinite(*number) ? std::optional(*number) : std::nullopt;
}

std::optional<std::string> KeywordIn(const Answer& answer, const Question& question)
{
    const auto* text = std::get_if<std::string>(&answer);
    if (!text)
        return std::nullopt;
    const auto keyword = MatchKeyword(*text, question.keywords);
    return keyword || !(question.flags & RSG_OTHER) ? keyword : Trim(*text);
}

bool IsEnter(const Answer& answer)
{
    const auto* text = std::get_if<std::string>(&answer);
    return text && Trim(*text).empty();
}

// Null when the flags allow the number.
const char* ObjectionTo(double number, int flags)
{
    if ((flags & RSG_NOZERO) && number == 0)
        return "值不能为零。";
    return (flags & RSG_NONEG) && number < 0 ? "值不能为负。" : nullptr;
}

} // namespace

Prompter::Prompter(Session& session, std::deque<Answer> answers)
    : m_session(session), m_answers(std::move(answers)), m_calledByModule(!m_answers.empty())
{
}

template <class T, class Convert>
Reply<T> Prompter::Ask(const Question& question, PromptKind kind, const char* refusal, Convert convert)
{
    for (;; Refuse(refusal)) {
        const Answer answer = NextAnswer(question, kind);
        if (IsEnter(answer)) {
            if (!(question.flags & RSG_NONULL))
                return {};
        } else if (std::optional<T> value = convert(answer)) {
            return {std::move(value)};
        } else if (const auto keyword = KeywordIn(answer, question)) {
            return {std::nullopt, *keyword};
        }
    }
}

template <class Measure>
Reply<double> Prompter::AskNumber(const Question& question, PromptKind kind, const char* refusal,
                                  Measure measure)
{
    for (;;) {
        Reply<double> reply = Ask<double>(question, kind, refusal, measure);
        const char* objection = reply.value ? ObjectionTo(*reply.value, question.flags) : nullptr;
        if (!objection)
            return reply;
        Refuse(objection);
    }
}

std::string Prompter::AskString(const Question& question, PromptKind kind)
{
    for (;; Refuse("需要输入文字。")) {
        const Answer answer = NextAnswer(question, kind);
        const auto* text = std::get_if<std::string>(&answer);
        if (text && !((question.flags & RSG_NONULL) && IsEnter(answer)))
            return *text;
    }
}

std::string Prompter::AskSymbolName(const std::string& text, Type table)
{
    for (;;) {
        std::string name = AskName({text, RSG_NONULL});
        if (IsValidSymbolName(table, name))
            return name;
        Refuse("“" + name + "”不是有效的名称。");
    }
}

std::string Prompter::AskKeyword(const Question& question)
{
    const auto nothing = [](const Answer&) { return std::nullopt; };
    return Ask<int>(question, PromptKind::Text, "无效的选项。", nothing).keyword;
}

bool Prompter::AskYesNo(const std::string& text, bool byDefault)
{
    const std::string keyword =
        AskKeyword({text + (byDefault ? " [是(Y)/否(N)] <Y>: " : " [是(Y)/否(N)] <N>: "), 0, "Yes No"});
    return keyword.empty() ? byDefault : keyword == "Yes";
}

Reply<int> Prompter::AskInteger(const Question& question)
{
    const auto reply = AskNumber(question, PromptKind::Text, "需要整数。", [](const Answer& answer) {
        const auto number = NumberIn(answer);
        return number && *number == std::trunc(*number) && std::abs(*number) <= INT_MAX ? number
                                                                                        : std::nullopt;
    });
    return {reply.value ? std::optional(static_cast<int>(*reply.value)) : std::nullopt, reply.keyword};
}

Reply<double> Prompter::AskReal(const Question& question)
{
    return AskNumber(question, PromptKind::Text, "需要数值。", NumberIn);
}

Reply<double> Prompter::AskDistance(const Question& question)
{
    return AskNumber(question, PromptKind::Point, "需要数值或点。", [&](const Answer& answer) {
        const auto point = PointIn(answer);
        return point ? Distance(*question.base, *point) : NumberIn(answer);
    });
}

Reply<double> Prompter::AskAngle(const Question& question)
{
    return AskNumber(question, PromptKind::Point, "需要角度或点。", [&](const Answer& answer) {
        if (const auto point = PointIn(answer))
            return std::optional(AngleOf(*point - *question.base));
        const auto degrees = NumberIn(answer);
        return degrees ? std::optional(Radians(*degrees)) : std::nullopt;
    });
}

Reply<Vec3> Prompter::AskPoint(const Question& question)
{
    const char* refusal = question.keywords.empty() ? "需要点。" : "需要点或选项。";
    Reply<Vec3> reply = Ask<Vec3>(question, PromptKind::Point, refusal,
                                  [this](const Answer& answer) { return PointIn(answer); });
    if (reply.value)
        GetDrawing().SetVariable("LASTPOINT", *reply.value);
    return reply;
}

Vec3 Prompter::RequirePoint(Question question)
{
    question.flags = RSG_NONULL;
    return *AskPoint(question).value;
}

Reply<GivenEntities> Prompter::AskEntities(const Question& question)
{
    return Ask<GivenEntities>(question, PromptKind::Pick, "无效的选择。",
                              [this](const Answer& answer) -> std::optional<GivenEntities> {
                                  if (const auto* given = std::get_if<GivenEntities>(&answer))
                                      return *given;
                                  const auto point = PointIn(answer);
                                  return point ? std::optional(GivenEntities{{}, point}) : std::nullopt;
                              });
}

Reply<EntityPick> Prompter::AskEntity(const Question& question)
{
    const auto [given, keyword] = AskEntities(question);
    if (!given)
        return {std::nullopt, keyword};
    if (!given->point)
        throw CommandError("需要实体及其拾取点。");
    const Object* entity = given->handles.empty() ? PickEntity(m_session, *given->point, LastAnswerWasClick())
                                                  : GetDrawing().Find(given->handles.front());
    return {EntityPick{entity, *given->point}};
}

void Prompter::Preview(const std::vector<Vec3>& points) const
{
    const Matrix toWorld = UcsToWorld(GetDrawing());
    for (std::size_t i = 1; i < points.size(); ++i)
        m_session.User().AddPreviewLine(toWorld.MapPoint(points[i - 1]), toWorld.MapPoint(points[i]));
}

void Prompter::Refuse(const std::string& reason) const
{
    if (!LastAnswerWasUsers())
        throw CommandError(reason);
    m_session.User().Print("\n" + reason);
}

void Prompter::Report(const std::string& message) const
{
    if (!IsQuiet())
        m_session.User().Print("\n" + message);
}

bool Prompter::IsQuiet() const
{
    return m_calledByModule && GetDrawing().Variable("CMDECHO").Int() == 0;
}

Answer Prompter::NextAnswer(const Question& question, PromptKind kind)
{
    if (HasAnswers()) {
        Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        m_lastSource = Source::Module;
        if (!std::holds_alternative<AskUser>(answer))
            return answer;
    }
    return AwaitUser(question, kind);
}

Answer Prompter::AwaitUser(const Question& question, PromptKind kind)
{
    if (m_session.HasEnded())
        throw Cancelled{};
    const OverlayScope overlay(m_session.User());
    ShowQuestion(question, kind);
    for (;;) {
        if (m_session.cursor && kind == PromptKind::Point)
            Track(question, CursorFor(question));

        const InputEvent event = m_session.NextEvent();
        switch (event.kind) {
        case InputEvent::Kind::Line:
            m_lastSource = Source::Keyboard;
            if (const auto point = PointIn(event.text); point && kind == PromptKind::Point)
                Track(question, *point);
            return event.text;
        case InputEvent::Kind::RightButton:
            m_lastSource = Source::RightButton;
            return std::string();
        case InputEvent::Kind::Click:
            if (kind == PromptKind::Text || kind == PromptKind::FreeText)
                break;
            m_lastSource = Source::Click;
            Track(question, CursorFor(question));
            return CursorFor(question);
        case InputEvent::Kind::Escape:
        case InputEvent::Kind::End:
            m_session.escapePressed = true;
            m_session.User().Print("\n*取消*");
            throw Cancelled{};
        case InputEvent::Kind::DoubleClick:
        case InputEvent::Kind::Move:
            break;
        }
    }
}

// A module that turns CMDECHO off has printed its own words for the answer that it leaves to the user.
void Prompter::ShowQuestion(const Question& question, PromptKind kind)
{
    std::string_view text = IsQuiet() && !m_userWasAsked ? std::string_view() : question.text;
    m_userWasAsked = true;
    if (const std::size_t lastBreak = text.rfind('\n'); lastBreak != std::string_view::npos) {
        m_session.User().Print(text.substr(0, lastBreak + 1));
        text.remove_prefix(lastBreak + 1);
    }
    m_session.User().ShowPrompt(text, kind);
}

void Prompter::Track(const Question& question, const Vec3& cursor) const
{
    m_session.User().ClearPreviewLines();
    if (question.base)
        Preview({*question.base, cursor});
    if (question.track)
        question.track(cursor);
}

Vec3 Prompter::CursorFor(const Question& question) const
{
    Vec3 cursor = WorldToUcs(GetDrawing()).MapPoint(*m_session.cursor);
    // A point that the user has snapped to is meant as it is.
    if (question.base && !m_session.cursorIsSnapped && GetDrawing().Variable("ORTHOMODE").Int() != 0) {
        const Vec3 offset = cursor - *question.base;
        if (std::abs(offset.x) < std::abs(offset.y))
            cursor.x = question.base->x;
        else
            cursor.y = question.base->y;
    }
    return cursor;
}

std::optional<Vec3> Prompter::PointIn(const Answer& answer) const
{
    if (const auto* text = std::get_if<std::string>(&answer))
        return ParsePoint(*text, GetDrawing().Variable("LASTPOINT").Point());
    const auto* point = std::get_if<Vec3>(&answer);
    return point && IsFinite(*point) ? std::optional(*point) : std::nullopt;
}

} // namespace host
