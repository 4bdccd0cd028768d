// MOVE, ROTATE, SCALE, ERASE, OOPS, -GROUP, U and UNDO.
#include "host/commands/commands.h"
#include "host/commands/selection.h"
#include "host/display/regeneration.h"
#include "host/drawing/groups.h"
#include "host/drawing/variables.h"

namespace host {
namespace {

// The entities of a MOVE, ROTATE or SCALE with their base point. Its transforms are in the UCS.
class Subjects {
public:
    static std::optional<Subjects> Ask(Prompter& prompter)
    {
        auto entities = AskSubjects(prompter, {.edits = true});
        if (!entities)
            return std::nullopt;
        return Subjects(prompter, std::move(*entities), prompter.RequirePoint({"指定基点: "}));
    }

    const Vec3& Base() const { return m_base; }

    // A question during which the entities follow the cursor.
    Question Dragging(std::string text, int flags,
                      const std::function<Matrix(const Vec3& offset)>& transform) const
    {
        return {std::move(text), flags, "", m_base, [this, transform](const Vec3& cursor) {
                    m_prompter.GetSession().User().ShowDragged(m_entities,
                                                               InWorld(transform(cursor - m_base)));
                }};
    }

    void Apply(const Matrix& transform) const
    {
        if (const std::size_t left =
                TransformAndRemeasure(m_prompter.GetDrawing(), m_entities, InWorld(transform)))
            m_prompter.GetSession().User().Print(Format("\n%zu 个对象的类型不受支持，未作改动。", left));
    }

private:
    Subjects(Prompter& prompter, std::vector<Handle> entities, const Vec3& base)
        : m_prompter(prompter), m_entities(std::move(entities)), m_base(base)
    {
    }

    Matrix InWorld(const Matrix& transform) const
    {
        return UcsToWorld(m_prompter.GetDrawing()) * transform * WorldToUcs(m_prompter.GetDrawing());
    }

    Prompter& m_prompter;
    std::vector<Handle> m_entities;
    Vec3 m_base;
};

} // namespace

void MoveCommand(Prompter& prompter)
{
    if (const auto subjects = Subjects::Ask(prompter)) {
        const Vec3 target = prompter.RequirePoint(subjects->Dragging("指定第二点: ", 0, Matrix::Translation));
        subjects->Apply(Matrix::Translation(target - subjects->Base()));
    }
}

void RotateCommand(Prompter& prompter)
{
    if (const auto subjects = Subjects::Ask(prompter)) {
        const auto turn = [&](const Vec3& offset) {
            return Matrix::Rotation(AngleOf(offset), subjects->Base());
        };
        const auto angle = prompter.AskAngle(subjects->Dragging("指定旋转角度 <0>: ", 0, turn));
        subjects->Apply(Matrix::Rotation(angle.value.value_or(0), subjects->Base()));
    }
}

void ScaleCommand(Prompter& prompter)
{
    if (const auto subjects = Subjects::Ask(prompter)) {
        const auto scale = [&](const Vec3& offset) {
            return Matrix::Scaling(Length(offset), subjects->Base());
        };
        const auto factor = prompter.AskDistance(
            subjects->Dragging("指定比例因子: ", RSG_NONULL | RSG_NOZERO | RSG_NONEG, scale));
        subjects->Apply(Matrix::Scaling(*factor.value, subjects->Base()));
    }
}

void EraseUntilOops(Document& document, std::span<const Handle> entities)
{
    Database& drawing = document.GetDrawing();
    for (const Handle entity : entities)
        drawing.Erase(*drawing.Find(entity));
    document.lastErased.assign(entities.begin(), entities.end());
}

void EraseCommand(Prompter& prompter)
{
    if (const std::vector<Handle> entities = AskSelection(prompter, {.edits = true}); !entities.empty())
        EraseUntilOops(prompter.GetDocument(), entities);
}

// What can come back does; a reference whose block has been purged since cannot, and the user hears why.
void OopsCommand(Prompter& prompter)
{
    Database& drawing = prompter.GetDrawing();
    std::map<std::string, int> refusals;
    for (const Handle handle : prompter.GetDocument().lastErased) {
        const Object* entity = drawing.FindEvenErased(handle);
        if (!entity || !entity->IsErased())
            continue;
        Transaction transaction(drawing);
        try {
            drawing.Unerase(*entity);
            transaction.Commit();
        } catch (const DrawingError& error) {
            ++refusals[error.what()];
        }
    }
    prompter.GetDocument().lastErased.clear();
    for (const auto& [reason, count] : refusals)
        prompter.Report(Format("%d 个对象未能恢复：%s", count, reason.c_str()));
}

void GroupCommand(Prompter& prompter)
{
    prompter.AskKeyword({"输入选项 [解除编组(U)]: ", RSG_NONULL, "Ungroup"});
    for (;;) {
        const std::string name = prompter.AskName({"输入编组名: ", RSG_NONULL});
        if (const Object* group = FindGroup(prompter.GetDrawing(), name))
            return prompter.GetDrawing().Erase(*group);
        prompter.Refuse("找不到编组“" + name + "”。");
    }
}

void UndoLastCommand(Prompter& prompter)
{
    const std::optional<std::string> undone = prompter.GetDrawing().Undo();
    if (!undone)
        prompter.Report("没有可放弃的操作。");
    else
        prompter.Report(undone->empty() ? "已放弃上一步。" : "已放弃 " + *undone + "。");
}

// The command line closes every bracket after a typed command, but for those that the user has opened.
void UndoCommand(Prompter& prompter)
{
    const bool begin =
        prompter.AskKeyword({"输入选项 [开始(BE)/结束(E)]: ", RSG_NONULL, "BEgin End"}) == "BEgin";
    int& usersBrackets = prompter.GetDocument().openBrackets;
    if (!prompter.IsCalledByModule())
        usersBrackets = std::max(0, usersBrackets + (begin ? 1 : -1));
    else if (begin)
        prompter.GetDrawing().BeginStep();
    else
        prompter.GetDrawing().EndStep();
}

} // namespace host
