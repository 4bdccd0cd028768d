// What the suite remembers in the drawing: XRECORDs of text pairs in a dictionary of its own.
#pragma once

#include "hostlib/owners.h"
#include "platform/system/text.h"

#include <map>

constexpr const char* kConfigDictionary = "VELDA_TZCONFIG_DICTIONARY";

using SettingsMap = std::map<CString, CString>;

// The factor by which annotations are enlarged: 2 on a 1:2 sheet. Always above 0: a missing record, or a
// value that is not above 0, reads as 1. The drawing stays as it is.
double ReadDrawScale();
// Whether the record can hold the scale: it is finite, and above 0 in six decimals.
bool IsStorableDrawScale(double scale);
// 1 when the scale was stored, else 0. The pair is added to a record that lacks it.
int WriteDrawScale(double scale);

// Adds the record's pairs to the map. RTERROR when the dictionary or the record is missing.
int ReadXRecordPairs(SettingsMap& pairs, const CString& record, const CString& dictionary);
// Replaces the record, unless the map is empty. The old record stays when the new one cannot be made.
void WriteXRecordPairs(const SettingsMap& pairs, const CString& record, const CString& dictionary);

// These report their failures on the command line and answer the host's status.
int EnsureConfigDict(const CString& name, sds_name& dictionary);
int MakeConfigXRecord(sds_name& record, ResbufList data);
int AddToConfigDict(const sds_name& dictionary, const sds_name& record, const CString& name);
