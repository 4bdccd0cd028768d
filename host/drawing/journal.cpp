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

void Journal::BeginStep()
{
    if (m_depth++ == 0)
        m_stepOpen = false;
}

void Journal::EndStep()
{
    if (m_depth > 0 && --m_depth == 0)
        m_stepOpen = false;
}

bool Journal::Undo()
{
    if (m_stepStarts.empty())
        return false;
    RevertTo(m_stepStarts.back());
    return true;
}

void Journal::Forget()
{
    for (const Entry& entry : m_entries) {
        if (entry.object)
            entry.object->m_journalledAt = 0;
    }
    m_savedAt = IsChanged() ? std::nullopt : std::optional<std::size_t>(0);
    m_entries.clear();
    m_stepStarts.clear();
    std::ranges::fill(m_marks, 0);
    m_stepOpen = false;
}

void Journal::RollBackToMark()
{
    RevertTo(m_marks.back());
    m_marks.pop_back();
}

// The states that were kept only for the sake of this mark go with it.
void Journal::DropMark()
{
    const std::size_t mark = m_marks.back();
    m_marks.pop_back();
    const std::size_t floor = Floor();
    if (floor >= mark)
        return;

    std::size_t size = mark;
    for (std::size_t index = mark; index < m_entries.size(); ++index) {
        Entry& entry = m_entries[index];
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
    if (!std::exchange(m_stepOpen, true))
        m_stepStarts.push_back(m_entries.size());
    m_entries.push_back(std::move(entry));
}

void Journal::AppendState(Kind kind, Object& object, std::unique_ptr<Record> content)
{
    Append({kind, &object, object.m_journalledAt, std::move(content)});
    object.m_journalledAt = static_cast<std::uint32_t>(m_entries.size());
}

std::size_t Journal::Floor() const
{
    if (!m_stepOpen)
        return m_entries.size();
    return std::max({m_stepStarts.back(), m_marks.empty() ? 0 : m_marks.back(), m_savedAt.value_or(0)});
}

void Journal::RevertTo(std::size_t size)
{
    for (; m_entries.size() > size; m_entries.pop_back())
        Revert(m_entries.back());
    for (; !m_stepStarts.empty() && m_stepStarts.back() >= size; m_stepStarts.pop_back())
        m_stepOpen = false;
    for (std::size_t& mark : m_marks)
        mark = std::min(mark, size);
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
        m_drawing.SetErased(*entry.object, !entry.object->m_erased);
        break;
    case Kind::Attached:
        m_drawing.Detach(*entry.object);
        break;
    case Kind::Variable:
        m_drawing.SwapVariable(entry.number, entry.value);
        break;
    }
}

Transaction::Transaction(Database& drawing) : m_journal(drawing.m_journal)
{
    drawing.m_journal->Mark();
}

Transaction::~Transaction()
{
    if (const auto journal = m_journal.lock())
        journal->RollBackToMark();
}

void Transaction::Commit()
{
    if (const auto journal = std::exchange(m_journal, {}).lock())
        journal->DropMark();
}

} // namespace host
