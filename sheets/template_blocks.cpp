/*
 * Turns template drawings and selected entities into blocks and places references to them. A
 * drawing goes through the host's -INSERT command in InsertDrawing, under settings that guards put
 * back when they go out of scope. A selection goes through sds_entmake, which builds the block
 * record by record between BLOCK and ENDBLK. Both work on the drawing's block table, so a name
 * taken from a drawing file is first checked there, and then purged or replaced by a free one.
 */
#include "sheets/template_blocks.h"

#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/blocks.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/matrix.h"
#include "modulekit/ucs.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <vector>

namespace {

// The insert command places and turns a block in the UCS, but a sheet lies along the world's axes.
class WorldUcsGuard {
public:
    WorldUcsGuard()
    {
        if (m_switched)
            sds_command(RTSTR, "UCS", RTSTR, "W");
    }
    WorldUcsGuard(const WorldUcsGuard&) = delete;
    WorldUcsGuard& operator=(const WorldUcsGuard&) = delete;
    ~WorldUcsGuard()
    {
        if (m_switched)
            sds_command(RTSTR, "UCS", RTSTR, "P");
    }

private:
    // Set before the constructor's body runs, so it tells of the UCS as it was found. The
    // destructor tests the same answer, and so steps back with P only when W was sent.
    bool m_switched = UcsToWorldMatrix() != kIdentityMatrix;
};

// Naming the block in the command keeps the host from using one that bears the file's title.
bool InsertDrawing(const CString& name, const CString& path, const sds_point& point, sds_name& reference)
{
    const CString file = path + ".dwg";
    if (!FileExists(file))
        return false;

    // With ATTREQ at 0 the command asks for no attribute values and ends after the rotation; with
    // OSMODE at 0 no object snap pulls the point aside.
    const CSysVarGuard<short> attReq("ATTREQ", 0);
    const CSysVarGuard<short> osMode("OSMODE", 0);
    const WorldUcsGuard world;
    if (sds_command(RTSTR, "-INSERT", RTSTR, name + "=" + file, RT3DPOINT, point, RTSTR, "1", RTSTR, "1",
                    RTSTR, "0") != RTNORM)
        return false;
    if (sds_entlast(reference) == RTNORM)
        return true;
    sds_fail("\nError: Can't get inserted block");
    return false;
}

// An old-style polyline, and a reference with attributes, is complete only with what follows it.
void CopyIntoOpenBlock(sds_name entity)
{
    ResbufList list = ReadEntity(entity);
    if (!list)
        return;
    const bool hasFollowers =
        HasType(list.get(), "POLYLINE") || ShortOf(list.get(), dxf::kAttributesFollow) != 0;
    sds_entmake(list.get());
    // The test looks at the record just copied, so the SEQEND is copied too and ends the loop.
    // `entity` is the function's own copy, which sds_entnext moves on.
    while (hasFollowers && !HasType(list.get(), "SEQEND") && sds_entnext(&entity, entity) == RTNORM) {
        list = ReadEntity(entity);
        sds_entmake(list.get());
    }
}

constexpr short kConstantAttribute = 2; // a flag of an attribute definition, which the block itself shows

// As an insertion would, the reference gets an attribute for each definition that is not constant, with its
// default value.
int MakeReferenceWithAttributes(const SelectionSet& set, const sds_point& offset, const CString& name,
                                const sds_point& point, sds_name& reference)
{
    std::vector<ResbufList> attributes;
    for (const sds_name& member : set.Members()) {
        ResbufList list = ReadEntity(member);
        if (HasType(list.get(), "ATTDEF") && !(ShortOf(list.get(), dxf::kFlags) & kConstantAttribute)) {
            SetStringByCode(list.get(), dxf::kType, "ATTRIB");
            // Both points move by the offset: with base (10, 0) and point (110, 0), a definition
            // at (15, 5) gives an attribute at (115, 5). A point that the record lacks is passed
            // over.
            for (const short code : {dxf::kPoint, dxf::kAlignmentPoint}) {
                if (sds_point at; GetPointByCode(list.get(), code, at))
                    SetPointByCode(list.get(), code, at + offset);
            }
            attributes.push_back(std::move(list));
        }
    }
    if (attributes.empty()) {
        reference = MakeEntity(RTDXF0, "INSERT", dxf::kName, name, dxf::kPoint, point);
        return reference ? RTNORM : RTERROR;
    }
    // The flag makes the host wait for ATTRIB records up to a SEQEND, so nothing else may be made
    // in between.
    const ResbufList insert(
        sds_buildlist(RTDXF0, "INSERT", dxf::kName, name, dxf::kPoint, point, dxf::kAttributesFollow, 1));
    if (sds_entmakex(insert.get(), reference) != RTNORM)
        return RTERROR;
    for (const ResbufList& attribute : attributes)
        sds_entmake(attribute.get());
    const ResbufList end(sds_buildlist(RTDXF0, "SEQEND"));
    return sds_entmake(end.get()) == RTNORM ? RTNORM : RTERROR;
}

} // namespace

int InsertDrawingAsBlock(const CString& name, const CString& path, const sds_point& point,
                         sds_name& reference)
{
    if (TableHasRecord("BLOCK", name) && PurgeBlock(name) != RTNORM) {
        sds_fail("\nError: Can't purge block");
        return 0;
    }
    // The purge's status tells only how the command ran, so the table is asked again; a block
    // still in use ends here with 0.
    return !TableHasRecord("BLOCK", name) && InsertDrawing(name, path, point, reference);
}

int InsertDrawingKeepName(CString& path, const sds_point& point, sds_name& reference)
{
    const CString title = BlockNameOfTitle(FileNameOf(path));
    const CString name = TableHasRecord("BLOCK", title) ? GetFreeBlockName(title) : title;
    if (!InsertDrawing(name, path, point, reference)) {
        sds_fail("\nError: Can't create block");
        return 0;
    }
    path = name;
    return 1;
}

bool CanDefineDrawingAsBlock(const CString& path)
{
    const CString title = BlockNameOfTitle(FileNameOf(path));
    const CString name = TableHasRecord("BLOCK", title) ? GetFreeBlockName(title) : title;
    sds_name reference;
    if (!InsertDrawing(name, path, {}, reference))
        return false;
    // The trial reference goes first, since a block that is still referred to would survive the
    // purge.
    sds_entdel(reference);
    PurgeBlock(name);
    return true;
}

int MakeBlockFromSet(const SelectionSet& set, const sds_point& base, const sds_point& point,
                     const CString& name, sds_name& reference)
{
    const ResbufList header(
        sds_buildlist(RTDXF0, "BLOCK", dxf::kName, name, dxf::kFlags, 0, dxf::kPoint, base));
    if (name.empty() || sds_entmake(header.get()) != RTNORM)
        return RTERROR;
    for (const sds_name& member : set.Members())
        CopyIntoOpenBlock(member);
    const ResbufList end(sds_buildlist(RTDXF0, "ENDBLK"));
    // For the ENDBLK that completes a block, sds_entmake answers RTKWORD and not RTNORM.
    if (sds_entmake(end.get()) != RTKWORD)
        return RTERROR;

    return MakeReferenceWithAttributes(set, point - base, name, point, reference);
}

int PurgeBlock(const CString& name)
{
    // The first y asks for each name to be verified, the second confirms this one.
    return sds_command(RTSTR, "-purge", RTSTR, "b", RTSTR, name, RTSTR, "y", RTSTR, "y");
}
