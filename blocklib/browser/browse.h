// The paged grid of previews under its caption line.
#pragma once

#include "blocklib/browser/enlarge_form.h"
#include "blocklib/browser/pager.h"

// While a page fills, the user's clicks are handled, and their handlers may change anything. So whatever
// fills a page does so last, here and in the owner.
class Browse : public QWidget {
public:
    explicit Browse(QWidget* parent);

    ControlSignal ClickBlock;
    ControlSignal DblClickBlock;
    ControlSignal ChangeBlock;
    ControlSignal ChangePage;

    // The paths of the previews. The list stays the caller's.
    const KeyedCollection* PictureFiles() const { return m_pager.Pictures(); }
    void SetPictureFiles(const KeyedCollection* pictures) { m_pager.SetPictures(pictures); }
    int PictureBackColor() const { return m_backColor; }
    void SetPictureBackColor(int color);
    CString BlockCaption() const;
    void SetBlockCaption(std::string_view caption);
    int PictureRow() const { return m_pager.Rows(); }
    void SetPictureRow(int rows);
    int PictureCol() const { return m_pager.Cols(); }
    void SetPictureCol(int cols);

    // The path of the selected picture. Setting it turns to the picture's page.
    const CString& CurBlock() const { return m_curBlock; }
    void SetCurBlock(const CString& path);

    void Refresh();
    void Clear();
    void CancelSelect();
    void Enlarge();
    void FirstPage() { AfterTurning(m_pager.FirstPage()); }
    void PrevPage() { AfterTurning(m_pager.PrevPage()); }
    void NextPage() { AfterTurning(m_pager.NextPage()); }
    void LastPage() { AfterTurning(m_pager.LastPage()); }

private:
    void MakeCells();
    void AddCell(int cell);
    void ArrangeCells();
    void MarkSelection();
    void ClickPicture(int picture);
    void AfterTurning(bool turned);

    void resizeEvent(QResizeEvent*) override { ArrangeCells(); }

    Pager m_pager;
    CString m_curBlock;
    int m_backColor = kButtonFaceColor;
    unsigned m_fillings = 0; // tells a page that is filling that another has taken its place

    QLabel& m_lblBlock;
    std::vector<std::unique_ptr<ShowPicture>> m_shwPictures;
    std::unique_ptr<frmEnlarge> m_enlarged;
};
