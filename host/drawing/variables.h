// The system variables that the host knows, and what follows from their values.
#pragma once

#include "host/drawing/database.h"

namespace host {

enum class VariableScope {
    Drawing,   // saved in the file's header, and undone
    Transient, // belongs to the drawing, but is neither saved nor undone: DWGTITLED, LASTPOINT, VIEWDIR
    Session,   // stays as it is from one drawing to the next: CMDECHO, OSMODE, ERRNO
};

struct VariableInfo {
    std::string_view name;
    VariableScope scope;
    // Also gives the kind of value: integer (16 bits), real, point or text.
    Value initial;
    // The group code of its value in a file's header. 50 is an angle, in radians here and in degrees there.
    // CECOLOR (62) is a text here and a number there: see ColorNamed.
    int headerCode = 0;
    // The group of a DIMSTYLE that a DIM variable stands for. From 340 to 344 the variable holds the name of
    // the record that the style points to.
    int dimStyleCode = 0;
    bool readOnly = false;
    // Whether it merely describes the entities, so that setting it is no change of the drawing: EXTMIN.
    bool derived = false;
};

std::span<const VariableInfo> AllVariables();
// Without regard to case; null when there is none.
const VariableInfo* FindVariable(std::string_view name);
// Whether Database::SetVariable would take the value.
bool FitsVariable(const Database& drawing, std::string_view name, const Value& value);

// "BYLAYER", "BYBLOCK" or a number from 1 to 255, as CECOLOR has it.
std::optional<int> ColorNamed(std::string_view name);
std::string NameOfColor(int color);

// An entity with the current layer, colour, linetype, linetype scale and lineweight, then `groups`.
Record NewEntity(const Database& drawing, Type type, const Groups& groups = {});

// The UCS is held in UCSORG, UCSXDIR and UCSYDIR.
Matrix UcsToWorld(const Database& drawing);
Matrix WorldToUcs(const Database& drawing);
void SetUcs(Database& drawing, const Matrix& ucsToWorld);

// Makes the style current and sets the DIM variables from it.
void RestoreDimStyle(Database& drawing, const Object& style);
// Points 342 to 344 of a DIMSTYLE, where they are null, to the blocks that its groups 5 to 7 name.
void ResolveArrowNames(const Database& drawing, Record& style);
// The DIMSTYLE of a DIMENSION or LEADER with the entity's DSTYLE overrides applied. Record::Get has a default
// for each of its groups.
Record EffectiveDimStyle(const Database& drawing, const Record& entity);

} // namespace host
