#include "tableexport/excel_export.h"

#include "platform/office/excel_application.h"
#include "platform/office/workbook.h"
#include "platform/ui/application.h"
#include "tests/support/host_test.h"

#include <QMessageBox>
#include <QTimer>

#include <algorithm>

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// The real application as one of another version. It notes every member that is called.
class Disguise : public IDispatch {
public:
    Disguise(DispatchPtr object, CString version, std::vector<DISPID>& calls)
        : m_object(std::move(object)), m_version(std::move(version)), m_calls(calls)
    {
    }

    Variant Invoke(const DispatchCall& call) override
    {
        // Noted before the call is forwarded, so a call that throws is in the list as well.
        m_calls.push_back(call.member);
        Variant result = m_object->Invoke(call);
        switch (call.member) {
        case excel::kVersion:
            return m_version;
        case excel::kWorkbooks:
        case excel::kAdd:
        case excel::kVersion9Files.open:
        case excel::kVersion10Files.open:
            // The objects that these members return are wrapped in turn; otherwise the calls made
            // on the collections and workbooks would go unnoted.
            return std::make_shared<Disguise>(result.AsDispatch(), m_version, m_calls);
        default:
            return result;
        }
    }

private:
    DispatchPtr m_object;
    CString m_version;
    // Shared by all wrappers of one export, so the list shows the order of calls across objects.
    // It must outlive them.
    std::vector<DISPID>& m_calls;
};

// No template lies beside the test program.
class ExcelExport : public HostTest {
protected:
    int Export()
    {
        // Without an interval the timer fires whenever the event loop is idle, including the loop
        // that a modal box runs inside the export. Other top windows fail the cast and are left
        // alone.
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(TopWindow())) {
                message = box->text().toStdString();
                box->accept();
            }
        });
        reader.start();
        return ExportHeaderSet().ExportToExcel({}, Suite("out.xls"), kPartsListSheet, RowOrder::TopDown);
    }

    int ExportWithVersion(const CString& version)
    {
        calls.clear();
        // The registration lasts until this function returns, so an export must run within it to
        // find the application.
        const ClassRegistration registration(excel::kProgId, [&] {
            return std::make_shared<Disguise>(CreateExcelApplication(), version, calls);
        });
        return Export();
    }

    const UiApplication application{true};
    std::vector<DISPID> calls;
    CString message;
};

TEST_F(ExcelExport, EachVersionIsCalledByItsOwnIds)
{
    // The 9.0 model opens through a second collection, and closes both.
    for (const auto& [version, open, saveAs, collections] :
         {std::tuple{"9.0", 682, 284, 2}, {"10.0", 1923, 1925, 1}, {"11.0", 1923, 1925, 1}}) {
        EXPECT_EQ(ExportWithVersion(version), 1) << version;
        EXPECT_THAT(calls, IsSupersetOf({open, saveAs, 302})) << version;
        EXPECT_EQ(std::ranges::count(calls, excel::kWorkbooks), collections) << version;
        // Version 9.0 gives three closes, the later versions two.
        EXPECT_EQ(std::ranges::count(calls, excel::kClose), collections + 1) << version;
        EXPECT_EQ(TakeOutput(), "\n正在导出xls文件，请稍候...\n导出完成。");
    }
}

TEST_F(ExcelExport, AnUnknownVersionIsRefusedAndToldToQuit)
{
    const auto workbook = Workbook::New();
    workbook->AddSheet("mine").SetText({0, 0}, "kept");
    // The target exists beforehand, so that comparing its bytes at the end shows whether a refused
    // version touched it.
    Put("out.xls", workbook->ToBytes());

    EXPECT_EQ(ExportWithVersion("12.0"), 0);
    EXPECT_EQ(message, "未知的Excel版本!");
    EXPECT_THAT(calls, testing::Contains(excel::kQuit));
    EXPECT_THAT(TakeOutput(), Not(HasSubstr("导出完成")));
    EXPECT_EQ(Get("out.xls"), workbook->ToBytes());
}

TEST_F(ExcelExport, AnErrorQuitsTheApplicationAndAnswersZero)
{
    Put("out.xls", "no workbook");
    EXPECT_EQ(ExportWithVersion("11.0"), 0);
    EXPECT_EQ(calls.back(), excel::kQuit);
    EXPECT_EQ(TakeOutput(), "\n正在导出xls文件，请稍候...\nExport xls failed: The workbook is damaged.");
}

TEST_F(ExcelExport, WithoutTheApplicationOnlyTheEmptyWorkbookIsMade)
{
    // Nothing is registered here, so starting the application fails; the file is there all the
    // same, though the answer is 0.
    EXPECT_EQ(Export(), 0);
    EXPECT_EQ(message, "无法启动Excel服务器!");
    EXPECT_EQ(Workbook::Open(Suite("out.xls"))->FindSheet("mxb")->Text({0, 0}), "A1");
}

} // namespace
