#include "blocklib/engine/tuku_dialog.h"

#include "blocklib/engine/log_file.h"
#include "blocklib/engine/slides.h"
#include "host/include/sds.h"
#include "platform/com/classes.h"

namespace {

// The members of the browser's interface that the engine calls.
class MechTukuDispatch : public COleDispatchDriver {
public:
    void AllowEdit(bool allowed) const { Call(0x60030000, {allowed}); }
    void SetPictureBackColor(int color) const { Call(0x60030004, {color}); }
    void SetPictureRowCol(int rows, int cols) const { Call(0x60030005, {rows, cols}); }
    CString DoModal(const CString& path, bool showTree) const
    {
        return Call(0x60030006, {path, showTree}).AsString();
    }
};

constexpr int kBlack = 0;
constexpr std::string_view kSeparator = ",,,";

// What follows each separator, up to the next.
CStringArray FieldsOf(const CString& answer)
{
    CStringArray fields;
    for (std::size_t separator = answer.find(kSeparator); separator != CString::npos;) {
        const std::size_t start = separator + kSeparator.size();
        separator = answer.find(kSeparator, start);
        fields.push_back(answer.substr(start, separator - start));
    }
    return fields;
}

// The answer is a path, or it lists a folder and the files added to it, which then get their slides.
CString TakeAnswer(const CString& answer)
{
    const CStringArray fields = FieldsOf(answer);
    if (fields.empty())
        kLog.WriteLog("iPos = strTemp.Find(strFlag) == -1");
    CString path = answer;
    for (std::size_t file = 1; file < fields.size(); ++file) {
        path = fields.front() + "\\" + fields[file];
        MakeSlideForFile(path);
    }
    return path;
}

} // namespace

CTukuDialog::CTukuDialog(bool allowEdit, const char* initialPath, int rows, int cols)
    : m_rows(rows), m_cols(cols), m_allowEdit(allowEdit), m_initialPath(initialPath ? initialPath : "")
{
}

CString CTukuDialog::DoModal(bool showTree) const
{
    kLog.WriteLog("CTukuDialog::DoModal");
    const ComInitGuard com;
    kLog.WriteLog("CoInitialize result = %d", com.Result());
    MechTukuDispatch browser;
    const bool created = browser.CreateDispatch("Tessary.MechTuku");
    kLog.WriteLog("CreateDispatch return = %d  ", created);
    if (!created) {
        // A box would stop a run that nobody watches; the caller sees nothing chosen, as after Cancel.
        sds_printf("\n无法启动图库浏览组件 Tessary.dll，图库没有打开。");
        return {};
    }
    try {
        browser.SetPictureRowCol(m_rows, m_cols);
        browser.AllowEdit(m_allowEdit);
        browser.SetPictureBackColor(kBlack);
        kLog.WriteLog("Ostrel.DoModal(%s) ", m_initialPath.c_str());
        const CString answer = browser.DoModal(m_initialPath, showTree);
        kLog.WriteLog("Ostrel.DoModal result = %s", answer.c_str());
        return TakeAnswer(answer);
    } catch (const CComError& error) {
        sds_fail(error.what());
        return {};
    }
}
