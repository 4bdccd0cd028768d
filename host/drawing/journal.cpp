/*
 * Records the changes to a drawing as a list of entries and undoes them by reverting from the end.
 * Steps mark where each undoable unit starts, and marks do the same for open transactions, so both
 * are just places in one list. An object's m_journalledAt is the number, counted from 1, of the
 * entry that holds its latest state, with 0 for none. It lets repeated modifications within one
 * step share a single saved record. Transactions must end in the reverse order of their start, as
 * the marks form a stack.
 */
#include "host/drawing/journal.h"

#include <algorithm>
#include <utility>

namespace host {

void Journal::NoteMade(Object& object)
{
    AppendState(Kind::Made, object, nullptr);
}

void Journal::NoteModified(Object& object, Record before)
{
    // An entry above the floor already holds the state to go back to. With a floor of 4, an object
    // last journalled at 3 is saved again, but one at 5 is not.
    if (object.m_journalledAt <= Floor())
        AppendState(Kind::Modified, object, std::make_unique<Record>(std::move(before)));
}

void Journal::NoteErasedOrUnerased(Object& object)
{
    Append({Kind::ErasedOrUnerased, &object});
}

void Journal::NoteAttached(Object& object)
{
    Append({Kind::Attached, &object});
}

void Journal::NoteVariable(std::size_t index, Value before)
{
    Append({Kind::Variable, nullptr, index, nullptr, std::move(before)});
}

void Journal::NoteUcsPushed()
{
    Append({Kind::UcsPushed});
}

void Journal::NoteUcsPopped(const Matrix& ucsToWorld)
{
    Append({.kind = Kind::UcsPopped, .ucs = ucsToWorld});
}

bool Journal::IsChanged() const
{
    // Without a known saved place the drawing counts as changed. Pushing or popping a UCS alone
    // does not make it so.
    if (!m_savedAt || *m_savedAt > m_entries.size())
        return true;
    return std::any_of(
        m_entries.begin() + static_cast<std::ptrdiff_t>(*m_savedAt), m_entries.end(),
        [](const Entry& entry) { return entry.kind != Kind::UcsPushed && entry.kind != Kind::UcsPopped; });
}

void Journal::BeginStep(std::string_view name)
{
    // Inner brackets join the outermost one, and their names are ignored.
    if (m_depth++ > 0)
        return;
    // An unnamed bracket becomes a step with its first change, as changes outside all brackets do.
    m_stepOpen = !name.empty();
    if (m_stepOpen)
        m_steps.push_back({m_entries.size(), std::string(name)});
}

void Journal::EndStep()
{
    if (m_depth > 0 && --m_depth == 0)
        m_stepOpen = false;
}

std::optional<std::string> Journal::Undo()
{
    // An open step that has changed nothing is the one that the undo itself runs in.
    if (m_stepOpen && m_steps.back().start == m_entries.size()) {
        m_steps.pop_back();
        m_stepOpen = false;
    }
    if (m_steps.empty())
        return std::nullopt;
    Step step = std::move(m_steps.back());
    // The step must go before RevertTo, which limits the step counts of the marks to the steps
    // that remain.
    m_steps.pop_back();
    m_stepOpen = false;
    RevertTo(step.start);
    return std::move(step.name);
}

void Journal::Forget()
{
    for (const Entry& entry : m_entries) {
        // These numbers point into the list that is about to be cleared. An old number 7 would
        // stand above the floors of the new list and keep the next change from being saved.
        if (entry.object)
            entry.object->m_journalledAt = 0;
    }
    // IsChanged reads the entries, so this has to come before they are cleared.
    m_savedAt = IsChanged() ? std::nullopt : std::optional<std::size_t>(0);
    m_entries.clear();
    m_steps.clear();
    std::ranges::fill(m_marks, MarkPlace{0, 0});
    m_stepOpen = false;
}

// The steps begun since the mark go with their changes, but for a named bracket that is still open.
void Journal::RollBackToMark()
{
    const MarkPlace mark = m_marks.back();
    m_marks.pop_back();
    RevertTo(mark.entries);
    const bool keepsOpenBracket =
        m_stepOpen && m_depth > 0 && m_steps.size() > mark.steps && !m_steps.back().name.empty();
    if (m_steps.size() > mark.steps) {
        std::optional<Step> open;
        // The bracket goes on under its name but starts at the mark, so that what it does next can
        // still be undone as one step.
        if (keepsOpenBracket)
            open = Step{mark.entries, std::move(m_steps.back().name)};
        m_steps.resize(mark.steps);
        if (open)
            m_steps.push_back(std::move(*open));
        else
            m_stepOpen = false;
    }
}

// The states that were kept only for the sake of this mark go with it.
void Journal::DropMark()
{
    const std::size_t mark = m_marks.back().entries;
    m_marks.pop_back();
    // With the mark gone the floor may drop. If it does not drop below the mark, each entry after
    // the mark is still needed.
    const std::size_t floor = Floor();
    if (floor >= mark)
        return;

    std::size_t size = mark;
    for (std::size_t index = mark; index < m_entries.size(); ++index) {
        Entry& entry = m_entries[index];
        // With a floor of 2 and a mark at 5, an object saved at 4 and again at 6 needs only the
        // older state. Entry 6 goes, and the object points to 4 again. The entries that stay move
        // down to close the gaps and get new numbers.
        const bool redundant = entry.kind == Kind::Modified && entry.number > floor;
        if (entry.kind == Kind::Made || entry.kind == Kind::Modified)
            entry.object->m_journalledAt = static_cast<std::uint32_t>(redundant ? entry.number : size + 1);
        if (!redundant)
            std::swap(m_entries[size++], entry);
    }
    m_entries.resize(size);
}

void Journal::Append(Entry entry)
{
    // The step is pushed before the entry, so that its start includes this change.
    if (!std::exchange(m_stepOpen, true))
        m_steps.push_back({m_entries.size(), {}});
    m_entries.push_back(std::move(entry));
}

void Journal::AppendState(Kind kind, Object& object, std::unique_ptr<Record> content)
{
    // The entry keeps the previous number, which Revert gives back to the object.
    Append({kind, &object, object.m_journalledAt, std::move(content)});
    object.m_journalledAt = static_cast<std::uint32_t>(m_entries.size());
}

std::size_t Journal::Floor() const
{
    // The next change will open a new step, so no earlier state can serve it, and everything lies
    // at or below this floor.
    if (!m_stepOpen)
        return m_entries.size();
    // The saved place counts too: otherwise a modification after saving could leave no entry, and
    // IsChanged would miss it.
    return std::max(
        {m_steps.back().start, m_marks.empty() ? 0 : m_marks.back().entries, m_savedAt.value_or(0)});
}

void Journal::RevertTo(std::size_t size)
{
    for (; m_entries.size() > size; m_entries.pop_back())
        Revert(m_entries.back());
    // An undo inside a transaction can go back past its mark, which must not point beyond the end
    // of the list.
    for (MarkPlace& mark : m_marks) {
        mark.entries = std::min(mark.entries, size);
        mark.steps = std::min(mark.steps, m_steps.size());
    }
    // The saved state lies among the entries just undone, so the drawing counts as changed from
    // here on.
    if (m_savedAt > size)
        m_savedAt.reset();
}

void Journal::Revert(Entry& entry)
{
    switch (entry.kind) {
    case Kind::Made:
        m_drawing.Unmake(*entry.object);
        break;
    case Kind::Modified:
        m_drawing.SwapContent(*entry.object, *entry.content);
        entry.object->m_journalledAt = static_cast<std::uint32_t>(entry.number);
        break;
    case Kind::ErasedOrUnerased:
        // Undoing either change is the same flip, which is why one kind of entry serves both.
        m_drawing.SetErased(*entry.object, !entry.object->m_erased);
        break;
    case Kind::Attached:
        m_drawing.Detach(*entry.object);
        break;
    case Kind::Variable:
        m_drawing.SwapVariable(entry.number, entry.value);
        break;
    case Kind::UcsPushed:
        m_drawing.m_previousUcs.pop_back();
        break;
    case Kind::UcsPopped:
        m_drawing.m_previousUcs.push_back(entry.ucs);
        break;
    }
}

Transaction::Transaction(Database& drawing) : m_journal(drawing.m_journal)
{
    drawing.m_journal->Mark();
}

Transaction::~Transaction()
{
    // The journal is held weakly, so a transaction that outlives its drawing does nothing.
    if (const auto journal = m_journal.lock())
        journal->RollBackToMark();
}

void Transaction::Commit()
{
    // Emptying the pointer keeps the destructor from rolling back what was committed, and makes a
    // second Commit do nothing.
    if (const auto journal = std::exchange(m_journal, {}).lock())
        journal->DropMark();
}

} // namespace host
