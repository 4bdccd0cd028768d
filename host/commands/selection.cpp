#include "host/commands/selection.h"

#include "host/commands/picking.h"
#include "host/drawing/groups.h"
#include "host/drawing/selection_set.h"

#include <unordered_set>

namespace host {
namespace {

constexpr int kPickWholeGroups = 1; // a bit of PICKSTYLE

// Flags (70) of a LAYER
constexpr int kFrozenLayer = 1;
constexpr int kLockedLayer = 4;

bool LiesOnLayerWith(const Database& drawing, const Object& entity, int flag)
{
    const Object* layer = drawing.Find(Type::Layer, entity.Text(code::kLayer));
    return layer && (layer->Int(code::kFlags) & flag);
}

class Selector {
public:
    Selector(Prompter& prompter, const SelectionRules& rules)
        : m_prompter(prompter), m_session(prompter.GetSession()), m_drawing(prompter.GetDrawing()),
          m_rules(rules)
    {
    }
    Selector(const Selector&) = delete;
    Selector& operator=(const Selector&) = delete;
    ~Selector() { m_session.User().Highlight({}); }

    std::vector<Handle> Run()
    {
        for (;;) {
            const auto [given, keyword] =
                m_prompter.AskEntities({"选择对象: ", 0, "Window Crossing Last ALL"});
            if (!given && keyword.empty())
                break;
            if (!given) {
                AddChosen(ByKeyword(keyword));
            } else if (given->handles.empty() && given->point) {
                AddChosen(ByPick(*given->point));
            } else {
                AddGiven(given->handles);
            }
            if (m_rules.takesOneAnswer && (!m_selected.IsEmpty() || !m_prompter.LastAnswerWasUsers()))
                break;
        }
        return m_selected.Handles();
    }

private:
    std::vector<Handle> ByKeyword(const std::string& keyword)
    {
        if (keyword == "Last")
            return LastEntity(m_drawing);
        if (keyword == "ALL") {
            std::vector<Handle> all;
            for (const Object& entity : m_drawing.ModelSpace().Children()) {
                if (!LiesOnLayerWith(m_drawing, entity, kFrozenLayer))
                    all.push_back(entity.GetHandle());
            }
            return all;
        }
        const Vec3 first = m_prompter.RequirePoint({"指定第一个角点: "});
        return EntitiesInWindow(m_session, first, AskOppositeCorner(first), keyword == "Crossing");
    }

    // A click beside everything starts a window, which crosses when it is drawn to the left.
    std::vector<Handle> ByPick(const Vec3& point)
    {
        if (const Object* entity = PickEntity(m_session, point, m_prompter.LastAnswerWasClick()))
            return {entity->GetHandle()};
        if (!m_prompter.LastAnswerWasClick())
            return {};
        const Vec3 opposite = AskOppositeCorner(point);
        return EntitiesInWindow(m_session, point, opposite, opposite.x < point.x);
    }

    Vec3 AskOppositeCorner(const Vec3& first)
    {
        const auto showWindow = [&](const Vec3& cursor) {
            m_prompter.Preview(
                {first, {cursor.x, first.y, first.z}, cursor, {first.x, cursor.y, first.z}, first});
        };
        return m_prompter.RequirePoint({.text = "指定对角点: ", .track = showWindow});
    }

    void AddGiven(const std::vector<Handle>& handles)
    {
        for (const Handle handle : handles) {
            const Object* entity = m_drawing.Find(handle);
            if (entity && IsMainEntity(entity->type))
                m_selected.Add(handle);
        }
    }

    void AddChosen(const std::vector<Handle>& handles)
    {
        const std::size_t countBefore = m_selected.Size();
        const bool wholeGroups = m_drawing.Variable("PICKSTYLE").Int() & kPickWholeGroups;
        m_locked.clear();
        for (const Handle handle : handles) {
            AddIfAdmitted(handle);
            if (wholeGroups)
                AddGroupsOf(handle);
        }
        m_session.User().Highlight(m_selected.Handles());
        m_prompter.Report(
            Format("找到 %zu 个，总计 %zu 个", m_selected.Size() - countBefore, m_selected.Size()));
        if (!m_locked.empty())
            m_prompter.Report(LockedReport(m_locked.size()));
    }

    void AddGroupsOf(Handle entity)
    {
        for (const Object* group : m_drawing.GroupsOf(entity)) {
            if (IsSelectableGroup(*group) && m_groupsTaken.insert(group).second) {
                for (const Handle member : MembersOf(m_drawing, *group))
                    AddIfAdmitted(member);
            }
        }
    }

    void AddIfAdmitted(Handle handle)
    {
        const Object& entity = *m_drawing.Find(handle);
        if (m_rules.admits && !m_rules.admits(entity))
            return;
        if (m_rules.edits && IsOnLockedLayer(m_drawing, entity))
            m_locked.insert(handle);
        else
            m_selected.Add(handle);
    }

    Prompter& m_prompter;
    Session& m_session;
    const Database& m_drawing;
    const SelectionRules& m_rules;
    SelectionSet m_selected;
    std::unordered_set<const Object*> m_groupsTaken;
    std::unordered_set<Handle> m_locked; // of the last choice
};

} // namespace

bool IsOnLockedLayer(const Database& drawing, const Object& entity)
{
    return LiesOnLayerWith(drawing, entity, kLockedLayer);
}

std::string LockedReport(std::size_t count)
{
    return Format("%zu 个对象位于锁定的图层上。", count);
}

std::vector<Handle> AskSelection(Prompter& prompter, const SelectionRules& rules)
{
    return Selector(prompter, rules).Run();
}

std::optional<std::vector<Handle>> AskSubjects(Prompter& prompter, const SelectionRules& rules)
{
    std::vector<Handle> selected = AskSelection(prompter, rules);
    if (selected.empty() && !prompter.HasAnswers())
        return std::nullopt;
    return selected;
}

} // namespace host
