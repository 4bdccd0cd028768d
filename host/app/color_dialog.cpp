#include "host/app/color_dialog.h"

#include "host/display/colors.h"
#include "host/drawing/group.h"
#include "platform/ui/dialog.h"

#include <QPainter>
#include <QWidget>

namespace host {
namespace {

constexpr int kByLayerButton = 10;
constexpr int kByBlockButton = 11;
constexpr int kNumberEdit = 12;
constexpr int kSample = 13;
constexpr int kSwatches = 1000; // plus the colour's number
constexpr int kFirstHue = 10;
constexpr int kFirstGrey = 250;

// The hues run across, each with its ten shades below it; the named colours and the greys have a row apart.
DialogRect SwatchPlace(int color)
{
    constexpr int kMargin = 7, kSize = 11, kLastRow = 122;
    if (color < kFirstHue)
        return {kMargin + (color - 1) * kSize, kLastRow, kSize, kSize};
    if (color >= kFirstGrey)
        return {kMargin + (color - kFirstGrey + 10) * kSize, kLastRow, kSize, kSize};
    const int shade = color % 10;
    const int row = shade % 2 == 0 ? 4 - shade / 2 : 5 + shade / 2;
    return {kMargin + (color / 10 - 1) * kSize, kMargin + row * kSize, kSize, kSize};
}

DialogTemplate Layout()
{
    using enum ControlKind;
    DialogTemplate layout{"选择颜色",
                          278,
                          163,
                          {{IDC_STATIC, Label, "颜色号：", {7, 142, 30, 12}},
                           {kNumberEdit, Edit, "", {38, 142, 34, 12}},
                           {kSample, Picture, "", {77, 142, 34, 12}, ControlStyle::Sunken},
                           {kByLayerButton, Button, "随层", {191, 121, 38, 13}},
                           {kByBlockButton, Button, "随块", {233, 121, 38, 13}},
                           {IDOK, Button, "确定", {191, 142, 38, 14}},
                           {IDCANCEL, Button, "取消", {233, 142, 38, 14}}}};
    for (int color = 1; color < kColorByLayer; ++color)
        layout.controls.push_back({kSwatches + color, PictureButton, "", SwatchPlace(color)});
    return layout;
}

class ColorDialog : public CDialog {
public:
    explicit ColorDialog(int color) : CDialog(Layout()), m_color(color)
    {
        // Scripts know it as they know the field of an input box.
        Item(kNumberEdit).Widget().setObjectName("input");
        On(kNumberEdit, Notification::Edited, [this] { Invalidate(); });
        On(kByLayerButton, Notification::Clicked, [this] { Choose(kColorByLayer); });
        On(kByBlockButton, Notification::Clicked, [this] { Choose(kColorByBlock); });
        Item(kSample).SetPainter([this](QPainter& painter, int width, int height) {
            PaintSample(painter, {0, 0, width, height});
        });
        for (int swatch = 1; swatch < kColorByLayer; ++swatch)
            SetUpSwatch(swatch);
    }

    int Color() const { return m_color; }

protected:
    void DoDataExchange(CDataExchange& exchange) override
    {
        DDX_Text(exchange, kNumberEdit, m_color);
        DDV_MinMaxInt(exchange, m_color, kColorByBlock, kColorByLayer);
    }

private:
    int Entered() const { return ParseIntField(Item(kNumberEdit).Text()).value_or(-1); }

    void Choose(int color)
    {
        m_color = color;
        UpdateData(false);
        Invalidate();
    }

    void SetUpSwatch(int color)
    {
        const CControl swatch = Item(kSwatches + color);
        swatch.Widget().setFocusPolicy(Qt::NoFocus);
        swatch.On(Notification::Clicked, [this, color] { Choose(color); });
        swatch.SetPainter([this, color](QPainter& painter, int width, int height) {
            const QColor fill(IndexedColor(color));
            painter.fillRect(0, 0, width, height, fill);
            if (color == Entered())
                painter.fillRect(width / 2 - 3, height / 2 - 3, 6, 6,
                                 qGray(fill.rgb()) < 128 ? Qt::white : Qt::black);
        });
    }

    void PaintSample(QPainter& painter, const QRect& area) const
    {
        const int color = Entered();
        if (color == kColorByLayer || color == kColorByBlock)
            painter.drawText(area, Qt::AlignCenter, color == kColorByLayer ? "随层" : "随块");
        else if (color > kColorByBlock && color < kColorByLayer)
            painter.fillRect(area, QColor(IndexedColor(color)));
    }

    int m_color;
};

} // namespace

std::optional<int> AskColorIndex(int current)
{
    ColorDialog dialog(current);
    return dialog.DoModal() == IDOK ? std::optional(dialog.Color()) : std::nullopt;
}

} // namespace host
