// What the two preview controls share: a widget, its events and a table of properties.
#pragma once

#include "host/display/colors.h"
#include "host/display/plane.h"
#include "platform/com/control.h"

#include <map>

class QPainter;

namespace host {

class PreviewControl : public IControl {
public:
    ~PreviewControl() override;

    QWidget& Widget() override;
    Variant Invoke(const DispatchCall& call) override;

protected:
    // `others` are the further properties with their first values.
    PreviewControl(DISPID file, DISPID backColor, std::map<DISPID, Variant> others);

    const Variant& Property(DISPID member) const { return m_properties.at(member); }

private:
    class Canvas;

    virtual void Clear() = 0;
    // Throws DrawingError.
    virtual void Load(const CString& file) = 0;
    virtual void Paint(QPainter& painter, Vec2 size, Rgb background) = 0;

    void Show(const CString& file);

    DISPID m_file;
    DISPID m_backColor;
    std::map<DISPID, Variant> m_properties;
    std::unique_ptr<Canvas> m_canvas;
};

} // namespace host
