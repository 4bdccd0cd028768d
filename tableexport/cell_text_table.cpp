#include "tableexport/cell_text_table.h"

#include "host/include/special_codes.h"
#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/resbuf_list.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "platform/system/code_page.h"
#include "tableexport/messages.h"

#include <algorithm>
#include <optional>
#include <vector>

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

char32_t FirstCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return lead;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t character = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < std::min(length, text.size()); ++i)
        character = character << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
    return character;
}

char32_t LastCharacter(std::string_view text)
{
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return FirstCharacter(text.substr(start));
}

// Chinese characters and their punctuation, which run on from line to line without a blank.
bool IsIdeograph(char32_t character)
{
    const auto in = [character](char32_t first, char32_t last) {
        return first <= character && character <= last;
    };
    return in(0x2E80, 0xD7AF) || in(0xF900, 0xFAFF) || in(0xFE30, 0xFE4F) || in(0xFF00, 0xFFEF) ||
           in(0x20000, 0x3FFFF);
}

// The lines of a text are words of one cell; Chinese runs on without a blank.
void AppendLine(CString& text, const CString& line)
{
    if (line.empty())
        return;
    if (!text.empty() && !(IsIdeograph(LastCharacter(text)) && IsIdeograph(FirstCharacter(line))))
        text += ' ';
    text += line;
}

// Empty for anything but a TEXT or an MTEXT.
CString PlainTextOf(const sds_name& name)
{
    const ResbufList entity = ReadEntity(name);
    CString text;
    if (HasType(entity.get(), "TEXT")) {
        text = TextOf(entity.get(), dxf::kText);
        ReplaceSpecialCodes(text);
    } else if (HasType(entity.get(), "MTEXT")) {
        ExplodeMTextToString(name, text);
    }
    return text;
}

// One text of a cell, and where it stands.
struct Piece {
    CString text;
    double left;
    double bottom;
    double top;

    double Middle() const { return (bottom + top) / 2; }
};

std::optional<Piece> PieceOf(const sds_name& entity)
{
    CString text = PlainTextOf(entity);
    if (text.empty())
        return std::nullopt;
    if (const std::optional<Extents> box = ExtentsOf(entity))
        return Piece{std::move(text), box->lowerLeft.x, box->lowerLeft.y, box->upperRight.y};
    const sds_point at = PointOf(ReadEntity(entity).get(), dxf::kPoint);
    return Piece{std::move(text), at.x, at.y, at.y};
}

// The texts of a cell as they are read: the lines from the top, each from the left. Texts stand on one line
// when the middle of either lies within the height of the other.
CString InReadingOrder(std::vector<Piece> pieces)
{
    std::ranges::stable_sort(pieces, std::ranges::greater{}, &Piece::Middle);
    std::vector<std::vector<Piece>> lines;
    for (Piece& piece : pieces) {
        const auto isBeside = [&piece](const Piece& other) {
            return (other.bottom <= piece.Middle() && piece.Middle() <= other.top) ||
                   (piece.bottom <= other.Middle() && other.Middle() <= piece.top);
        };
        if (lines.empty() || std::ranges::none_of(lines.back(), isBeside))
            lines.emplace_back();
        lines.back().push_back(std::move(piece));
    }

    CString text;
    for (std::vector<Piece>& line : lines) {
        std::ranges::stable_sort(line, {}, &Piece::left);
        CString joined;
        for (const Piece& piece : line)
            joined += piece.text;
        AppendLine(text, joined);
    }
    return text;
}

} // namespace

void CellTextTable::AddCellTexts(const sds_point& corner1, const sds_point& corner2, int column, int row)
{
    std::vector<Piece> pieces;
    if (sds_name crossing; sds_ssget("C", &corner1, &corner2, nullptr, crossing) == RTNORM) {
        for (const sds_name& entity : SelectionSet(crossing).Members()) {
            if (std::optional<Piece> piece = PieceOf(entity))
                pieces.push_back(std::move(*piece));
        }
    }
    m_entries.try_emplace({column, row}, InReadingOrder(std::move(pieces)));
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
    CString plain;
    for (std::string_view rest = text; !rest.empty();) {
        // The switches of lines over and under the text, and through it, leave no sign.
        if (rest.size() > 2 && rest.starts_with("%%") && Contains("uok", ToLower(rest.substr(2, 1)))) {
            rest.remove_prefix(3);
            continue;
        }
        const std::optional<char32_t> symbol = TakeSpecialCode(rest);
        if (!symbol) {
            plain += rest.front();
            rest.remove_prefix(1);
        } else if (*symbol == kDiameterSymbol) {
            plain += LoadResString(kDiameterSign);
        } else if (*symbol == U'°') {
            plain += LoadResString(kDegreeSign);
        } else if (*symbol == U'±') {
            plain += LoadResString(kPlusMinusSign);
        } else {
            // A control character would upset the workbook, and the drawing shows none.
            const bool isControl = *symbol < 0x20 || (0x7F <= *symbol && *symbol < 0xA0);
            plain += isControl ? CString(" ") : EncodeUtf8(*symbol);
        }
    }
    text = std::move(plain);
}

int ExplodeMTextToString(const sds_name& mtext, CString& text)
{
    const ResbufList source = ReadEntity(mtext);
    const sds_name copy = HasType(source.get(), "MTEXT") ? MakeInvisibleCopy(source.get()) : sds_name{};
    if (!copy)
        return RTERROR;

    int status = RTNORM;
    CString lines;
    for (const sds_name& piece : ExplodeLastEntity(copy)) {
        CString line;
        if (status == RTNORM)
            status = GetTypedString(line, ReadEntity(piece).get(), dxf::kText);
        ReplaceSpecialCodes(line);
        AppendLine(lines, line);
        sds_entdel(piece);
    }
    text += lines;
    return status;
}
