/*
 * Moves the shared sheet choices between the drawing's record, PaperConfig.txt, the members and
 * the controls. Data exchange, loading, saving, filling and enabling all walk the same table of
 * switched templates, so a new row there reaches each of them. LoadSettings has to run before
 * FillSharedLists, which selects the loaded names and then replaces them with what the lists
 * really hold. The handlers of the scale boxes keep at least one side at 1.
 */
#include "sheets/sheet_dialog.h"

#include "modulekit/module_frame.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/ui/boxes.h"
#include "sheets/texts.h"

namespace {

// A missing key and an empty value both give "1".
CString ScaleNumber(const SettingsMap& settings, const CString& key)
{
    const CString number = GetMapValue(settings, key);
    return number.empty() ? "1" : number;
}

} // namespace

CSheetDlg::CSheetDlg(const DialogTemplate& layout, const ControlIds& ids, QWidget* parent)
    : CDialog(layout, parent), m_strFolder(ModuleFolder()), m_ids(ids), m_drawD(Item(ids.drawD)),
      m_realD(Item(ids.realD))
{
    On(ids.drawD, Notification::Selected, [this] { OnSelChangeDrawD(); });
    On(ids.realD, Notification::Selected, [this] { OnSelChangeRealD(); });
    On(ids.drawD, Notification::Edited, [this] { OnEditChangeDrawD(); });
    On(ids.realD, Notification::Edited, [this] { OnEditChangeRealD(); });
}

CString CSheetDlg::GetPaperConfigPath() const
{
    return m_strFolder + "\\PaperConfig.txt";
}

CString CSheetDlg::TemplatePath(const CString& subFolder, const CString& name) const
{
    return m_strFolder + "\\" + subFolder + "\\" + name;
}

// Each row refers to the dialog's own members, so assigning to its on or name changes the dialog
// even through a const row. The rows must not outlive the dialog.
std::array<CSheetDlg::SwitchedTemplate, 4> CSheetDlg::SwitchedTemplates()
{
    return {{
        {"BTL", kTitleBlockFolder, m_ids.titleBlock, m_bTitleBlock, m_strTitleBlock},
        {"FJL", kAddColumnFolder, m_ids.addColumn, m_bAddColumn, m_strAddColumn},
        {"DHL", kCodeColumnFolder, m_ids.codeColumn, m_bCodeColumn, m_strCodeColumn},
        {"CSL", kParamColumnFolder, m_ids.paramColumn, m_bParamColumn, m_strParamColumn},
    }};
}

void CSheetDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Text(exchange, m_ids.drawD, m_strDrawD);
    DDX_Text(exchange, m_ids.realD, m_strRealD);
    DDX_Text(exchange, m_ids.partsList, m_strPartsList);
    for (const SwitchedTemplate& element : SwitchedTemplates()) {
        DDX_Check(exchange, element.ids.check, element.on);
        DDX_Text(exchange, element.ids.list, element.name);
    }
}

bool CSheetDlg::CheckScale() const
{
    if (ScaleOfTexts(m_strDrawD, m_strRealD))
        return true;
    MessageBox(LoadResString(kTextBadInput));
    // The side that is not "1" is the one the user most likely typed: with DRAWD at "1" the focus
    // goes to REALD, otherwise to DRAWD.
    Item(m_strDrawD == "1" ? m_ids.realD : m_ids.drawD).SetFocus();
    return false;
}

SettingsMap CSheetDlg::LoadSettings(const CString& requiredKey)
{
    SettingsMap settings;
    ReadPaperSet(settings);
    if (!settings.contains(requiredKey)) {
        // The file is read over the drawing's values, and the drawing is then read again so that
        // its own values win. If the file says DRAWD=2 and the drawing 1, the result is 1.
        ReadPaperConfigFile(settings, GetPaperConfigPath());
        ReadPaperSet(settings);
    }
    // With nothing stored in either place, the members keep their defaults.
    if (settings.empty())
        return settings;

    m_strDrawD = ScaleNumber(settings, "DRAWD");
    m_strRealD = ScaleNumber(settings, "REALD");
    // A key that the settings lack, as after c:htbl, keeps the default; an empty one switches its element
    // off.
    m_strPartsList = GetMapValue(settings, "MXB");
    for (const SwitchedTemplate& element : SwitchedTemplates()) {
        if (settings.contains(element.key)) {
            element.name = GetMapValue(settings, element.key);
            element.on = !element.name.empty();
        }
    }
    return settings;
}

// Takes the map by value, so entries that the caller put in for its own settings are saved along
// with the shared ones.
void CSheetDlg::SaveSettings(SettingsMap settings)
{
    settings["DRAWD"] = m_strDrawD;
    settings["REALD"] = m_strRealD;
    settings["MXB"] = m_strPartsList;
    // An element that is off is stored as an empty text rather than left out, because LoadSettings
    // reads a missing key as "keep the default", which may be on.
    for (const SwitchedTemplate& element : SwitchedTemplates())
        settings[element.key] = element.on ? element.name : "";

    WritePaperSet(settings);
    if (!WritePaperConfigFile(settings, GetPaperConfigPath()))
        ReportUnsavedSettings(GetPaperConfigPath());
}

void CSheetDlg::FillSharedLists()
{
    FillScaleLists(m_drawD, m_realD);
    FillTemplateList(m_ids.partsList, kPartsListFolder);
    // The entries must be in the list before one can be selected.
    SelectEntry(m_ids.partsList, m_strPartsList);
    for (const SwitchedTemplate& element : SwitchedTemplates()) {
        FillTemplateList(element.ids.list, element.folder);
        SelectEntry(element.ids.list, element.name);
    }
}

void CSheetDlg::EnableTemplateLists()
{
    // The parts list has no switch of its own and follows the title block's.
    Item(m_ids.partsList).Enable(m_bTitleBlock);
    for (const SwitchedTemplate& element : SwitchedTemplates())
        Item(element.ids.list).Enable(element.on);
}

void CSheetDlg::FillTemplateList(int list, const CString& subFolder) const
{
    for (const CString& file : FindFiles(TemplatePath(subFolder, "*.dwg")))
        Item(list).AddString(FileTitleOf(file));
}

void CSheetDlg::SelectEntry(int list, CString& name) const
{
    const CControl control = Item(list);
    control.SetCurSel(name.empty() ? 0 : control.FindStringExact(name));
    // Reading the name back drops a stored name for which the folder has no template.
    name = control.Text();
}

void CSheetDlg::OnSelChangeDrawD()
{
    // Takes the chosen text at once; the member for the other box follows at the next data
    // exchange.
    m_strDrawD = m_drawD.Text();
    m_realD.ResetToOne();
}

void CSheetDlg::OnSelChangeRealD()
{
    m_strRealD = m_realD.Text();
    m_drawD.ResetToOne();
}

void CSheetDlg::OnEditChangeDrawD()
{
    // The reset comes first so that UpdateData also picks up the other side's 1: typing 5 here
    // while REALD shows 2 gives 5 : 1.
    m_realD.ResetToOne();
    UpdateData();
}

void CSheetDlg::OnEditChangeRealD()
{
    m_drawD.ResetToOne();
    UpdateData();
}
