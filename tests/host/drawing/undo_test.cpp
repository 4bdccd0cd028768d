/*
 * Checks that undo brings a drawing back exactly, whatever was done to it. The fixture takes
 * snapshots of all visible state and makes random changes, some inside nested transactions, so
 * that states can be compared after each undo or rollback. The remaining cases fix the rules for
 * steps: brackets nest into one step, a rollback inside a bracket does not end it, and repeated
 * changes to one entity in a step take one journal entry. They also check when a drawing counts as
 * changed since it was saved.
 */
#include "host/drawing/groups.h"
#include "host/drawing/variables.h"
#include "tests/host/drawing/drawing_test.h"

#include <random>

namespace host {
namespace {

class UndoTest : public DrawingTest {
protected:
    // Everything that can be seen of the drawing, its indexes included.
    using State = std::vector<std::tuple<Handle, Record, const Object*, std::string, bool, std::size_t>>;

    State Snapshot() const
    {
        State state;
        for (std::size_t index = 0; index < drawing.ObjectCount(); ++index) {
            const Object* object = drawing.AtIndex(index);
            if (!object || object->IsErased())
                continue;
            const Object* owner = object->Owner();
            // Asks the owner's index by name and by key, so an index that undo left stale shows up
            // even when the object itself is right.
            const bool foundByName =
                owner && (owner->Child(object->Name()) == object || owner->Child(object->Key()));
            // The record is copied, so later changes do not reach the snapshot. The owner is kept
            // as a pointer, so undo has to bring back the same object and not an equal one.
            state.emplace_back(object->GetHandle(), *object, owner, object->Key(), foundByName,
                               drawing.GroupsOf(object->GetHandle()).size());
        }
        // Variables and earlier coordinate systems belong to no object, so they are gathered in a
        // made-up record under the null handle.
        Record variables(Type::XRecord);
        for (const VariableInfo& variable : AllVariables())
            variables.groups.emplace_back(1, drawing.Variable(variable.name));
        for (const Matrix& ucs : drawing.PreviousUcs())
            variables.groups.emplace_back(10, ucs.origin);
        state.emplace_back(Handle{}, variables, nullptr, "", false, 0);
        return state;
    }

    void ChangeAtRandom()
    {
        // Four names for all kinds of records make clashes and redefinitions frequent.
        const std::string name = "N" + std::to_string(Random(4));
        // May be null or erased, which the changes that use it have to allow for.
        const Object* any = drawing.AtIndex(Random(drawing.ObjectCount()));
        const Object* last = drawing.ModelSpace().LastChild();
        const std::function<void()> changes[] = {
            [&] { drawing.AddEntity(Line().Set(code::kLayer, name)); },
            [&] {
                drawing.AddEntity({Named(Type::Insert, name.c_str()), {Type::Attrib}});
            },
            [&] { Define(name.c_str()); },
            [&] { CreateGroup(drawing, name, "", true, false); },
            [&] { drawing.AddEntry(drawing.NamedObjects(), name, drawing.AddObject(Type::XRecord)); },
            [&] { drawing.SetVariable("CLAYER", name); },
            [&] {
                drawing.PushPreviousUcs(Matrix::Translation({static_cast<double>(Random(9)), 0, 0}));
            },
            [&] { drawing.PopPreviousUcs(); },
            [&] { last ? drawing.Modify(*last, code::kColor, Random(255)) : void(); },
            [&] { any&& IsTableRecord(any->type) ? drawing.Modify(*any, code::kName, name) : void(); },
            [&] { any ? any->IsErased() ? drawing.Unerase(*any) : drawing.Erase(*any) : void(); },
            [&] {
                if (const Object* group = FindGroup(drawing, name); group && last)
                    AddToGroup(drawing, *group, std::vector{last->GetHandle()});
            },
            [&] { ChangeInTransaction(); },
        };
        try {
            // One choice in thirteen opens a transaction that makes four more changes. That gives
            // 4/13 further transactions on average, fewer than one, so the nesting dies out.
            changes[Random(std::size(changes))]();
        } catch (const DrawingError&) {
            // A taken name and the like: the history must hold all the same.
        }
    }

    void ChangeInTransaction()
    {
        const State before = Snapshot();
        const bool commits = Random(2);
        {
            // The inner braces matter: without Commit the rollback happens as the transaction is
            // destroyed, and the snapshot below has to come after it.
            Transaction transaction(drawing);
            for (int change = 0; change < 4; ++change)
                ChangeAtRandom();
            if (commits)
                transaction.Commit();
        }
        EXPECT_TRUE(commits || Snapshot() == before);
    }

private:
    std::size_t Random(std::size_t count) { return m_random() % count; }

    // The fixed seed repeats the same changes in each run, so a failure can be reproduced.
    std::mt19937 m_random{2};
};

TEST_F(UndoTest, TakesBackEveryKindOfChangeStepByStep)
{
    std::vector<State> history;
    for (int count = 0; count < 40; ++count) {
        history.push_back(Snapshot());
        const UndoStep step(drawing);
        // Makes sure that the step holds a change even if all the random ones are refused, since
        // an unnamed step without changes would not count and the history would be one short.
        drawing.AddEntity(Line());
        for (int change = 0; change < 8; ++change)
            ChangeAtRandom();
    }
    for (; !history.empty(); history.pop_back()) {
        ASSERT_TRUE(drawing.Undo());
        ASSERT_TRUE(Snapshot() == history.back()) << "step " << history.size();
    }
    // After forty undos the drawing is new again, with nothing left to take back.
    EXPECT_FALSE(drawing.Undo());
    EXPECT_FALSE(drawing.IsChanged());
}

TEST_F(UndoTest, NestedBracketsAreOneStepAndSoIsAnEmptyNamedOne)
{
    const Object& first = drawing.AddEntity(Line());
    drawing.BeginStep("outer");
    const Handle second = drawing.AddEntity(Line()).GetHandle();
    drawing.BeginStep("inner");
    drawing.EndStep();
    drawing.AddEntity(Line());
    drawing.EndStep();
    // One call more than there are open brackets, which must do no harm.
    drawing.EndStep();
    // A name makes a step even of an empty bracket, so undoing it returns the name and leaves the
    // lines alone.
    drawing.BeginStep("nothing");
    drawing.EndStep();
    {
        // Unnamed, as that of a double click that runs no command itself, it is no step while nothing is
        // kept.
        const UndoStep unnamed(drawing);
        // Without a commit the line is rolled back, which leaves the unnamed step empty.
        const Transaction transaction(drawing);
        drawing.AddEntity(Line());
    }

    EXPECT_EQ(drawing.Undo(), "nothing");
    EXPECT_NE(drawing.ModelSpace().LastChild(), &first);
    {
        // The step that the undo runs in is no step of its own.
        const UndoStep undoing(drawing);
        EXPECT_EQ(drawing.Undo(), "outer");
    }
    EXPECT_EQ(drawing.ModelSpace().LastChild(), &first);
    // Undoing an addition removes the object altogether, unlike Erase. Its handle is still not
    // given out again, as the next line shows.
    EXPECT_FALSE(drawing.FindEvenErased(second));
    EXPECT_GT(drawing.AddEntity(Line()).GetHandle(), second);
    // Two unnamed steps are left: the line just added, then the first one.
    EXPECT_EQ(drawing.Undo(), "");
    EXPECT_EQ(drawing.Undo(), "");
    EXPECT_FALSE(drawing.Undo());
}

TEST_F(UndoTest, ABracketIsAStepStillWhenWhatWasDoneInItIsRolledBack)
{
    const Object& first = drawing.AddEntity(Line());
    {
        const Transaction transaction(drawing);
        // The bracket opens inside the transaction but outlives its rollback. The line added after
        // it still falls into "kept".
        drawing.BeginStep("kept");
        drawing.AddEntity(Line());
    }
    drawing.AddEntity(Line(kYAxis));
    drawing.EndStep();
    drawing.BeginStep("gone");
    {
        const Transaction transaction(drawing);
        // Destroyed before the transaction, so this inner bracket closes first and the rollback
        // then empties "gone", which remains a step because of its name.
        const UndoStep inner(drawing);
        drawing.AddEntity(Line());
    }
    drawing.EndStep();

    EXPECT_EQ(drawing.Undo(), "gone");
    EXPECT_EQ(drawing.Undo(), "kept");
    EXPECT_EQ(drawing.ModelSpace().LastChild(), &first);
    EXPECT_EQ(drawing.Undo(), "");
    EXPECT_FALSE(drawing.Undo());
}

TEST_F(UndoTest, AnEntityChangedAThousandTimesIsJournalledOnce)
{
    const Object& line = drawing.AddEntity(Line());
    const std::size_t before = drawing.HistorySize();
    const UndoStep drag(drawing);
    // Each move commits its own transaction, but the step around them stays open. One entry with
    // the state before the first move is enough, and Undo goes straight back to it.
    for (int move = 1; move <= 1000; ++move) {
        Transaction transaction(drawing);
        drawing.Modify(line, 11, kYAxis * move);
        transaction.Commit();
    }
    EXPECT_EQ(drawing.HistorySize(), before + 1);
    drawing.Undo();
    EXPECT_EQ(line.Point(11), kXAxis);
}

TEST_F(UndoTest, TheDrawingIsChangedWhileItDiffersFromWhatWasSaved)
{
    const UndoStep step(drawing);
    const Object& line = drawing.AddEntity(Line());
    // Saving in the middle of a step puts the saved state between two of its changes. The
    // cancelled erasure returns to that very state.
    drawing.MarkSaved();
    {
        const Transaction cancelled(drawing);
        drawing.Erase(line);
    }
    EXPECT_FALSE(drawing.IsChanged());
    drawing.Modify(line, code::kColor, 1);
    EXPECT_TRUE(drawing.IsChanged());

    // Undo goes back past the saved state, as the line was added in the same step. The new line
    // makes one addition again, as at the time of saving, but a different one, so counting changes
    // would not be enough.
    drawing.Undo();
    drawing.AddEntity(Line(kYAxis));
    EXPECT_TRUE(drawing.IsChanged());
}

} // namespace
} // namespace host
