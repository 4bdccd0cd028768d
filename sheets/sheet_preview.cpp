/*
 * Draws a scaled sketch of the sheet and a small fixed icon. The constructor fixes the scale and
 * the pixel edges of paper and frame once, and Paint then draws from these edges and the dialog's
 * current members. Lengths in millimetres pass through Pixels, which cuts off fractions. As y
 * grows downwards, a bottom edge has the larger value.
 */
#include "sheets/sheet_preview.h"

#include "sheets/paper_set_dialog.h"

#include <QPainter>

#include <algorithm>

namespace {

// Taken off the whole width and height, so the centred paper keeps about 5 pixels clear on each
// side.
constexpr int kSparePixels = 10;
constexpr int kMarkOverhang = 5;
constexpr int kAddColumnRows = 7;
constexpr int kAddColumnRowHeight = 7;
constexpr QSize kTitleBlockSize(180, 45);
constexpr QSize kParamColumnSize(100, 50);
constexpr QSize kCodeColumnSize(60, 12);

struct Edges {
    int left;
    int top;
    int right;
    int bottom;
};

class SheetPreview {
public:
    SheetPreview(QPainter& painter, int width, int height, const CPaperSetDlg& sheet)
        : m_painter(painter), m_sheet(sheet), m_centre(width / 2, height / 2),
          m_scale(std::min(static_cast<float>(width - kSparePixels) / static_cast<float>(sheet.m_nLength),
                           static_cast<float>(height - kSparePixels) / static_cast<float>(sheet.m_nWidth)))
    {
        // Measured from the centre outwards: at scale 0.5 the half sizes are 105 and 74, so the
        // paper spans 5 to 215 across and 36 to 184 down.
        const QPoint half(Pixels(sheet.m_nLength) / 2, Pixels(sheet.m_nWidth) / 2);
        m_paper = {m_centre.x() - half.x(), m_centre.y() - half.y(), m_centre.x() + half.x(),
                   m_centre.y() + half.y()};

        // Margin A applies on the left and margin C on the other sides. With A = 25 and C = 5 in
        // the same example, the frame runs from 17 to 212 across and from 39 to 182 down.
        m_frame.left = m_paper.left + Pixels(sheet.m_nMarginA);
        m_frame.right = m_frame.left + Pixels(sheet.m_nLength - sheet.m_nMarginA - sheet.m_nMarginC);
        m_frame.bottom = m_paper.bottom - Pixels(sheet.m_nMarginC);
        m_frame.top = m_frame.bottom - Pixels(sheet.m_nWidth - 2 * sheet.m_nMarginC);
    }

    void Paint() const
    {
        // The white brush fills every box, so the order counts: the paper drawn after the frame
        // would wipe it out.
        m_painter.setBrush(Qt::white);
        m_painter.setPen(Qt::black);
        DrawBox(m_paper);
        DrawBox(m_frame);
        // Both counts must be positive and even, or no zones are drawn at all; this also keeps
        // zero out of the divisions in DrawZones.
        if (m_sheet.m_bZones && IsZoneCount(m_sheet.m_nLengthZones) && IsZoneCount(m_sheet.m_nWidthZones))
            DrawZones();

        m_painter.setPen(Qt::red);
        if (m_sheet.m_bCentringMarks)
            DrawCentringMarks();
        if (m_sheet.m_bAddColumn)
            DrawAddColumn();

        m_painter.setPen(Qt::blue);
        DrawCornerBlocks();
    }

private:
    static bool IsZoneCount(int count) { return count > 0 && count % 2 == 0; }

    int Pixels(int millimetres) const { return static_cast<int>(static_cast<float>(millimetres) * m_scale); }
    QSize Pixels(QSize size) const { return {Pixels(size.width()), Pixels(size.height())}; }

    void DrawBox(const Edges& box) const
    {
        m_painter.drawRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
    }

    void DrawZones() const
    {
        // The step is a whole number of pixels, and the last zone takes the remainder: 148 pixels
        // in 6 zones give steps of 24 and a last zone of 28. A step of 0 draws nothing.
        const int down = Pixels(m_sheet.m_nWidth) / m_sheet.m_nLengthZones;
        for (int i = 1; down > 0 && i < m_sheet.m_nLengthZones; ++i) {
            const int y = m_paper.top + i * down;
            m_painter.drawLine(m_frame.right, y, m_paper.right, y);
            // With a binding margin the left strip stays free of zone lines.
            if (!m_sheet.m_bBindingMargin)
                m_painter.drawLine(m_paper.left, y, m_frame.left, y);
        }
        const int across = Pixels(m_sheet.m_nLength) / m_sheet.m_nWidthZones;
        for (int i = 1; across > 0 && i < m_sheet.m_nWidthZones; ++i) {
            const int x = m_paper.left + i * across;
            m_painter.drawLine(x, m_paper.top, x, m_frame.top);
            m_painter.drawLine(x, m_paper.bottom, x, m_frame.bottom);
        }
    }

    void DrawCentringMarks() const
    {
        const int x = m_centre.x();
        const int y = m_centre.y();
        // Each mark starts at the paper's edge and ends 5 mm inside the frame, so the left one is
        // measured with margin A and the others with margin C.
        const int length = Pixels(m_sheet.m_nMarginC + kMarkOverhang);
        m_painter.drawLine(m_paper.left, y, m_paper.left + Pixels(m_sheet.m_nMarginA + kMarkOverhang), y);
        m_painter.drawLine(m_paper.right, y, m_paper.right - length, y);
        m_painter.drawLine(x, m_paper.top, x, m_paper.top + length);
        m_painter.drawLine(x, m_paper.bottom, x, m_paper.bottom - length);
    }

    void DrawAddColumn() const
    {
        for (int row = 1; row <= kAddColumnRows; ++row) {
            // One row is rounded before it is multiplied, which keeps the rows equal: at scale 0.5
            // a row is 3 pixels and all of them together 21.
            const int y = m_frame.bottom - row * Pixels(kAddColumnRowHeight);
            m_painter.drawLine(m_paper.left, y, m_frame.left, y);
        }
    }

    // Title block at the lower right, parameter column at the upper right, code column at the
    // upper left, each set against the frame. At scale 0.5 the title block is 90 x 22 pixels.
    void DrawCornerBlocks() const
    {
        const auto [left, top, right, bottom] = m_frame;
        if (const QSize size = Pixels(kTitleBlockSize); m_sheet.m_bTitleBlock)
            DrawBox({right - size.width(), bottom - size.height(), right, bottom});
        if (const QSize size = Pixels(kParamColumnSize); m_sheet.m_bParamColumn)
            DrawBox({right - size.width(), top, right, top + size.height()});
        if (const QSize size = Pixels(kCodeColumnSize); m_sheet.m_bCodeColumn)
            DrawBox({left, top, left + size.width(), top + size.height()});
    }

    // Painter and dialog are only referred to, so a SheetPreview must not outlive the paint call
    // that made it.
    QPainter& m_painter;
    const CPaperSetDlg& m_sheet;
    QPoint m_centre;
    float m_scale;
    Edges m_paper{};
    Edges m_frame{};
};

} // namespace

void PaintSheetPreview(QPainter& painter, int width, int height, const CPaperSetDlg& sheet)
{
    // Keeps the thin lines sharp on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The constructor divides by both sizes, so a sheet without a positive length and width is not
    // drawn.
    if (sheet.m_nLength > 0 && sheet.m_nWidth > 0)
        SheetPreview(painter, width, height, sheet).Paint();
}

void PaintSheetIcon(QPainter& painter, int width, int height)
{
    // The icon is laid out on a 32 x 32 grid and stretched to the area. The 32.0 keeps the
    // division real: 16 pixels give 0.5, not 0.
    painter.scale(width / 32.0, height / 32.0);
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(1, 5, 29, 21);
    painter.drawRect(5, 7, 23, 17);
    painter.fillRect(16, 19, 12, 5, Qt::blue);
}
