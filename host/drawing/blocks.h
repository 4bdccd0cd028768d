// Block definitions and their references. A block is its BlockRecord, whose children are its entities.
#pragma once

#include "host/drawing/database.h"

namespace host {

// Flags (70) of a BLOCK
constexpr int kAnonymousBlock = 1;
constexpr int kBlockHasAttributes = 2;

// Other programs name a block by its record's handle, as a multileader does its content, in the codes of
// soft and hard pointers or in extended data.
constexpr int kFirstPointerCode = 340;
constexpr int kLastPointerCode = 349;
constexpr int kXDataHandleCode = 1005;

// Flags (70) of an ATTDEF or ATTRIB
constexpr int kInvisibleAttribute = 1;
constexpr int kConstantAttribute = 2;
constexpr int kPresetAttribute = 8;

// `header` is a Type::Block with name (2), base point (10) and flags (70). A block of that name keeps its
// handle and gets the new content. "*U", "*D" or any star with one letter makes a block with the next free
// number. All or nothing.
const Object& DefineBlock(Database& drawing, Record header, std::vector<Entity> entities);

// Whether it is model space or a paper space.
bool IsLayoutBlock(const Object& block);
Vec3 BlockBase(const Object& block);
// The block that an INSERT or DIMENSION shows, or null.
const Object* BlockOf(const Database& drawing, const Record& entity);
// Whether it is an entity of another program that names its own picture, an anonymous block, in group 2, as
// a DIMENSION does: an arc-length dimension or a table.
bool CarriesPicture(const Record& entity);
// Whether an entity that is not erased shows the block, a DIMSTYLE has it as an arrow, or another entity or
// object that is not erased points at it.
bool IsBlockInUse(const Database& drawing, const Object& block);
// Whether `inner` is `outer` or is shown by it, at any depth.
bool BlockContains(const Database& drawing, const Object& outer, const Object& inner);

// From the coordinates of the INSERT's block to those of the block or space that holds the INSERT.
Matrix InsertTransform(const Database& drawing, const Record& insert);
// The ATTRIB that an ATTDEF gives, with the default as its text, under that transform.
Record AttributeFrom(const Record& definition, const Matrix& insertTransform);

} // namespace host
