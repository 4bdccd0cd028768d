#include "platform/office/blank_workbook.h"

namespace biff {
namespace {

constexpr unsigned kUtf16CodePage = 1200;
constexpr int kBuiltInFonts = 4;

Record DefaultFont()
{
    constexpr unsigned kTwelvePoints = 240;
    constexpr unsigned kAutomaticColor = 0x7FFF;
    constexpr unsigned kNormalWeight = 400;
    constexpr unsigned kChineseCharset = 134;
    return {Type::Font, Words({kTwelvePoints, 0, kAutomaticColor, kNormalWeight, 0, 0, kChineseCharset}) +
                            ShortString(u"宋体")};
}

// The first font, the general number format, no border and no fill.
Record PlainFormat(bool isStyle)
{
    constexpr unsigned kLockedStyle = 0xFFF5;
    constexpr unsigned kLockedCell = 0x0001;
    constexpr unsigned kAlignBottom = 0x0020;
    constexpr unsigned kWindowColors = 0x20C0;
    return {Type::CellFormat,
            Words({0, 0, isStyle ? kLockedStyle : kLockedCell, kAlignBottom, 0, 0, 0, 0, 0, kWindowColors})};
}

} // namespace

Records BlankGlobals()
{
    constexpr unsigned kWidth = 16000;
    constexpr unsigned kHeight = 9000;
    constexpr unsigned kScrollBarsAndTabs = 0x0038;
    constexpr unsigned kTabBarPerMille = 600;
    constexpr unsigned kBuiltInStyle = 0x8000;
    constexpr unsigned kNormalStyle = 0xFF00;

    Records records{
        BeginSubstream(kGlobals),
        {Type::InterfaceBegin, Words({kUtf16CodePage})},
        {Type::InterfaceEnd},
        {Type::CodePage, Words({kUtf16CodePage})},
        {Type::SheetIds},
        {Type::BookWindow, Words({0, 0, kWidth, kHeight, kScrollBarsAndTabs, 0, 0, 1, kTabBarPerMille})},
        {Type::DateSystem, Words({0})},
        {Type::Precision, Words({1})},
    };
    records.insert(records.end(), kBuiltInFonts, DefaultFont());
    records.insert(records.end(), kDefaultFormat, PlainFormat(true));
    records.push_back(PlainFormat(false));
    records.emplace_back(Type::Style, Words({kBuiltInStyle, kNormalStyle}));
    records.emplace_back(Type::Eof);
    return records;
}

Records BlankWorksheet(bool selected)
{
    constexpr unsigned kUsualOutlineAndBreaks = 0x04C1;
    constexpr unsigned kGridAndHeadings = 0x00B6;
    constexpr unsigned kSelectedAndShown = 0x0600;
    constexpr unsigned kAutomaticGridColor = 64;

    const unsigned window = kGridAndHeadings | (selected ? kSelectedAndShown : 0);
    return {
        BeginSubstream(kWorksheet),
        {Type::SheetFlags, Words({kUsualOutlineAndBreaks})},
        {Type::Dimensions, Words({0, 0, 0, 0, 0, 0, 0})},
        {Type::SheetWindow, Words({window, 0, 0, kAutomaticGridColor, 0, 0, 0, 0, 0})},
        {Type::Eof},
    };
}

} // namespace biff
