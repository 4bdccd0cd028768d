/*
 * Shows one page of a picture list in a grid of cells and reports clicks, changes of selection and
 * turned pages. The pager holds the page, the grid's size and the selected position; the cells
 * only display what it says, so a change of page or list has to be followed by Refresh, and a
 * change of selection by MarkSelection. Positions count from 1, and 0 stands for no picture.
 */
#include "blocklib/browser/browse.h"

#include <QCoreApplication>
#include <QLabel>

#include <cmath>

namespace {

constexpr int kGap = 60;
constexpr int kCaptionHeight = 255;

// The length of each of the cells that share a side with the gaps around them.
int CellLength(int side, int cells)
{
    // One gap more than there are cells: a side of 6375 with 3 cells leaves 6375 - 4 * 60 = 6135,
    // so 2045 for each. The factor 1.0 keeps the division from truncating before it is rounded.
    return static_cast<int>(std::nearbyint(1.0 * (side - (cells + 1) * kGap) / cells));
}

} // namespace

Browse::Browse(QWidget* parent) : QWidget(parent), m_lblBlock(AddLabel(*this, "lblBlock", "浏览图块"))
{
    MakeCells();
}

void Browse::SetPictureBackColor(int color)
{
    m_backColor = color;
    for (const auto& cell : m_shwPictures)
        cell->SetBackColor(color);
}

CString Browse::BlockCaption() const
{
    return ToCString(m_lblBlock.text());
}

void Browse::SetBlockCaption(std::string_view caption)
{
    m_lblBlock.setText(ToQString(caption));
}

void Browse::SetPictureRow(int rows)
{
    if (m_pager.SetRows(rows))
        MakeCells();
}

void Browse::SetPictureCol(int cols)
{
    if (m_pager.SetCols(cols))
        MakeCells();
}

void Browse::SetCurBlock(const CString& path)
{
    const int picture = PictureFiles() && !Trim(path).empty() ? PictureFiles()->PositionOf(path) : 0;
    if (picture == 0)
        return;
    // The page is turned first, so that ClickPicture marks the right cell. Its signals go out
    // before Refresh fills the page.
    m_pager.ShowPageOf(picture);
    ClickPicture(picture);
    Refresh();
}

void Browse::Refresh()
{
    // processEvents below can let a click start another Refresh inside this one. If this filling
    // is number 7, the inner one makes the count 8 and this loop stops, rather than put pictures
    // of an old page into the cells.
    const unsigned filling = ++m_fillings;
    m_pager.StayInList();
    for (const auto& cell : m_shwPictures)
        cell->Clear();
    MarkSelection();
    for (int cell = 0; filling == m_fillings && cell < m_pager.PageSize() && m_pager.PictureIn(cell);
         ++cell) {
        m_shwPictures[cell]->SetFileName(PictureFiles()->Item(m_pager.PictureIn(cell)));
        // Before the dialog is up, the clicks would go to the window behind it.
        if (isVisible())
            QCoreApplication::processEvents();
    }
}

void Browse::Clear()
{
    m_pager.Clear();
    m_curBlock.clear();
    Refresh();
}

void Browse::CancelSelect()
{
    m_pager.Select(0);
    m_curBlock.clear();
    MarkSelection();
}

void Browse::Enlarge()
{
    // The window is made at first use and then kept, so the colour and the picture are set anew
    // each time.
    if (!m_enlarged)
        m_enlarged = std::make_unique<frmEnlarge>();
    m_enlarged->ShwPicture.SetBackColor(m_backColor);
    m_enlarged->ShwPicture.SetFileName(m_curBlock);
    m_enlarged->ShowModal();
}

void Browse::MakeCells()
{
    // Going from 3 by 3 to 2 by 2 drops five cells and keeps four. Going back leaves five empty
    // slots, which the loop fills.
    m_shwPictures.resize(m_pager.PageSize());
    for (int cell = 0; cell < m_pager.PageSize(); ++cell) {
        if (!m_shwPictures[cell])
            AddCell(cell);
    }
    ArrangeCells();
    Refresh();
}

void Browse::AddCell(int cell)
{
    auto& added = AddControl<ShowPicture>(*this, Format("shwPictures(%d)", cell));
    m_shwPictures[cell].reset(&added);
    added.SetBackColor(m_backColor);
    // The handler holds the cell's number and asks for its picture at the click, as that differs
    // from page to page. An empty cell gives 0, which ClickPicture ignores.
    added.Click.handler = [this, cell] { ClickPicture(m_pager.PictureIn(cell)); };
    added.DblClick.handler = [this, cell] {
        if (m_pager.PictureIn(cell))
            DblClickBlock.Raise();
    };
    // Qt keeps a child hidden that is added to a parent already on screen, until it is shown.
    added.show();
}

void Browse::ArrangeCells()
{
    const int cols = m_pager.Cols();
    const int gridWidth = width() * kTwipsPerPixel;
    const int cellWidth = CellLength(gridWidth, cols);
    const int cellHeight = CellLength(height() * kTwipsPerPixel - kCaptionHeight, m_pager.Rows());

    m_lblBlock.setGeometry(Twips{kGap, kGap, gridWidth - 2 * kGap, kCaptionHeight}.InPixels());
    for (int cell = 0; cell < m_pager.PageSize(); ++cell) {
        // Cells run row by row: with 3 columns, cell 5 stands in column 2 of row 1, both counted
        // from 0.
        const int left = kGap + (cellWidth + kGap) * (cell % cols);
        const int top = kCaptionHeight + kGap + (cellHeight + kGap) * (cell / cols);
        m_shwPictures[cell]->setGeometry(Twips{left, top, cellWidth, cellHeight}.InPixels());
    }
}

void Browse::MarkSelection()
{
    for (int cell = 0; cell < m_pager.PageSize(); ++cell)
        m_shwPictures[cell]->SetSelected(m_pager.IsMarked(cell));
}

void Browse::ClickPicture(int picture)
{
    if (picture == 0)
        return;
    // ClickBlock follows every click on a picture, ChangeBlock only a new selection. ClickBlock
    // comes first, so its handlers run before those of ChangeBlock have taken up the new block.
    const bool isAnother = m_pager.Select(picture);
    m_curBlock = PictureFiles()->Item(picture);
    MarkSelection();
    ClickBlock.Raise();
    if (isAnother)
        ChangeBlock.Raise();
}

void Browse::AfterTurning(bool turned)
{
    if (!turned)
        return;
    Refresh();
    ChangePage.Raise();
}
