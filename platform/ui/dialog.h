// A modal dialog, or a page inside one, built from a template.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog_template.h"

#include <initializer_list>
#include <memory>

// The controls exist from the constructor on, each with its id as its object name. An object is shown once.
class CDialog {
public:
    explicit CDialog(const DialogTemplate& layout, QWidget* parent = nullptr);
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;
    virtual ~CDialog();

    // Runs OnInitDialog and the dialog, and gives what EndDialog was given. An exception that escapes a
    // handler ends the dialog and is thrown again from here.
    int DoModal();

    // Makes this a page that fills a frame of another dialog, and runs OnInitDialog.
    void Create(const CControl& frame);
    void ShowWindow(bool shown);

    // Reads the controls into the members, or shows the members; false when a value was refused.
    bool UpdateData(bool saveAndValidate = true);
    // Throws std::out_of_range for an id that the template does not have.
    CControl Item(int id) const;

protected:
    // Shows the members. The first control gets the focus unless another was given it.
    virtual void OnInitDialog();
    // Reads the controls and, when their values are good, ends the dialog with IDOK.
    virtual void OnOK();
    // Also called for Esc and the close box.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange& exchange);
    void EndDialog(int result);

    void On(int id, Notification notification, const std::function<void()>& handler) const;
    void On(std::initializer_list<int> ids, Notification notification,
            const std::function<void()>& handler) const;

    void SetIcon(const Painter& painter);
    void SetWhiteBackground();
    // Has the dialog and all its controls painted again.
    void Invalidate();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
