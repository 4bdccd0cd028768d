// What the library engine exports: choosing, inserting, making and maintaining library blocks.
#pragma once

#include "platform/system/loader.h"
#include "platform/system/text.h"

// Lets the user choose a block, size it, place it and turn it. 1 when it was placed, 0 when the user gave up
// after choosing, RTERROR when none was chosen or its drawing cannot be inserted.
VELDA_EXPORT int InsertBlock();
// Makes a library entry, a drawing and its slide, from entities that the user selects.
VELDA_EXPORT void AddBlock();
// Opens the browser for maintenance.
VELDA_EXPORT void ManageBlock();

// Opens the browser, read-only, where the user last chose a block under this category code. `path` becomes
// null when nothing was chosen, and else a string that the caller releases with sds_free.
// RTNORM, or RTERROR with `path` untouched when memory runs out.
VELDA_EXPORT int GetBlockFile(const char* code, char*& path, bool showTree);

// GetBlockFile for one category, without the folder tree. First the plans, then elevations and sections.
VELDA_EXPORT void GetWinBlock(char*& path);
VELDA_EXPORT void GetDoorBlock(char*& path);
VELDA_EXPORT void GetColBlock(char*& path);
VELDA_EXPORT void GetToiletBlock(char*& path);

VELDA_EXPORT void GetWinBlockE(char*& path);
VELDA_EXPORT void GetEWindowBlock(char*& path);
VELDA_EXPORT void GetDoorBlockE(char*& path);
VELDA_EXPORT void GetEDoorBlock(char*& path);
VELDA_EXPORT void GetECookBlock(char*& path);
VELDA_EXPORT void GetEToiletBlock(char*& path);
VELDA_EXPORT void GetEFurnitureBlock(char*& path);
VELDA_EXPORT void GetEMatchBlock(char*& path);
VELDA_EXPORT void GetEBalconyBlock(char*& path);

VELDA_EXPORT void GetSDoorAndWinBlock(char*& path);
VELDA_EXPORT void GetSFrameBlock(char*& path);

// The path without its extension. A dot with which the path begins starts no extension.
VELDA_EXPORT CString CutExt(const char* path);
