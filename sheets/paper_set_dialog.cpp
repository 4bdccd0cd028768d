/*
 * Runs the sheet setup dialog: it takes the stored settings, keeps the controls consistent with
 * each other, and on OK lets through only a sheet that can be laid out. Nearly every click or edit
 * ends in RefreshSheetControls, which reads the controls, settles the switches that depend on each
 * other, derives measures and margins through ApplySheetSize, and then writes everything back and
 * repaints the preview. Listed sizes get their measures from the paper size table, custom ones
 * from the user. The members are the shared state, so they must be settled before each
 * UpdateData(false).
 */
#include "sheets/paper_set_dialog.h"

#include "platform/ui/boxes.h"
#include "sheets/paper_sizes.h"
#include "sheets/sheet_preview.h"
#include "sheets/texts.h"

#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

constexpr int kMinLongSide = 210;
constexpr int kMinShortSide = 100;
constexpr int kMaxSide = 1000000;
constexpr int kMinZones = 2;
constexpr int kMaxZones = 1000;
// Stored in place of both counts when zones are off. It lies below kMinZones, so it cannot be
// mistaken for a real count.
constexpr int kZonesOff = -1;
constexpr int kMarginWithoutBinding = 10;
constexpr int kWideMarginWithoutBinding = 20; // of A0 and A1, and of the sizes lengthened from A2 and up
constexpr int kBindingMargin = 25;
constexpr int kSmallMarginC = 5;  // of A3, A4 and the sizes lengthened from A4
constexpr int kLargeMarginC = 10; // of the sizes whose short side is longer
constexpr int kA3Width = 297;
constexpr int kMinFrameForTitleBlock = 180;
constexpr const char* kBasicSizeNames[] = {"A0", "A1", "A2", "A3", "A4"};

enum ControlId {
    // The seven size buttons take the ids 1000 to 1006 in the order of the size index, which lets
    // the code address them as kFirstSize + size. No other control may use an id in that range.
    kFirstSize = 1000,
    kLengthenedList = 1007,
    kLength = 1008,
    kLandscapeRadio = 1009,
    kWidth = 1010,
    kPortraitRadio = 1011,
    kDrawD = 1012,
    kLengthZones = 1013,
    kRealD = 1014,
    kZonesCheck = 1015,
    kWidthZones = 1016,
    kBindingCheck = 1017,
    kCentringCheck = 1018,
    kTitleBlockCheck = 1019,
    kAddColumnCheck = 1020,
    kCodeColumnCheck = 1021,
    kParamColumnCheck = 1022,
    kTitleBlockList = 1023,
    kAddColumnList = 1024,
    kPartsList = 1025,
    kCodeColumnList = 1026,
    kParamColumnList = 1027,
    kPreview = 1028,
};

// DDX_Radio counts the buttons of a group in their order here, starting from the one marked
// StartsGroup. Reordering the buttons would therefore change the meaning of m_nSizeIndex and
// m_nLayout, and of the numbers stored from them.
DialogTemplate Layout()
{
    using enum ControlKind;
    using enum ControlStyle;
    return {"图纸设置",
            263,
            186,
            {
                {IDC_STATIC, GroupBox, "图幅", {6, 3, 133, 59}},
                {kFirstSize, RadioButton, "A0", {11, 11, 24, 10}, StartsGroup},
                {kFirstSize + 1, RadioButton, "A1", {36, 11, 24, 10}},
                {kFirstSize + 2, RadioButton, "A2", {61, 11, 24, 10}},
                {kFirstSize + 3, RadioButton, "A3", {86, 11, 24, 10}},
                {kFirstSize + 4, RadioButton, "A4", {111, 11, 24, 10}},
                {kFirstSize + 5, RadioButton, "加长图幅", {11, 23, 48, 10}},
                {kFirstSize + 6, RadioButton, "自定义", {11, 35, 40, 10}},
                {kLengthenedList, DropList, "", {69, 22, 48}, Sorted},
                {IDC_STATIC, Label, "长L：", {11, 49}},
                {kLength, Edit, "", {33, 47, 24, 12}},
                {IDC_STATIC, Label, "宽W：", {79, 49}},
                {kWidth, Edit, "", {103, 47, 24, 12}},
                {IDC_STATIC, Label, "布置方式：", {6, 72}},
                {kLandscapeRadio, RadioButton, "横置", {52, 71}, StartsGroup},
                {kPortraitRadio, RadioButton, "竖置", {95, 71}},
                {IDC_STATIC, Label, "绘图比例：", {6, 88}},
                {kDrawD, ComboBox, "", {46, 86, 33}},
                {IDC_STATIC, Label, ":", {84, 88}},
                {kRealD, ComboBox, "", {91, 86, 33}},
                {IDC_STATIC, GroupBox, "", {6, 104, 133, 43}},
                {kZonesCheck, CheckBox, "分区", {11, 103}},
                {IDC_STATIC, Label, "宽度分区数：", {28, 116}},
                {kLengthZones, Edit, "", {83, 114, 41, 12}},
                {IDC_STATIC, Label, "长度分区数：", {28, 134}},
                {kWidthZones, Edit, "", {83, 132, 41, 12}},
                {kBindingCheck, CheckBox, "装订线", {17, 150, 40, 10}},
                {kCentringCheck, CheckBox, "对中符号", {89, 150, 48, 10}},
                {kPreview, Picture, "", {151, 7, 105, 74}, Sunken},
                {kTitleBlockCheck, CheckBox, "标题栏", {152, 93}},
                {kTitleBlockList, DropList, "", {189, 92, 67}},
                {IDC_STATIC, Label, "明细栏", {163, 108}},
                {kPartsList, DropList, "", {189, 106, 67}},
                {kAddColumnCheck, CheckBox, "附加栏", {152, 124}},
                {kAddColumnList, DropList, "", {189, 123, 67}},
                {kCodeColumnCheck, CheckBox, "代号栏", {152, 141}},
                {kCodeColumnList, DropList, "", {189, 140, 67}},
                {kParamColumnCheck, CheckBox, "参数栏", {152, 158}},
                {kParamColumnList, DropList, "", {189, 157, 67}},
                {IDOK, Button, "确定", {11, 165, 50, 14}},
                {IDCANCEL, Button, "取消", {87, 165, 50, 14}},
            }};
}

// A lengthened size has the frame of the next larger standard size.
int MarginWithoutBinding(const CString& sizeName)
{
    // The "x" in the prefix matters for A2: "A2x3" gets the wide margin of 20, while plain "A2"
    // gets 10, as do "A3x3" and "A4".
    const bool isWide = sizeName == "A0" || sizeName == "A1" || sizeName.starts_with("A0x") ||
                        sizeName.starts_with("A1x") || sizeName.starts_with("A2x");
    return isWide ? kWideMarginWithoutBinding : kMarginWithoutBinding;
}

bool IsOnByDefault(const CString& value)
{
    // A sheet stored without the setting has the option on; any text other than "1" turns it off.
    return value.empty() || value == "1";
}

} // namespace

// The base class is told the ids of the controls that it shares with its other dialogs; only the
// controls special to this one are wired below.
CPaperSetDlg::CPaperSetDlg(QWidget* parent)
    : CSheetDlg(Layout(),
                {.drawD = kDrawD,
                 .realD = kRealD,
                 .titleBlock = {kTitleBlockCheck, kTitleBlockList},
                 .partsList = kPartsList,
                 .addColumn = {kAddColumnCheck, kAddColumnList},
                 .codeColumn = {kCodeColumnCheck, kCodeColumnList},
                 .paramColumn = {kParamColumnCheck, kParamColumnList}},
                parent)
{
    const auto optionClicked = [this] { OnSheetOptionClicked(); };
    for (int size = kA0; size <= kCustomSize; ++size)
        On(kFirstSize + size, Notification::Clicked, optionClicked);
    On({kBindingCheck, kCentringCheck, kTitleBlockCheck, kAddColumnCheck, kCodeColumnCheck,
        kParamColumnCheck},
       Notification::Clicked, optionClicked);

    const auto refresh = [this] { RefreshSheetControls(); };
    On({kLandscapeRadio, kPortraitRadio, kZonesCheck}, Notification::Clicked, refresh);
    On(kLengthenedList, Notification::Selected, refresh);
    On({kLengthZones, kWidthZones}, Notification::Left, refresh);
    // The two measures have handlers of their own because they may first have to pass their lower
    // limit; the zone counts go straight to the refresh.
    On(kLength, Notification::Left, [this] { OnKillFocusLength(); });
    On(kWidth, Notification::Left, [this] { OnKillFocusWidth(); });
    Item(kPreview).SetPainter(
        [this](QPainter& painter, int width, int height) { OnPaint(painter, width, height); });
}

CString CPaperSetDlg::SizeName() const
{
    // Index 3 gives "A3". A lengthened size goes by its list entry, a custom one by its two sides,
    // and an index that names no size gives an empty text.
    if (IsBasicSize())
        return Format("A%d", m_nSizeIndex);
    if (m_nSizeIndex == kLengthenedSize)
        return m_strLengthened;
    return m_nSizeIndex == kCustomSize ? TitleBlockSizeName() : "";
}

CString CPaperSetDlg::TitleBlockSizeName() const
{
    // The shorter side comes first whatever the orientation, so 600 by 400 and 400 by 600 are both
    // named "400×600".
    if (m_nSizeIndex == kCustomSize)
        return Format("%d×%d", std::min(m_nLength, m_nWidth), std::max(m_nLength, m_nWidth));
    // "A4x3" stays the lengthened size's stored name.
    return ReplaceAll(SizeName(), "x", "×");
}

void CPaperSetDlg::SaveSheetSettings()
{
    const auto number = [](int value) { return std::to_string(value); };
    SaveSettings({
        {"TUFU", number(m_nSizeIndex)},
        {"TFLENGTH", number(m_nLength)},
        {"TFWIDTH", number(m_nWidth)},
        {"TFA", number(m_nMarginA)},
        {"TFC", number(m_nMarginC)},
        {"JCTF", m_strLengthened},
        {"BZFS", number(m_nLayout)},
        {"CDFQ", number(m_bZones ? m_nLengthZones : kZonesOff)},
        {"KDFQ", number(m_bZones ? m_nWidthZones : kZonesOff)},
        {"ZDX", number(m_bBindingMargin)},
        {"DZFH", number(m_bCentringMarks)},
    });
}

// A key that the settings lack keeps the member's default; one that is there and empty keeps its meaning.
void CPaperSetDlg::TakeSettings(const SettingsMap& settings)
{
    // Reads a number without asking whether the key exists; take below adds that test, so that a
    // missing key leaves its member alone.
    const auto number = [&](const char* key) { return LeadingInt(GetMapValue(settings, key)); };
    const auto take = [&](const char* key, int& member) {
        if (settings.contains(key))
            member = number(key);
    };
    // An index that names no size is read as no index at all.
    if (const int size = number("TUFU");
        !GetMapValue(settings, "TUFU").empty() && kA0 <= size && size <= kCustomSize)
        m_nSizeIndex = size;
    take("TFLENGTH", m_nLength);
    take("TFWIDTH", m_nWidth);
    m_strLengthened = GetMapValue(settings, "JCTF");
    // Anything but the portrait value, a missing key included, means landscape.
    m_nLayout = number("BZFS") == kPortrait ? kPortrait : kLandscape;

    // The counts go through locals so that the stored -1 never lands in the members. If either one
    // is -1, as with CDFQ = -1 and KDFQ = 6, zones are off and both members keep usable counts for
    // the moment the user turns zones on.
    int lengthZones = m_nLengthZones;
    int widthZones = m_nWidthZones;
    take("CDFQ", lengthZones);
    take("KDFQ", widthZones);
    m_bZones = lengthZones != kZonesOff && widthZones != kZonesOff;
    if (m_bZones) {
        m_nLengthZones = lengthZones;
        m_nWidthZones = widthZones;
    }
    m_bBindingMargin = IsOnByDefault(GetMapValue(settings, "ZDX"));
    m_bCentringMarks = IsOnByDefault(GetMapValue(settings, "DZFH"));
}

void CPaperSetDlg::OnInitDialog()
{
    if (const SettingsMap settings = LoadSettings("TUFU"); !settings.empty())
        TakeSettings(settings);
    // The additional column stands in the binding margin.
    if (!m_bBindingMargin)
        m_bAddColumn = false;

    // The list must be filled before its entry can be selected, and the measures and margins must
    // be derived before CDialog::OnInitDialog shows them.
    FillLengthenedSizeList();
    SelectEntry(kLengthenedList, m_strLengthened);
    ApplySheetSize();
    FillSharedLists();
    EnableControls();
    CDialog::OnInitDialog();
    SetIcon(PaintSheetIcon);
}

void CPaperSetDlg::OnOK()
{
    // The checks run from the general to the particular, and each failure returns with the dialog
    // still open. Only the last line accepts the sheet.
    if (!UpdateData() || !CheckScale())
        return;
    // The counts matter only while the zones are drawn.
    // Each count is named by the direction that it divides.
    if (m_bZones && !(Require(m_nLengthZones % 2 == 0, kTextOddWidthZones, kLengthZones) &&
                      Require(m_nWidthZones % 2 == 0, kTextOddLengthZones, kWidthZones)))
        return;
    // An unreadable table gets its own message here; otherwise CheckListedSize would report the
    // chosen size as not listed.
    if (m_nSizeIndex != kCustomSize && !m_bSizeTableRead) {
        MessageBox(LoadResString(kTextNoSizeTable));
        return;
    }
    if (m_nSizeIndex != kCustomSize && !CheckListedSize())
        return;
    if (!CheckLength() || !CheckWidth())
        return;
    if (m_nSizeIndex == kCustomSize) {
        // The margins of a custom size depend on its measures, so they are derived again from the
        // final ones before the frame is measured. An upright 210 by 297 sheet with binding margin
        // has a = 25 and c = 5, which leaves exactly 180 and passes; a length of 209 leaves 179
        // and is refused.
        ApplySheetSize();
        // The GB title block is as wide as the frame of an A4 sheet standing upright.
        if (m_bTitleBlock && !Require(m_nLength - m_nMarginA - m_nMarginC >= kMinFrameForTitleBlock,
                                      kTextFrameTooNarrow, kLength))
            return;
    }
    CDialog::OnOK();
}

void CPaperSetDlg::DoDataExchange(CDataExchange& exchange)
{
    CSheetDlg::DoDataExchange(exchange);
    DDX_Radio(exchange, kFirstSize, m_nSizeIndex);
    DDX_Text(exchange, kLengthenedList, m_strLengthened);
    DDX_Radio(exchange, kLandscapeRadio, m_nLayout);
    DDX_Check(exchange, kZonesCheck, m_bZones);
    DDX_Check(exchange, kBindingCheck, m_bBindingMargin);
    DDX_Check(exchange, kCentringCheck, m_bCentringMarks);

    // The numbers come last, so that one that is refused does not hide a click on another control.
    const auto exchangeNumber = [&](int id, int& value, int minimum, int maximum) {
        // The range here is only the outer limit, so a side of 0 still passes. The real lower
        // limits depend on the orientation and are checked by CheckLength and CheckWidth.
        DDX_Text(exchange, id, value);
        DDV_MinMaxInt(exchange, value, minimum, maximum);
    };
    exchangeNumber(kLength, m_nLength, 0, kMaxSide);
    exchangeNumber(kWidth, m_nWidth, 0, kMaxSide);
    // Counts that are greyed out are neither read nor refused.
    if (!exchange.IsSaving() || m_bZones) {
        exchangeNumber(kLengthZones, m_nLengthZones, kMinZones, kMaxZones);
        exchangeNumber(kWidthZones, m_nWidthZones, kMinZones, kMaxZones);
    }
}

int CPaperSetDlg::FillLengthenedSizeList() const
{
    // If the table cannot be read, the list stays empty and the dialog still opens; OK then
    // accepts only a custom size.
    const auto sizes = ReadPaperSizes(m_strFolder);
    if (!sizes) {
        sds_fail("\nError: file open error");
        return 0;
    }
    for (const PaperSize& size : *sizes) {
        if (size.lengthened)
            Item(kLengthenedList).AddString(size.name);
    }
    return 1;
}

int CPaperSetDlg::ApplySheetSize()
{
    // A custom size never touches the table: its length and width stay as typed, and only the
    // margins are derived.
    if (m_nSizeIndex == kCustomSize) {
        ApplyCustomMargins();
        return 1;
    }
    if (!IsBasicSize() && m_nSizeIndex != kLengthenedSize) {
        sds_fail("\nError: initialSize error");
        return 0;
    }
    if (LookupPaperSize(SizeName()) != 1) {
        sds_fail("\nError: read size error");
        return 0;
    }
    return 1;
}

int CPaperSetDlg::LookupPaperSize(const CString& name)
{
    const auto sizes = ReadPaperSizes(m_strFolder);
    // The table is read anew at each lookup, so this flag tells how the latest attempt went. OnOK
    // relies on it.
    m_bSizeTableRead = sizes.has_value();
    if (!sizes) {
        sds_fail("\nError: file paper.txt open error");
        return 0;
    }
    // Without its line the measures stay those of the last size, which OK must not build under this name.
    const auto size = std::ranges::find(*sizes, name, &PaperSize::name);
    if (size == sizes->end())
        return 0;
    // An upright sheet swaps the two measures of the table line: 420 by 297 becomes 297 by 420.
    // The margins are not swapped, as margin a is always taken from the length.
    m_nLength = IsPortrait() ? size->width : size->length;
    m_nWidth = IsPortrait() ? size->length : size->width;
    // With the binding margin both values come from the table; without it a and c are equal, so
    // the frame has the same distance on all sides.
    m_nMarginA = m_bBindingMargin ? size->marginA : MarginWithoutBinding(name);
    m_nMarginC = m_bBindingMargin ? size->marginC : MarginWithoutBinding(name);
    return 1;
}

// A custom size has margins of its own, whatever size was chosen before it.
void CPaperSetDlg::ApplyCustomMargins()
{
    // As in the size table, where a sheet as narrow as A3 has the small margin, however long it is.
    const bool narrow = std::min(m_nLength, m_nWidth) <= kA3Width;
    m_nMarginA = m_bBindingMargin ? kBindingMargin : kMarginWithoutBinding;
    m_nMarginC = !m_bBindingMargin ? kMarginWithoutBinding : narrow ? kSmallMarginC : kLargeMarginC;
}

void CPaperSetDlg::OnPaint(QPainter& painter, int width, int height) const
{
    PaintSheetPreview(painter, width, height, *this);
}

void CPaperSetDlg::OnSheetOptionClicked()
{
    RefreshSheetControls();
}

void CPaperSetDlg::RefreshSheetControls()
{
    // The old state must be saved before UpdateData overwrites the members, since the steps below
    // act on what has changed, not on what is set.
    const bool hadBindingMargin = m_bBindingMargin;
    const bool hadAddColumn = m_bAddColumn;
    const int oldLayout = m_nLayout;
    const int oldSize = m_nSizeIndex;
    const CString oldSizeName = SizeName();
    // The result is not tested. DoDataExchange reads the numbers last, so the switch just clicked
    // has already arrived even when a number is refused.
    UpdateData();

    // This is what turns a custom sheet: 600 by 400 becomes 400 by 600. For a listed size,
    // ApplySheetSize sets the measures from the table afterwards anyway.
    if (m_nLayout != oldLayout)
        std::swap(m_nLength, m_nWidth);
    // Otherwise the switches stay as the draftsman set them.
    if (IsBasicSize() && m_nSizeIndex != oldSize)
        FindAddColumnForSize(oldSizeName);

    // The additional column stands in the binding margin.
    if (m_bAddColumn && !hadAddColumn)
        m_bBindingMargin = true;
    // The reverse of the rule above: giving up the binding margin also gives up the column.
    // Comparing with the old state shows which of the two switches was changed and so which one
    // yields.
    if (hadBindingMargin && !m_bBindingMargin)
        m_bAddColumn = false;

    // The margins depend on the binding switch, so they are derived only after it is settled, and
    // before the members go back to the controls.
    ApplySheetSize();
    EnableControls();
    UpdateData(false);
    Invalidate();
}

void CPaperSetDlg::FindAddColumnForSize(const CString& oldSizeName)
{
    const CControl list = Item(kAddColumnList);
    // Returns the first entry whose text contains the size name, or nothing when none does.
    const auto entryFor = [&list](const CString& size) {
        for (int entry = 0; entry < list.Count(); ++entry) {
            if (Contains(list.EntryText(entry), size))
                return std::optional(list.EntryText(entry));
        }
        return std::optional<CString>();
    };
    // A column made for the new size is chosen and also switched on, even if the user had it off.
    if (const std::optional<CString> column = entryFor(SizeName())) {
        m_strAddColumn = *column;
        m_bAddColumn = true;
        return;
    }
    // A column made for the old size does not fit this one: the first one made for no size stands instead.
    if (oldSizeName.empty() || !Contains(m_strAddColumn, oldSizeName))
        return;
    for (int entry = 0; entry < list.Count(); ++entry) {
        const CString text = list.EntryText(entry);
        const auto namesSize = [&text](const char* size) { return Contains(text, size); };
        // Entries that name any of A0 to A4 are passed over. If all of them do, the loop ends
        // without a choice and the old column stays. The switch itself is left alone on this path.
        if (std::ranges::none_of(kBasicSizeNames, namesSize)) {
            m_strAddColumn = text;
            return;
        }
    }
}

void CPaperSetDlg::EnableControls()
{
    Item(kLengthenedList).Enable(m_nSizeIndex == kLengthenedSize);
    // The measures of listed sizes come from the table and would be overwritten at the next
    // refresh, so they can be edited only for a custom size.
    Item(kLength).Enable(m_nSizeIndex == kCustomSize);
    Item(kWidth).Enable(m_nSizeIndex == kCustomSize);
    Item(kLengthZones).Enable(m_bZones);
    Item(kWidthZones).Enable(m_bZones);
    EnableTemplateLists();
}

// A click on a size, which may make the measure irrelevant, is not held up by it: OK checks it anyway.
void CPaperSetDlg::OnKillFocusLength()
{
    // The lower limit is enforced only when the focus has moved on to another input field. If the
    // check fails, Require reports it and brings the focus back, and the refresh is skipped.
    if (UpdateData() && (!IsFocusOnAField() || CheckLength()))
        RefreshSheetControls();
}

void CPaperSetDlg::OnKillFocusWidth()
{
    if (UpdateData() && (!IsFocusOnAField() || CheckWidth()))
        RefreshSheetControls();
}

bool CPaperSetDlg::IsFocusOnAField() const
{
    const auto hasFocus = [this](int id) { return Item(id).Widget().hasFocus(); };
    return std::ranges::any_of(std::initializer_list<int>{kLength, kWidth, kLengthZones, kWidthZones},
                               hasFocus);
}

bool CPaperSetDlg::CheckListedSize()
{
    if (m_nSizeIndex == kLengthenedSize && m_strLengthened.empty())
        return Require(false, kTextNoLengthenedSize, kLengthenedList);
    // The lookup is repeated because a failed one leaves the measures of an earlier size in the
    // members; only a result of 1 proves that they belong to the size named now.
    if (ApplySheetSize() != 1) {
        MessageBox(ReplaceAll(LoadResString(kTextSizeNotListed), "%s", SizeName()));
        return false;
    }
    // The zones are labelled at half of margin c, and the frame must lie inside the sheet.
    if (m_nMarginA <= 0 || m_nMarginC <= 0 || m_nLength <= m_nMarginA + m_nMarginC ||
        m_nWidth <= 2 * m_nMarginC) {
        MessageBox(ReplaceAll(LoadResString(kTextBadMargins), "%s", SizeName()));
        return false;
    }
    return true;
}

bool CPaperSetDlg::CheckLength() const
{
    // The length is the horizontal side, so its limit depends on the orientation: at least 100
    // upright, where it is the short side, and 210 lying. CheckWidth mirrors this.
    return IsPortrait() ? Require(m_nLength >= kMinShortSide, kTextLengthBelow100, kLength)
                        : Require(m_nLength >= kMinLongSide, kTextLengthBelow210, kLength);
}

bool CPaperSetDlg::CheckWidth() const
{
    return IsPortrait() ? Require(m_nWidth >= kMinLongSide, kTextWidthBelow210, kWidth)
                        : Require(m_nWidth >= kMinShortSide, kTextWidthBelow100, kWidth);
}

bool CPaperSetDlg::Require(bool condition, unsigned message, int id) const
{
    // Answers the condition unchanged, so that callers can chain checks with && and stop at the
    // first message. The focus goes to the control that has to be corrected.
    if (!condition) {
        MessageBox(LoadResString(message));
        Item(id).SetFocus();
    }
    return condition;
}
