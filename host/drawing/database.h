// One drawing: its entities, tables, dictionaries and system variables, and the history of their changes.
//
// Everything is read through `const Object&` and changed through the Database, which checks each change,
// journals it and tells its observers. A change that it refuses throws DrawingError and changes nothing.
#pragma once

#include "host/drawing/object.h"

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <unordered_set>

namespace host {

class Journal;

// Hears of every change, those of undo included. It must not change the drawing from inside a call.
class DatabaseObserver {
public:
    // The object was made, modified, erased or brought back. One whose making was undone is erased and may
    // have lost its owner. A change of an ATTRIB or VERTEX is also reported for its main entity.
    virtual void OnObjectChanged(const Object& object) = 0;
    virtual void OnVariableChanged(std::string_view /*name*/) {}

protected:
    ~DatabaseObserver() = default;
};

// What a file held that is neither an object nor a system variable, kept for the next save.
struct FileRemainder {
    struct Piece {
        std::string name;
        Groups groups;
    };

    std::string version; // empty for a new drawing
    std::vector<Piece> headerVariables;
    std::vector<Piece> sections;
};

// A file may hold values and names that nothing new can have, such as a radius of 0. A copy keeps them.
enum class Origin { New, Copy };

// An entity that is not in a drawing yet, with its ATTRIBs or VERTEXes. The drawing adds the SEQEND.
struct Entity {
    Entity(Record mainRecord, std::vector<Record> partRecords = {})
        : record(std::move(mainRecord)), parts(std::move(partRecords))
    {
    }

    Record record;
    std::vector<Record> parts;
    Origin origin = Origin::New;
};

// A copy without attachments, which belong to one object alone.
Entity CopyOf(const Object& entity);

class Database {
public:
    // A new, empty drawing with the standard table records. Files come in through the Loader.
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // ---- Finding; all in constant time, and names without regard to case

    // Null when it is unknown or erased.
    const Object* Find(Handle handle) const;
    const Object* FindEvenErased(Handle handle) const;
    // By Object::Index, erased or not. Null from ObjectCount on, and when its making was undone.
    const Object* AtIndex(std::size_t index) const;
    std::size_t ObjectCount() const { return m_objects.size(); }

    const Object& Table(Type recordType) const;
    const Object* Find(Type recordType, std::string_view name) const { return Table(recordType).Child(name); }
    const Object* FindBlock(std::string_view name) const { return Find(Type::BlockRecord, name); }
    const Object& ModelSpace() const { return *m_modelSpace; }
    const Object& PaperSpace() const { return *m_paperSpace; }
    const Object& NamedObjects() const { return *m_namedObjects; }
    // The groups that hold the entity and are not erased, oldest first.
    std::vector<const Object*> GroupsOf(Handle entity) const;
    // What may show the block or point at it, erased or not, with an owner or without: the entities that
    // give its name as BlockOf reads it, and the objects that hold its handle in a pointer or in extended
    // data (blocks.h). Found through an index that is made at the first question and kept from then on.
    std::vector<const Object*> PossibleUsesOf(const Object& block) const;
    // Whether that index is made, so that a question costs no more than its answer.
    bool KeepsUses() const { return m_usesKept; }

    // ---- Changing

    // Appends a main entity to a block, by default to model space. A layer that it names is made if it is
    // missing, and so is an application of its extended data; a block, linetype or style must exist.
    const Object& AddEntity(Entity entity, const Object* block = nullptr);
    const Object& AddEntity(Record entity, const Object* block = nullptr);
    // Appends an ATTRIB to an INSERT, or a VERTEX to a POLYLINE.
    const Object& AddPart(const Object& entity, Record part);
    // Refused when the name is taken. A BlockRecord gets a BLOCK and an ENDBLK, but see DefineBlock.
    const Object& AddTableRecord(Record record, Origin origin = Origin::New);
    // A dictionary, XRECORD, group or other object. The first three are saved only with an owner.
    const Object& AddObject(Record record, const Object* owner = nullptr, Origin origin = Origin::New);
    // Makes an object that has no owner an entry of the dictionary. Erasing the object frees the key.
    void AddEntry(const Object& dictionary, std::string_view key, const Object& object);

    // Replaces the object's content; its type cannot change. Renaming a table record renames its uses.
    void Modify(const Object& object, Record record);
    // Modifies one group.
    void Modify(const Object& object, int code, Value value);
    // What the object owns goes and comes with it. Whether a table record is in use is the caller's concern.
    void Erase(const Object& object);
    void Unerase(const Object& object);

    // ---- System variables; variables.h lists them

    // Empty for an unknown name.
    const Value& Variable(std::string_view name) const;
    // Refused for an unknown name or an unfit value. Read-only variables are read-only for the user alone.
    void SetVariable(std::string_view name, const Value& value);
    // Takes over the variables that belong to the session, from the drawing that was current until now.
    void AdoptSessionVariables(const Database& previous);
    // The coordinate systems that UCS P goes back to, the latest last. Never saved, but undone with the step
    // that changed them.
    const std::vector<Matrix>& PreviousUcs() const { return m_previousUcs; }
    void PushPreviousUcs(const Matrix& ucsToWorld);
    // Takes the latest away; nothing when there is none.
    std::optional<Matrix> PopPreviousUcs();

    // ---- Undo; see also UndoStep and Transaction

    // Brackets nest, and the outermost one is one step; one with a name, which the step takes, also when it
    // changes nothing. An unnamed one that changes nothing is none, and a run of changes outside all brackets
    // is a step too, without a name.
    void BeginStep(std::string_view name = {});
    // Does nothing when no bracket is open.
    void EndStep();
    int StepDepth() const;
    // Takes back the last step, even an open one, and gives its name; nothing when there is none. An open
    // step that has changed nothing is the one that the undo runs in, and goes without a word.
    std::optional<std::string> Undo();
    // Nothing done so far can be undone.
    void ForgetHistory();
    // The number of changes that are kept for undo.
    std::size_t HistorySize() const;

    // Whether the drawing differs from what it was at MarkSaved, or when it was made or loaded.
    bool IsChanged() const;
    void MarkSaved();

    // ---- The rest

    // Observers are no part of the drawing's content, so they can watch a constant one.
    void AddObserver(DatabaseObserver& observer) const;
    void RemoveObserver(DatabaseObserver& observer) const;

    // Tells this drawing from every other of the process. Positive.
    std::int32_t Serial() const { return m_serial; }
    // Grows with every change of an object, undo included, and of every variable but EXTMIN and EXTMAX,
    // which only describe the drawing. What is worked out from a drawing holds while this stays the same.
    std::uint64_t Revision() const { return m_revision; }
    // A change that Revision counts: of an object, or else of the variable of that place in AllVariables.
    struct Change {
        const Object* object = nullptr;
        std::size_t variable = 0;
    };
    // Those since the drawing had the revision, oldest first and with repeats; nothing when it no longer
    // knows them all, as it keeps only the latest few thousand.
    std::optional<std::span<const Change>> ChangesSince(std::uint64_t revision) const;
    // Higher than every handle in use.
    Handle NextHandle() const { return m_nextHandle; }
    const FileRemainder& Remainder() const { return m_remainder; }

private:
    friend class Journal;
    friend class Loader;
    friend class Transaction;

    struct Blank {};
    explicit Database(Blank);

    static Object& Writable(const Object& object) { return const_cast<Object&>(object); }
    Object& Store(Record record, Handle handle);
    Object& Make(Record record, const Object* owner);
    Object& MakePart(const Object& entity, Record part, Origin origin);
    void MakeSeqEnd(const Object& entity);
    void MakeBlockEnds(Object& block);
    void MakeMissingSymbols(const Record& record);
    void RenameUses(const Object& record, const std::string& oldName);
    void Rewrite(Object& object, Record record);
    void CheckRename(const Object& object, const Record& record) const;
    void AddStandardContent();

    // The unchecked, unjournalled changes that all others, and their undoing, are made of.
    void Attach(Object& object, Object& owner);
    void Detach(Object& object);
    void SwapContent(Object& object, Record& record);
    void SetErased(Object& object, bool erased);
    void Unmake(Object& object);
    void SwapVariable(std::size_t index, Value& value);
    void EnterInIndexes(Object& object);
    void RemoveFromIndexes(Object& object);
    void Notify(const Object& object);
    void Count(Change change);
    void NoteUses(const Object& object, bool entered) const;

    static constexpr std::size_t kTableCount =
        static_cast<std::size_t>(Type::BlockRecord) - static_cast<std::size_t>(Type::VPort) + 1;
    Object*& TableSlot(Type recordType);

    std::int32_t m_serial;
    std::uint64_t m_revision = 0;
    std::vector<Change> m_changes; // the latest, from m_changesFrom + 1 to m_revision
    std::uint64_t m_changesFrom = 0;
    Handle m_nextHandle{1};
    std::deque<Object> m_objects;
    std::unordered_map<Handle, Object*> m_byHandle;
    std::unordered_multimap<Handle, const Object*> m_groupsByMember;
    // By content alone, so that erasing, bringing back and undoing a making leave them as they are. Empty
    // until the first question, which is never asked while a file is read.
    mutable bool m_usesKept = false;
    mutable std::unordered_map<std::string, std::unordered_set<const Object*>> m_referencesByName;
    mutable std::unordered_map<Handle, std::unordered_set<const Object*>> m_pointersByTarget;
    std::array<Object*, kTableCount> m_tables{};
    const Object* m_modelSpace = nullptr;
    const Object* m_paperSpace = nullptr;
    const Object* m_namedObjects = nullptr;
    std::vector<Value> m_variables;
    std::vector<Matrix> m_previousUcs;
    FileRemainder m_remainder;
    std::shared_ptr<Journal> m_journal;
    mutable std::vector<DatabaseObserver*> m_observers;
};

// One undo bracket.
class UndoStep {
public:
    explicit UndoStep(Database& drawing) : m_drawing(drawing) { m_drawing.BeginStep(); }
    ~UndoStep() { m_drawing.EndStep(); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    Database& m_drawing;
};

// All or nothing: the changes made in its lifetime are taken back at its end unless it was committed.
// Transactions nest and have no bearing on undo steps. One may outlive its drawing.
class Transaction {
public:
    explicit Transaction(Database& drawing);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    std::weak_ptr<Journal> m_journal;
};

} // namespace host
