/*
 * Answers automation calls, by dispatch id, with operations on Workbook. A client goes from the
 * application to its workbooks, to one workbook, to its active sheet and to that sheet's cells;
 * each step returns a new object or, for the collection, the shared one. The objects below a
 * workbook share one Document, so closing it takes effect for all of them at once. Each handled
 * member first checks the kind of call and the number of arguments with Expect, and only then
 * acts.
 */
#include "platform/office/excel_application.h"

#include "platform/office/workbook.h"

#include <algorithm>
#include <charconv>
#include <optional>

using namespace excel;
using enum InvokeKind;

namespace {

// A workbook while it is open. Objects that a client still holds afterwards only report that it is closed.
class Document {
public:
    explicit Document(std::unique_ptr<Workbook> workbook) : m_workbook(std::move(workbook)) {}

    // May be called again, as resetting an empty pointer does nothing. CloseAll relies on this for
    // documents that were already closed one by one.
    void Close() { m_workbook.reset(); }

    // Every access to the workbook goes through here and must not keep the reference beyond the
    // call, since Close destroys the workbook.
    Workbook& Book() const
    {
        if (!m_workbook)
            throw WorkbookError("The workbook is closed.");
        return *m_workbook;
    }

private:
    std::unique_ptr<Workbook> m_workbook;
};
using DocumentPtr = std::shared_ptr<Document>;

// Excel takes a text that reads as a plain decimal number for that number: a sign, digits and at most one
// point, without a zero in front of another digit, for "007" is a code and not seven. A number of more
// digits than Excel keeps stays a text, so that no digit of a part's number is lost.
std::optional<double> PlainDecimal(std::string_view text)
{
    constexpr std::size_t kDigitsKept = 15;
    const std::string_view unsigned_ = text.starts_with('+') || text.starts_with('-') ? text.substr(1) : text;
    // Lets through "0", "0.5" and ".5", but not "00", "1e5", "+-5" or a text with blanks.
    if (unsigned_.empty() || unsigned_.find_first_not_of("0123456789.") != std::string_view::npos ||
        std::ranges::count(unsigned_, '.') > 1 || unsigned_ == "." ||
        (unsigned_.size() > 1 && unsigned_[0] == '0' && unsigned_[1] != '.'))
        return std::nullopt;

    std::string digits;
    std::ranges::copy_if(unsigned_, std::back_inserter(digits), [](char c) { return c != '.'; });
    const std::size_t point = unsigned_.find('.');
    // Zeros at the end count as digits before the point but not after it. With the point taken
    // out, its position is the number of digits in front of it, so the maximum never cuts into the
    // whole part.
    const std::size_t last =
        point == std::string_view::npos ? digits.size() : std::max(point, digits.find_last_not_of('0') + 1);
    // "0.00120" has the digits 000120: last is 5 and first is 3, which leaves the two digits 12.
    // For a zero, nothing is found and first becomes last, so no digits count.
    const std::size_t first = std::min(digits.find_first_not_of('0'), last);
    if (last - first > kDigitsKept)
        return std::nullopt;

    // from_chars reads a minus but no plus, so the plus must go.
    const std::string_view number = text.starts_with('+') ? text.substr(1) : text;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number too small for a double, with hundreds of zeros after the point, ends here and stays
    // a text.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value + 0.0; // no minus zero
}

// The base of all objects here. Invoke is final so that a WorkbookError from any Perform reaches
// the client as a COM error; subclasses override Perform alone.
class AutomationObject : public IDispatch {
public:
    Variant Invoke(const DispatchCall& call) final
    {
        try {
            return Perform(call);
        } catch (const WorkbookError& error) {
            throw CComError(E_FAIL, error.what());
        }
    }

private:
    virtual Variant Perform(const DispatchCall& call) { throw call.UnknownMember(); }
};

// Shares ownership of the document, so an object that outlives the workbook can still report that
// it is closed.
class DocumentObject : public AutomationObject {
public:
    explicit DocumentObject(DocumentPtr document) : m_document(std::move(document)) {}

protected:
    DocumentPtr m_document;
};

// All cells of the active sheet.
class RangeObject : public DocumentObject {
    using DocumentObject::DocumentObject;

    Variant Perform(const DispatchCall& call) override
    {
        switch (call.member) {
        case kClear:
            call.Expect(Method, 0);
            m_document->Book().ActiveSheet().Clear();
            return true;
        case kItem:
            call.Expect(PropertyPut, 3);
            // The row comes first, then the column, then the value. The value is taken as text,
            // and PutValue alone decides whether the cell becomes a number.
            PutValue({Index(call.Argument(0)), Index(call.Argument(1))}, call.Argument(2).AsString());
            return {};
        default:
            throw call.UnknownMember();
        }
    }

    // Turns a number from 1 into an index from 0. Everything below 1 becomes -1, and raising it to
    // 0 first keeps the subtraction from overflowing at the lowest int.
    static int Index(const Variant& numberFromOne) { return std::max(numberFromOne.AsInt(), 0) - 1; }

    void PutValue(CellAddress address, const CString& text) const
    {
        // The active sheet is looked up for each call, as the range keeps only the document.
        Worksheet& sheet = m_document->Book().ActiveSheet();
        if (const std::optional<double> number = PlainDecimal(text))
            sheet.SetNumber(address, *number);
        else
            sheet.SetText(address, text);
    }
};

class WorksheetObject : public DocumentObject {
    using DocumentObject::DocumentObject;

    Variant Perform(const DispatchCall& call) override
    {
        if (call.member != kCells)
            throw call.UnknownMember();
        call.Expect(PropertyGet, 0);
        return std::make_shared<RangeObject>(m_document);
    }
};

class WorkbookObject : public DocumentObject {
    using DocumentObject::DocumentObject;

    Variant Perform(const DispatchCall& call) override
    {
        switch (call.member) {
        case kWorksheets:
            call.Expect(PropertyGet, 0);
            // A bare AutomationObject refuses every member, so a client can fetch this collection
            // but do nothing with it.
            return std::make_shared<AutomationObject>();
        case kActiveSheet:
            call.Expect(PropertyGet, 0);
            return std::make_shared<WorksheetObject>(m_document);
        case kVersion9Files.saveAs:
            return SaveAs(call, kVersion9Files);
        case kVersion10Files.saveAs:
            return SaveAs(call, kVersion10Files);
        case kClose:
            // The three arguments are counted but not read: changes that were not saved are
            // dropped without a question.
            call.Expect(Method, 3);
            m_document->Close();
            return {};
        default:
            throw call.UnknownMember();
        }
    }

    // Both generations of the member end here and differ only in how many arguments they must
    // bring. Only the first, the path, is used.
    Variant SaveAs(const DispatchCall& call, const FileMembers& members) const
    {
        call.Expect(Method, members.saveAsArguments);
        m_document->Book().Save(call.Argument(0).AsString());
        return {};
    }
};

// Keeps every document that it opened, so that CloseAll reaches those whose client objects are
// still held.
class WorkbooksObject : public AutomationObject {
public:
    void CloseAll()
    {
        // The list is emptied before the loop, and the loop holds the old one until it ends. The
        // collection can take new workbooks afterwards.
        for (const DocumentPtr& document : std::exchange(m_documents, {}))
            document->Close();
    }

private:
    Variant Perform(const DispatchCall& call) override
    {
        switch (call.member) {
        case kAdd:
            return Add(call);
        case kVersion9Files.open:
            return Open(call, kVersion9Files);
        case kVersion10Files.open:
            return Open(call, kVersion10Files);
        case kClose:
            call.Expect(Method, 0);
            CloseAll();
            return {};
        default:
            throw call.UnknownMember();
        }
    }

    // Opens the file named by the argument as a pattern for a new workbook. Without its template
    // mark, a later SaveAs writes an ordinary workbook.
    Variant Add(const DispatchCall& call)
    {
        call.Expect(Method, 1);
        auto workbook = Workbook::Open(call.Argument(0).AsString());
        workbook->DropTemplateMark();
        return Keep(std::move(workbook));
    }

    Variant Open(const DispatchCall& call, const FileMembers& members)
    {
        call.Expect(Method, members.openArguments);
        return Keep(Workbook::Open(call.Argument(0).AsString()));
    }

    // The list and the returned object share the document, so it stays in the list even if the
    // client lets go of the object.
    Variant Keep(std::unique_ptr<Workbook> workbook)
    {
        m_documents.push_back(std::make_shared<Document>(std::move(workbook)));
        return std::make_shared<WorkbookObject>(m_documents.back());
    }

    std::vector<DocumentPtr> m_documents;
};

class ApplicationObject : public AutomationObject {
    Variant Perform(const DispatchCall& call) override
    {
        switch (call.member) {
        case kVisible:
        case kDisplayAlerts:
            // The value is accepted and dropped, so that clients which set these properties can go
            // on.
            call.Expect(PropertyPut, 1);
            return {};
        case kWorkbooks:
            call.Expect(PropertyGet, 0);
            return m_workbooks;
        case kVersion:
            call.Expect(PropertyGet, 0);
            return "11.0";
        case kQuit:
            call.Expect(Method, 0);
            // Only the workbooks are closed; the application object itself lives as long as
            // someone holds it.
            m_workbooks->CloseAll();
            return {};
        default:
            throw call.UnknownMember();
        }
    }

    // One collection for the life of the application: each request for it returns the same object,
    // and so Quit finds every workbook.
    std::shared_ptr<WorkbooksObject> m_workbooks = std::make_shared<WorkbooksObject>();
};

} // namespace

DispatchPtr CreateExcelApplication()
{
    return std::make_shared<ApplicationObject>();
}
