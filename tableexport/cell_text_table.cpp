#include "tableexport/cell_text_table.h"

#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/resbuf_list.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "tableexport/messages.h"

#include <algorithm>

namespace {

constexpr int kMTextWidth = 41;

// No name when the host refuses it.
sds_name MakeInvisibleCopy(const resbuf* mtext)
{
    constexpr sds_point kOrigin;
    constexpr sds_point kBesideOrigin{10, 0, 0};
    const bool atOrigin = IsSamePoint(PointOf(mtext, dxf::kPoint), kOrigin);

    const ResbufList list = RebuildResbufList(mtext);
    SetPointByCode(list.get(), dxf::kPoint, atOrigin ? kBesideOrigin : kOrigin);
    SetShortByCode(list.get(), dxf::kInvisible, 1);
    // Without a width no line wraps, which would drop the blank between two words.
    SetRealByCode(list.get(), kMTextWidth, 0);

    sds_name copy;
    return list && sds_entmakex(list.get(), copy) == RTNORM ? copy : sds_name{};
}

// The entity is gone afterwards, exploded or not. It must be the drawing's last, for its pieces are looked
// for behind it.
std::vector<sds_name> ExplodeLastEntity(const sds_name& entity)
{
    const CCmdEchoGuard cmdEcho;
    const CSysVarGuard<short> pickFirst("PICKFIRST", 0);
    sds_command(RTSTR, "explode", RTENAME, entity);
    if (ReadEntity(entity))
        sds_entdel(entity);
    return EntitiesAfter(entity);
}

// Empty for anything but a TEXT or an MTEXT.
CString PlainTextOf(const sds_name& name)
{
    const ResbufList entity = ReadEntity(name);
    CString text;
    if (HasType(entity.get(), "TEXT"))
        text = TextOf(entity.get(), dxf::kText);
    else if (HasType(entity.get(), "MTEXT"))
        ExplodeMTextToString(name, text);
    ReplaceSpecialCodes(text);
    return text;
}

} // namespace

void CellTextTable::AddCellTexts(const sds_point& corner1, const sds_point& corner2, int column, int row)
{
    CString text;
    if (sds_name crossing; sds_ssget("C", &corner1, &corner2, nullptr, crossing) == RTNORM) {
        for (const sds_name& entity : SelectionSet(crossing).Members())
            text += PlainTextOf(entity);
    }
    m_entries.try_emplace({column, row}, std::move(text));
}

bool CellTextTable::GetCellText(int column, int row, CString& text) const
{
    const auto entry = m_entries.find({column, row});
    if (entry == m_entries.end())
        return false;
    text = entry->second;
    return true;
}

void CellTextTable::GetExtent(int& columns, int& rows) const
{
    columns = rows = 1;
    for (const auto& [place, text] : m_entries) {
        columns = std::max(columns, place.first + 1);
        rows = std::max(rows, place.second + 1);
    }
}

void ReplaceSpecialCodes(CString& text)
{
    constexpr std::pair<const char*, StringId> kCodes[] = {
        {"%%c", kDiameterSign}, {"%%d", kDegreeSign}, {"%%p", kPlusMinusSign},
        {"%%C", kDiameterSign}, {"%%D", kDegreeSign}, {"%%P", kPlusMinusSign},
    };
    for (const auto& [code, sign] : kCodes)
        text = ReplaceAll(text, code, LoadResString(sign));
}

int ExplodeMTextToString(const sds_name& mtext, CString& text)
{
    const ResbufList source = ReadEntity(mtext);
    const sds_name copy = HasType(source.get(), "MTEXT") ? MakeInvisibleCopy(source.get()) : sds_name{};
    if (!copy)
        return RTERROR;

    int status = RTNORM;
    for (const sds_name& piece : ExplodeLastEntity(copy)) {
        CString line;
        if (status == RTNORM)
            status = GetTypedString(line, ReadEntity(piece).get(), dxf::kText);
        text += line;
        sds_entdel(piece);
    }
    return status;
}
