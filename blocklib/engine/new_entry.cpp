// AddBlock: selected entities become a library drawing that knows its size, with a slide beside it.
#include "blocklib/engine/block_size.h"
#include "blocklib/engine/dovrane.h"
#include "blocklib/engine/library.h"
#include "blocklib/engine/slides.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/sysvars.h"
#include "hostlib/vector3d.h"
#include "modulekit/blocks.h"
#include "modulekit/entities.h"
#include "modulekit/ucs.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/ui/boxes.h"

namespace {

constexpr sds_point kPlanView{0, 0, 1};
constexpr int kRed = 1;
constexpr double kCrossArm = 0.05; // of the block's size

// Calls sds_entdel on its entities at the end: those made for a while go, and those erased come back.
class ToggleAtEnd {
public:
    explicit ToggleAtEnd(std::vector<sds_name> entities) : m_entities(std::move(entities)) {}
    ToggleAtEnd(const ToggleAtEnd&) = delete;
    ToggleAtEnd& operator=(const ToggleAtEnd&) = delete;
    ~ToggleAtEnd()
    {
        for (const sds_name& entity : m_entities)
            sds_entdel(entity);
    }

    const std::vector<sds_name>& Entities() const { return m_entities; }

private:
    std::vector<sds_name> m_entities;
};

// While it lives, the drawing's block of that name, if there is one, goes by another name.
class BlockAlias {
public:
    explicit BlockAlias(const CString& name) : m_record(ReadTableRecord("BLOCK", name))
    {
        if (GetStringByCode(m_record.get(), dxf::kName, m_name))
            Rename(GetFreeBlockName(m_name + "_"));
    }
    ~BlockAlias() { Rename(m_name); }

private:
    void Rename(const CString& name) const
    {
        if (SetStringByCode(m_record.get(), dxf::kName, name) == 1)
            sds_entmod(m_record.get());
    }

    CString m_name;
    const ResbufList m_record;
};

// The answer to the base-point prompt: a point of the world, or else a keyword in capitals.
struct BaseChoice {
    std::optional<sds_point> picked = {};
    CString keyword = {};

    sds_point In(const sds_point& min, const sds_point& size) const
    {
        if (keyword.starts_with('M'))
            return {min.x + size.x / 2, min.y, min.z};
        if (keyword.starts_with('C'))
            return {min.x + size.x / 2, min.y + size.y / 2, min.z};
        if (keyword.starts_with('T'))
            return {min.x + size.x / 2, min.y + size.y / 2, min.z + size.z};
        return picked.value_or(min);
    }
};

// The entry's path without its extension; empty when the user gives none. The dialog starts in the folder.
CString AskEntryName(const CString& folder)
{
    const CString start = FolderExists(folder) ? folder + "\\newblock.dwg" : CString("newblock.dwg");
    // With the extension the dialog asks about the very file that will be replaced.
    const auto path = AskFileToSave(
        {.filter = "AutoCAD 图形文件(*.dwg)|*.dwg", .initialPath = start, .defaultExtension = "dwg"});
    if (!path)
        return {};
    // Only the drawing's own extension is cut: grades and pitches such as "M6.8 螺钉" keep their dots.
    CString name = EqualsNoCase(ExtensionOf(*path), ".dwg") ? CutExt(path->c_str()) : *path;
    const CString drawing = name + ".dwg";
    const bool isUnconfirmed = !EqualsNoCase(*path, drawing) && FileExists(drawing);
    if (isUnconfirmed &&
        MessageBox(FileNameOf(drawing) + " 已存在，是否替换？", {}, MessageButtons::YesNoCancel) != IDYES)
        return {};
    return name;
}

std::optional<SelectionSet> AskMembers()
{
    sds_printf("\n 请选择要制作图块的图元<退出>: ");
    sds_name set;
    return sds_ssget(nullptr, nullptr, nullptr, nullptr, set) == RTNORM ? std::optional(SelectionSet(set))
                                                                        : std::nullopt;
}

// Nothing when the user gives up.
std::optional<BaseChoice> AskBase()
{
    sds_printf("\n 指定图块插入基点: ");
    sds_initget(RSG_OTHER, "X M C T");
    sds_point point;
    const int status =
        sds_getpoint(nullptr, "\n 退出[X]/底中间点[M]/底中心点[C]/顶中心点[T]/<图块左下角点>:", point);
    if (status == RTNORM)
        return BaseChoice{.picked = UcsToWorld(point)};
    if (status == RTNONE)
        return BaseChoice{};
    CString keyword;
    if (status != RTKWORD || sds_getinput(keyword) != RTNORM || StartsWithNoCase(keyword, "X"))
        return std::nullopt;
    return BaseChoice{.keyword = ToUpper(keyword)};
}

// Erases all but the selection for as long as the result lives, and zooms to what is left.
[[nodiscard]] ToggleAtEnd IsolateSelectionExtents(const SelectionSet& selection, sds_point& min,
                                                  sds_point& size)
{
    std::vector<sds_name> others;
    for (const sds_name& entity : SelectionSet::All(nullptr).Members()) {
        if (!selection.Contains(entity) && sds_entdel(entity) == RTNORM)
            others.push_back(entity);
    }
    sds_command(RTSTR, "ZOOM", RTSTR, "A");
    sds_point max;
    GetSysVarPoint("EXTMIN", min);
    GetSysVarPoint("EXTMAX", max);
    size = (CVector3d(max) - min).Point();
    return ToggleAtEnd(std::move(others));
}

void MakeSlideWithCross(const CString& name, const sds_point& viewDirection, const CVector3d& base,
                        const sds_point& size)
{
    const auto makeBar = [&base](const CVector3d& arm) {
        return MakeEntity(RTDXF0, "LINE", dxf::kPoint, (base - arm).Point(), dxf::kSecondPoint,
                          (base + arm).Point(), dxf::kColor, kRed);
    };
    const ToggleAtEnd cross({makeBar({size.x * kCrossArm, 0, 0}), makeBar({0, size.y * kCrossArm, 0})});
    sds_printf("\n 开始处理(制作图块样本)... ");
    MakeSlide(name, viewDirection);
}

// The host replaces the file atomically, so an old one outlives a failure.
bool WriteDrawing(const CString& path, SelectionSet members, const sds_point& base, const sds_point& size)
{
    sds_printf("\n 制作图块文件... ");
    const ToggleAtEnd definitions(MakeSizeAttributes(base, size));
    for (const sds_name& definition : definitions.Entities())
        members.Add(definition);
    // An entry is inserted under its file's title, and with a block of that name inside would contain itself.
    const BlockAlias earlierVersion(FileTitleOf(path));
    if (sds_command(RTSTR, "-wblock", RTSTR, path, RTSTR, "", RT3DPOINT, WorldToUcs(base), RTPICKS,
                    members.Name(), RTSTR, "") != RTNORM)
        return false;
    sds_command(RTSTR, "oops");
    return true;
}

// The slide waits in a folder of its own until the drawing that it shows has been written.
bool WriteEntry(const CString& name, const sds_point& viewDirection, SelectionSet members,
                const BaseChoice& choice)
{
    sds_point min;
    sds_point size;
    const ToggleAtEnd others = IsolateSelectionExtents(members, min, size);
    const sds_point base = choice.In(min, size);

    const TemporaryFolder folder;
    const CString draft = folder.Path() + "\\entry";
    MakeSlideWithCross(draft, viewDirection, base, size);
    if (!WriteDrawing(name + ".dwg", std::move(members), base, size))
        return false;
    if (const CString slide = name + ".sld"; !CopyFile(draft + ".sld", slide))
        sds_printf("\n无法写入 %s", ToNativePath(slide).c_str());
    return true;
}

// 1 when the drawing was written.
int MakeBlockFile(const CString& name, const sds_point& viewDirection)
{
    sds_redraw(nullptr, 1);
    std::optional<SelectionSet> members = AskMembers();
    const std::optional<BaseChoice> base = members ? AskBase() : std::nullopt;
    if (!base)
        return 0;
    const bool written = WriteEntry(name, viewDirection, std::move(*members), *base);
    // The view was narrowed to the selection; the whole drawing is back and is shown again.
    sds_command(RTSTR, "ZOOM", RTSTR, "E");
    sds_swapscreen();
    return written ? 1 : 0;
}

} // namespace

CString CutExt(const char* path)
{
    const CString name = WithExtension(path, "");
    return name.empty() ? path : name;
}

void AddBlock()
{
    // Reading the values stores their defaults, so the browser starts inside the default folder. The recorded
    // root is for other programs: it may name another copy of the suite.
    const CString root = CommandModuleFolder() + "TuKu\\";
    ReadOrStoreRoot(root);
    const CString last = ReadOrStoreChoice(kAnyBlock, root + kDefaultFolder + "\\");
    const CString name = AskEntryName(FolderOf(last));
    if (!name.empty() && MakeBlockFile(name, kPlanView) == 1)
        RememberChoice(kAnyBlock, name + ".dwg");
}
