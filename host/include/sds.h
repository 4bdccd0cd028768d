// The host's programming interface: all that a module sees of the CAD host.
//
// Texts are UTF-8 and paths may be in suite form (C:\...) or native. Angles are radians and entity lists
// are in world coordinates; what the user gives, and what commands take, is in the current UCS.
// Unless stated otherwise a function answers RTNORM or RTERROR, and a stale name is RTERROR.
#pragma once

#include "host/include/sds_types.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>

class QWidget;
using sds_window = QWidget*;

// ---- Life cycle ------------------------------------------------------------------------------------------

// A module exports `extern "C" void SDS_EntryPoint()`, which the host calls once and which never returns.
// When the host ends, the module's pending sds_link unwinds its stack: never swallow that with catch (...).

// The running module's path (in suite form), the host's main window and the module's library handle.
int SDS_GetGlobals(std::string& appName, sds_window& mainWindow, void*& instance);
int sds_init(int argc, const char* const argv[]);
// Answers the last request with RSRSLT or RSERR and waits for the next: an RQ... code, negative when fatal.
int sds_link(short reply);
[[noreturn]] void sds_exit(int status);

int sds_defun(const std::string& name, int functionCode);
int sds_getfuncode();
// The arguments of the running call; the module releases them.
resbuf* sds_getargs();
int sds_retvoid();
int sds_retreal(double value);
void sds_fail(const std::string& message);

// Calls the function that the list's first string names, with the numbers and strings that follow.
// `result` may be null; else the caller releases it.
int sds_invoke(const resbuf* call, resbuf** result);
// Queues a line for the command line; it runs when that is idle.
int sds_sendmessage(const std::string& line);
int sds_xload(const std::string& path);
// Looks for a file as given and then on the support search path; `found` is in suite form.
int sds_findfile(const std::string& name, std::string& found);
int sds_readaliasfile(const std::string& name);
sds_window sds_getmainhwnd();

constexpr int SDS_CBRBUTTONDN = 6;
constexpr int SDS_CBNEWDRAWING = 13;
using sds_callback = int (*)(int event);
// One callback for each module; a later one replaces the earlier.
int sds_setcallbackfunc(sds_callback callback);

// ---- Memory and result buffers ---------------------------------------------------------------------------

void* sds_malloc(std::size_t size);
void* sds_realloc(void* block, std::size_t size);
void sds_free(void* block);
char* sds_strdup(const char* text);

// A node with a zeroed value.
resbuf* sds_newrb(int type);
// Releases the node, all that follow it, and their strings and binary data. Null is allowed.
int sds_relrb(resbuf* list);

resbuf* sds_buildlist_args(std::span<const sds_arg> args);

// Builds a list from types, each followed by its value if it has one: sds_buildlist(RTDXF0, "LINE", 10, p).
// RTDXF0 stands for group 0. The list ends at 0, at RTNONE or with the arguments.
// Null when a value does not suit its type; an integer suits a real.
template <class... Args>
resbuf* sds_buildlist(const Args&... args)
{
    return sds_buildlist_args(std::array<sds_arg, sizeof...(Args)>{sds_arg(args)...});
}

// ---- Entities --------------------------------------------------------------------------------------------

// The groups of an entity, table record or object, without extended data. Null when it is erased.
resbuf* sds_entgetII(const sds_name& entity);
// The same, then (-3) and the extended data of those applications that the strings of `applications` match.
resbuf* sds_entgetxII(const sds_name& entity, const resbuf* applications);
int sds_entmod(const resbuf* list);
// ENDBLK answers RTKWORD, and sds_getinput then gives the block's name.
int sds_entmake(const resbuf* list);
int sds_entmakex(const resbuf* list, sds_name& made);
// Erases the entity, or brings an erased one back.
int sds_entdel(const sds_name& entity);
int sds_entlast(sds_name& last);
// The first entity of the drawing when `entity` is null. `next` may be the same object as `*entity`.
int sds_entnext(const sds_name* entity, sds_name& next);
int sds_entupd(const sds_name& entity);
int sds_handent(const std::string& handle, sds_name& entity);
// The extents of an entity or of a selection set.
int sds_entextent(const sds_name& entityOrSet, sds_point& lowerLeft, sds_point& upperRight);
// The box of the TEXT that the list describes, as if it stood unturned at the origin.
int sds_textbox(const resbuf* text, sds_point& lowerLeft, sds_point& upperRight);
int sds_regapp(const std::string& application);

// ---- Selection sets --------------------------------------------------------------------------------------

// Modes: null (the user selects), "X" (all), "L" (last), "W" and "C" (two corners in the UCS).
// RTERROR, and no set, when nothing was selected; RTCAN after Esc.
int sds_ssget(const char* mode, const sds_point* corner1, const sds_point* corner2, const resbuf* filter,
              sds_name& set);
// Adds the entity, if any, to `set`, or to a new set when `set` is null; `result` names the set.
int sds_ssadd(const sds_name* entity, const sds_name* set, sds_name& result);
int sds_ssdel(const sds_name& entity, const sds_name& set);
int sds_ssname(const sds_name& set, long index, sds_name& entity);
int sds_sslength(const sds_name& set, long& length);
int sds_ssmemb(const sds_name& entity, const sds_name& set);
int sds_ssfree(const sds_name& set);
// Moves, turns and scales the members; the matrix is in world coordinates and must scale evenly.
int sds_xformss(const sds_name& set, const sds_matrix& transform);

// ---- Symbol tables, dictionaries and groups --------------------------------------------------------------

resbuf* sds_tblsearch(const std::string& table, const std::string& name);
int sds_tblobjname(const std::string& table, const std::string& name, sds_name& record);

int sds_namedobjdict(sds_name& dictionary);
resbuf* sds_dictsearch(const sds_name& dictionary, const std::string& key);
resbuf* sds_dictnext(const sds_name& dictionary, bool rewind);
// RTERROR when the key is taken.
int sds_dictadd(const sds_name& dictionary, const std::string& key, const sds_name& object);
// Removes the entry and erases its object.
int sds_dictdel(const sds_name& dictionary, const std::string& key);

// The group calls answer 1 for success and 0 for failure. The sets that they hand out are the caller's.
int sds_findGroup(const std::string& name, sds_name& group);
// The set of the groups that hold the entity; 0, and no set, when there is none.
int sds_findGroupByEnt(const sds_name& entity, sds_name& groups);
int sds_createGroup(const std::string& name, const std::string& description, int selectable, int anonymous,
                    sds_name& group);
// The members that are not erased, which may be none.
int sds_getSSFromGroup(sds_name& set, const sds_name& group);
int sds_addSSToGroup(const sds_name& set, const sds_name& group);
int sds_removeSSFromGroup(const sds_name& set, const sds_name& group);

// ---- Commands and system variables -----------------------------------------------------------------------

int sds_command_args(std::span<const sds_arg> args);

// Runs host commands with the given answers, written as for sds_buildlist. Angles are in degrees.
// "\\" lets the user give one answer, and the user also gives those still missing at the end.
template <class... Args>
int sds_command(const Args&... args)
{
    return sds_command_args(std::array<sds_arg, sizeof...(Args)>{sds_arg(args)...});
}

// A string value is the caller's, who releases it with sds_free.
int sds_getvar(const std::string& name, resbuf& value);
int sds_setvar(const std::string& name, const resbuf& value);

// ---- Input -----------------------------------------------------------------------------------------------

// A prompt answers RTNORM, RTNONE (Enter), RTKWORD (see sds_getinput) or RTCAN.

constexpr int RSG_NONULL = 1;
constexpr int RSG_NOZERO = 2;
constexpr int RSG_NONEG = 4;
constexpr int RSG_OTHER = 128; // any other text counts as a keyword

// Sets the RSG_ flags and the blank-separated keywords of the next prompt.
int sds_initget(int flags, const std::string& keywords = {});
int sds_getinput(std::string& keyword);
int sds_getpoint(const sds_point* base, const std::string& prompt, sds_point& point);
int sds_getreal(const std::string& prompt, double& value);
int sds_getint(const std::string& prompt, int& value);
// Enter is RTNORM with an empty text.
int sds_getstring(bool allowBlanks, const std::string& prompt, std::string& text);

constexpr int SDS_FILE_NEW = 1; // asks for a file to write rather than one to read
// `types` is "description|extension". The result is an RTSTR in suite form, to be released with sds_free.
int sds_getfiled(const std::string& title, const std::string& defaultName, const std::string& types,
                 int flags, resbuf& result);

// The values of ERRNO after a pick that answered RTERROR.
constexpr int OL_ENTSELPICK = 7;  // it hit nothing
constexpr int OL_ENTSELNULL = 52; // Enter or the right button

int sds_entsel(const std::string& prompt, sds_name& entity, sds_point& pickPoint);
// Picks the innermost entity, at `pickPoint` if `usePoint` and else where the user says. `toWorld` takes its
// coordinates to the world. `containers` may be null; else it gets the references around it, innermost first.
int sds_nentselp(const std::string& prompt, sds_name& entity, sds_point& pickPoint, bool usePoint,
                 sds_matrix& toWorld, resbuf** containers);

// Gets the cursor in the UCS and gives the transform, in world coordinates, under which the set is shown.
// Any answer but RTNORM and RTNONE (keep the last transform) ends the drag with RTERROR.
using sds_dragfunc = int (*)(const sds_point& cursor, sds_matrix& transform);
int sds_draggen(const sds_name& set, const std::string& prompt, int cursor, sds_dragfunc callback,
                sds_point& point);

// 1 when the user has pressed Esc since the command began.
int sds_usrbrk();

// ---- Display ---------------------------------------------------------------------------------------------

[[gnu::format(printf, 1, 2)]] int sds_printf(const char* format, ...);
int sds_prompt(const std::string& text);
int sds_textscr();
int sds_regenall();
// Redraws the entity, or the whole view when it is null.
int sds_redraw(const sds_name* entity, int mode);
// Shows the view afresh, without the preview lines drawn so far.
int sds_swapscreen();
// The colour of a colour index as 0xRRGGBB.
unsigned sds_getrgbvalue(int color);

// Null when no drawing is open.
sds_window sds_getviewhwnd();
// From the UCS to the view plane, and from there to the view's pixels.
int sds_ucs2rp(const sds_point& ucs, sds_point& viewPlane);
int sds_rp2pix(const sds_point& viewPlane, sds_pixel& pixel);
// A white line over the view, which stays until the cursor moves or the drag ends.
int sds_drawpreviewline(sds_window view, sds_pixel from, sds_pixel to);

// ---- Geometry --------------------------------------------------------------------------------------------

// The direction in the XY plane, in [0, 2 pi).
double sds_angle(const sds_point& from, const sds_point& to);
double sds_distance(const sds_point& a, const sds_point& b);
sds_point sds_polar(const sds_point& from, double angle, double distance);
// Where two lines cross; with `onSegments` only between their ends.
int sds_inters(const sds_point& from1, const sds_point& to1, const sds_point& from2, const sds_point& to2,
               bool onSegments, sds_point& crossing);
// A coordinate system is RTSHORT 0 (world) or 1 (UCS), an RT3DPOINT normal, or an RTENAME (that entity's).
int sds_trans(const sds_point& point, const resbuf& from, const resbuf& to, bool displacement,
              sds_point& result);
// Unit 2 is decimal, 1 scientific.
int sds_rtos(double value, int unit, int decimals, std::string& text);
// Unit 0 is degrees, 3 radians.
int sds_angtos(double radians, int unit, int decimals, std::string& text);
