// A cell that shows one preview: a picture, a drawing, a slide or a slide of a library.
#pragma once

#include "blocklib/browser/form.h"
#include "platform/com/control.h"

// Colours are 0x00BBGGRR, or one of the system's.
constexpr auto kActiveBorderColor = static_cast<int>(0x8000000A);
constexpr auto kButtonFaceColor = static_cast<int>(0x8000000F);

// Its accessible name is the text that it shows, or else the name of the file.
class ShowPicture : public QWidget {
public:
    explicit ShowPicture(QWidget* parent);

    ControlSignal Click;
    ControlSignal DblClick;

    CString FileName() const { return Trim(m_fileName); }
    void SetFileName(const CString& path);
    // Whether a picture or slide is stretched over the whole cell.
    bool IsFill() const { return m_isFill; }
    void SetIsFill(bool fill);
    bool Selected() const;
    void SetSelected(bool selected);
    int BackColor() const { return m_backColor; }
    void SetBackColor(int color);

    void Show();
    void Clear();

private:
    // One of the host's preview controls. Without the host there is none, and no file can be shown in it.
    struct Viewer {
        std::shared_ptr<IControl> control;
        DISPID fileProperty;

        void Set(DISPID property, const Variant& value) const;
        bool Show(const CString& file) const;
        void Clear() const;
    };

    Viewer AddViewer(std::string_view name, std::string_view progId, DISPID fileProperty);
    bool ShowImage(const CString& file);
    void ShowText(const CString& text);
    void PlaceParts();
    QRect Inside() const;

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override { PlaceParts(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    CString m_fileName;
    CString m_text;
    int m_backColor = kActiveBorderColor;
    bool m_isFill = false;

    QLabel& m_image1;
    Viewer m_dwg1;
    Viewer m_slide1;
    QWidget& m_shpRect;
    QWidget& m_text1;
};
