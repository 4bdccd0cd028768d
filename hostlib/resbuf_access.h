// The value of the first node with a given group code, in a list or in an entity. A reader that finds no
// such node leaves its output as it was, and only a node that holds a string is ever taken for one.
#pragma once

#include "host/include/sds.h"
#include "platform/system/text.h"

// The class of value that a group code carries: RTSTR, RT3DPOINT, RTREAL, RTANG, RTSHORT, RTENAME or RTNONE.
int GroupCodeToResType(int code);
bool IsResType(const resbuf* node, int resType);

// A copy in host memory, fit to be stored in a list; null when there is no memory.
char* SdsStrDup(const CString& text);

// ---- In a list. The caller knows the kind of value; the answer is whether the node was found. -------------

bool GetStringByCode(const resbuf* list, short code, CString& out);
bool GetPointByCode(const resbuf* list, short code, sds_point& out);
bool GetRealByCode(const resbuf* list, short code, double& out);
bool GetShortByCode(const resbuf* list, short code, int& out);
bool GetLongByCode(const resbuf* list, short code, long& out);

// 1 or 0 like the others, or RTERROR when there is no memory.
int SetStringByCode(resbuf* list, short code, const CString& value);
bool SetPointByCode(resbuf* list, short code, const sds_point& value);
bool SetRealByCode(resbuf* list, short code, double value);
bool SetShortByCode(resbuf* list, short code, short value);
bool SetLongByCode(resbuf* list, short code, long value);

// ---- In an entity ----------------------------------------------------------------------------------------

void GetEntStringByCode(short code, const sds_name& entity, CString& out);
void GetEntPointByCode(short code, const sds_name& entity, sds_point& out);
void GetEntRealByCode(short code, const sds_name& entity, double& out);
void GetEntShortByCode(short code, const sds_name& entity, int& out);
void GetEntLongByCode(short code, const sds_name& entity, long& out);

void SetEntStringByCode(short code, const sds_name& entity, const CString& value);
void SetEntPointByCode(short code, const sds_name& entity, const sds_point& value);
void SetEntRealByCode(short code, const sds_name& entity, double value);
void SetEntShortByCode(short code, const sds_name& entity, short value);
void SetEntLongByCode(short code, const sds_name& entity, long value);

// ---- Checked against the code's class: RTNORM or RTERROR -------------------------------------------------

int GetTypedAngle(double& out, const resbuf* list, int code);
int GetTypedEname(sds_name& out, const resbuf* list, int code);
int GetTyped3DPoint(sds_point& out, const resbuf* list, int code);
int GetTypedReal(double& out, const resbuf* list, int code);
int GetTypedShort(int& out, const resbuf* list, int code);
int GetTypedString(CString& out, const resbuf* list, int code);

// The list must be an entity's: the entity is changed at once.
int SetTypedAngle(resbuf* list, double value, int code);
int SetTypedEname(resbuf* list, const sds_name& value, int code);
int SetTyped3DPoint(resbuf* list, const sds_point& value, int code);
int SetTypedReal(resbuf* list, double value, int code);
int SetTypedShort(resbuf* list, short value, int code);
int SetTypedString(resbuf* list, const CString& value, int code);
