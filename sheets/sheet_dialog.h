// What the two sheet dialogs share: the drawing scale, the choice of templates, and their stored settings.
#pragma once

#include "platform/ui/dialog.h"
#include "sheets/scale_combos.h"
#include "sheets/sheet_settings.h"

#include <array>

// The template folders, in the suite folder.
constexpr const char* kFrameFolder = "TuKuang";
constexpr const char* kTitleBlockFolder = "btl";
constexpr const char* kPartsListFolder = "mxb";
constexpr const char* kAddColumnFolder = "fjl";
constexpr const char* kCodeColumnFolder = "dhl";
constexpr const char* kParamColumnFolder = "csl";

class CSheetDlg : public CDialog {
public:
    CString GetPaperConfigPath() const;
    // Without an extension.
    CString TemplatePath(const CString& subFolder, const CString& name) const;
    // REALD / DRAWD, which OK makes sure of.
    double Scale() const { return ScaleOfTexts(m_strDrawD, m_strRealD).value_or(1); }

    CString m_strFolder;
    CString m_strDrawD = "1";
    CString m_strRealD = "1";

    bool m_bTitleBlock = true;
    bool m_bAddColumn = true;
    bool m_bCodeColumn = true;
    bool m_bParamColumn = false;

    // Each name is an entry of its list, or empty: a stored name cannot lead out of the template folder.
    CString m_strTitleBlock;
    CString m_strPartsList;
    CString m_strAddColumn;
    CString m_strCodeColumn;
    CString m_strParamColumn;

protected:
    struct SwitchedList {
        int check;
        int list;
    };
    struct ControlIds {
        int drawD;
        int realD;
        SwitchedList titleBlock;
        int partsList;
        SwitchedList addColumn;
        SwitchedList codeColumn;
        SwitchedList paramColumn;
    };

    CSheetDlg(const DialogTemplate& layout, const ControlIds& ids, QWidget* parent);

    void DoDataExchange(CDataExchange& exchange) override;
    // Refuses texts that give no scale, as c:htbl does: says so and puts the focus there.
    bool CheckScale() const;

    // Takes the shared members from the drawing's settings, and gives those. When they lack the key,
    // PaperConfig.txt supplies what is missing.
    SettingsMap LoadSettings(const CString& requiredKey);
    // Writes the settings, with the shared members put in, to the drawing and to PaperConfig.txt.
    void SaveSettings(SettingsMap settings);

    void FillSharedLists();
    void EnableTemplateLists();
    void FillTemplateList(int list, const CString& subFolder) const;
    // Selects the entry of that name, the first one for an empty name, and sets the name to what is selected.
    void SelectEntry(int list, CString& name) const;

private:
    // The title block or one of the three columns: switched on or off, with its template.
    struct SwitchedTemplate {
        const char* key;
        const char* folder;
        SwitchedList ids;
        bool& on;
        CString& name;
    };
    std::array<SwitchedTemplate, 4> SwitchedTemplates();

    void OnSelChangeDrawD();
    void OnSelChangeRealD();
    void OnEditChangeDrawD();
    void OnEditChangeRealD();

    ControlIds m_ids;
    CScaleComboBox m_drawD;
    CScaleComboBox m_realD;
};
