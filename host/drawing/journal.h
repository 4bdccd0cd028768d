// The history of a drawing's changes, from which undo and rollback work.
#pragma once

#include "host/drawing/database.h"

namespace host {

class Journal {
public:
    explicit Journal(Database& drawing) : m_drawing(drawing) {}

    // Each is told of a change that has just been made.
    void NoteMade(Object& object);
    void NoteModified(Object& object, Record before);
    void NoteErasedOrUnerased(Object& object);
    void NoteAttached(Object& object);
    void NoteVariable(std::size_t index, Value before);
    void NoteUcsPushed();
    void NoteUcsPopped(const Matrix& ucsToWorld);

    // The outermost bracket is a step at once when it has a name, even if nothing is changed in it.
    void BeginStep(std::string_view name);
    void EndStep();
    int StepDepth() const { return m_depth; }
    // The name of the step taken back.
    std::optional<std::string> Undo();
    void Forget();

    // Each mark ends with one of the two others, the latest first.
    void Mark() { m_marks.push_back({m_entries.size(), m_steps.size()}); }
    void RollBackToMark();
    void DropMark();

    // Whether the drawing differs from what was saved. The list of earlier coordinate systems is not saved.
    bool IsChanged() const;
    void MarkSaved() { m_savedAt = m_entries.size(); }
    std::size_t Size() const { return m_entries.size(); }

private:
    enum class Kind { Made, Modified, ErasedOrUnerased, Attached, Variable, UcsPushed, UcsPopped };

    struct Entry {
        Kind kind;
        Object* object = nullptr;
        // Made and Modified: the object's m_journalledAt before this entry. Variable: its index.
        std::size_t number = 0;
        std::unique_ptr<Record> content = {};
        Value value = {};
        Matrix ucs = {}; // UcsPopped: the one taken away
    };

    struct Step {
        std::size_t start; // the first of its entries
        std::string name;
    };

    struct MarkPlace {
        std::size_t entries;
        std::size_t steps;
    };

    void Append(Entry entry);
    void AppendState(Kind kind, Object& object, std::unique_ptr<Record> content);
    // The latest place that the history may have to return to. Later states need not be kept.
    std::size_t Floor() const;
    // Takes back the entries from that one on; the steps are the caller's concern.
    void RevertTo(std::size_t size);
    void Revert(Entry& entry);

    Database& m_drawing;
    std::vector<Entry> m_entries;
    std::vector<Step> m_steps;
    std::vector<MarkPlace> m_marks;
    std::optional<std::size_t> m_savedAt = 0; // none when that state cannot be reached any more
    int m_depth = 0;
    // Whether the last step takes the changes that come.
    bool m_stepOpen = false;
};

} // namespace host
