// The last sheet settings: the drawing's own in its PAPERSET record, and the defaults in PaperConfig.txt.
#pragma once

#include "modulekit/config_records.h"

// The readers add to the map that they are given.

// RTERROR when the drawing has no settings.
int ReadPaperSet(SettingsMap& settings);
void WritePaperSet(const SettingsMap& settings);

// 0, or -1 when the file cannot be opened.
int ReadPaperConfigFile(SettingsMap& settings, const CString& path);
// Leaves out the pairs that the file cannot hold: an empty key, "=" in the key, a line break in either.
bool WritePaperConfigFile(const SettingsMap& settings, const CString& path);
// Tells on the command line that a settings file could not be written, and why.
void ReportUnsavedSettings(const CString& path);

// Empty for a missing key.
CString GetMapValue(const SettingsMap& map, const CString& key);
