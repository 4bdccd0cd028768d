// The way between a drawing and a file's records: in bulk through the Loader, and back through FileForm.
//
// A file's record maps to the host's like this:
//   0                      Record::type, and otherType for a name that the host does not know
//   5 (105 in a DIMSTYLE)  the handle
//   102 {...} lists        before the first 100: Record::attachments
//   the first other 330    before the first 100: the owner
//   from the first 1001    Record::xdata
//   all the rest           Record::groups as they stand, subclass markers included
// Pointers are plain handles, so nothing needs translating. Angles do: see HoldsRadians.
#pragma once

#include "host/drawing/database.h"
#include "host/drawing/mends.h"

namespace host {

// Builds a drawing from the records of a file, in file order. Its calls throw DrawingError for what no
// drawing may hold: a value that is not finite, a block that contains itself. The slips of other writers
// it puts right, and counts in Mended().
class Loader {
public:
    Loader();

    FileRemainder& Remainder() { return m_drawing->m_remainder; }
    Mends& Mended() { return m_mends; }
    // The name has no "$", and an angle is in radians. False for a variable that the host does not keep in
    // drawings, or a value of the wrong kind.
    bool SetVariable(std::string_view name, const Value& value);
    // New handles will not be lower than this. A missing or low seed counts as a mend.
    void SetHandleSeed(Handle seed);
    // Makes room for about this many objects at once, which is much quicker than making room for ever more.
    void ExpectObjects(std::size_t count);

    // Takes the next record of TABLES, BLOCKS, ENTITIES or OBJECTS: TABLE heads (not ENDTAB), table
    // records, BLOCK, ENDBLK, entities, ATTRIB, VERTEX and SEQEND, objects. Their order says what belongs to
    // what; `owner` places only objects, and of others a wrong one counts as a mend. A record without
    // subclass markers (R12) gets them, and one without a handle, or with one that is taken, gets a new
    // handle. A pointer may hold the name of its target instead of its handle, as a text, and so may
    // `ownerName` stand for `owner`.
    void Add(Record record, Handle handle, Handle owner, std::string_view ownerName = {});
    // Closes what the section left open.
    void EndSection();

    // Supplies what the file lacks: tables, standard records, the two spaces and their layouts, root
    // dictionaries, and the layers, linetypes, styles, applications and blocks that are named but not
    // defined. Resolves pointers that hold names, and drops those that lead nowhere.
    std::unique_ptr<Database> Finish();

private:
    Object& Keep(Record record, Handle handle);
    Object& TableFor(Type recordType);
    Object& AddTableRecord(Record record, Handle handle);
    // A record that the file lacks takes the handle that its block names as owner, if that is free.
    Object& BlockNamed(std::string_view name, Handle owner = {});
    void AddTable(Record record, Handle handle);
    void AddEntity(Record record, Handle handle, Handle ownerHandle, std::string_view ownerName);
    void AddPart(Record record, Handle handle, Handle ownerHandle, std::string_view ownerName);
    void NoteOwner(const Object& owner, Handle named, std::string_view name = {});
    void BeginBlock(Record record, Handle handle, Handle owner, std::string_view ownerName);
    void EndBlock(Record record, Handle handle);
    void EndSequence();
    void GiveHandles();
    void CloseBlocks();
    void DropLoopingReferences();
    void ApplyVariables();
    void LinkObjects();
    void LinkEntries(Object& dictionary);
    void DefineMissingSymbols();
    void Define(Type table, const std::string& name);
    void NotePointers(const Object& object);
    void MendLayoutPointers();
    void MendPointers();
    bool MendPointers(Object& object, Groups& groups, bool mayDrop);
    const Object* Named(const Object& object, int code, const std::string& name) const;

    std::unique_ptr<Database> m_drawing;
    Object* m_modelSpace = nullptr;
    Object* m_block = nullptr;                         // between BLOCK and ENDBLK
    Object* m_sequence = nullptr;                      // the INSERT or POLYLINE that parts go to
    bool m_skippingBlock = false;                      // inside a second definition of a block
    std::vector<std::pair<Object*, Handle>> m_objects; // each with its owner
    std::vector<std::pair<std::string_view, Value>> m_variables;
    std::vector<Object*> m_pointing; // those with pointers that may need mending
    Handle m_seed;
    Handle m_highestHandle;
    Mends m_mends;
};

// The object as a file of R2007 or later has it, which is mostly the object itself, and else `scratch`:
// a dictionary lists its entries, a group only members that are not erased, a member has its groups among its
// reactors, a table counts its records, a long MTEXT is cut into groups 3, a DIMSTYLE has no groups of R12.
const Record& FileForm(const Database& drawing, const Object& object, Record& scratch);

// What a file's OBJECTS section holds, the root dictionary first.
std::vector<const Object*> ObjectsToSave(const Database& drawing);

} // namespace host
