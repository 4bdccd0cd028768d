/*
 * Takes a workbook stream apart into records and puts it together again on saving. The constructor
 * splits the global records into those before the sheet entries, those before the shared strings
 * and those after, and ReadSheets then fetches each sheet's records. A sheet is decoded only when
 * someone asks for it; until then its records are kept and written back as they were read, apart
 * from the stale ones. ToStream joins everything in the same order and works out the sheets'
 * positions afresh.
 */
#include "platform/office/workbook.h"

#include "platform/office/blank_workbook.h"
#include "platform/system/files.h"

#include <algorithm>
#include <set>

using biff::Record;
using biff::Records;
using biff::Type;

namespace {

constexpr char kStreamName[] = "Workbook";
constexpr std::size_t kSheetOffsetField = 0;
constexpr std::size_t kSheetNameField = 6;
constexpr std::size_t kActiveSheetField = 10;

// The indices hold stream positions, which saving changes; readers do without them. A workbook that does
// not say who calculated it is calculated anew, as formulas over changed cells need.
bool GoesStale(const Record& record)
{
    return record.type == Type::RowIndex || record.type == Type::RowBlockIndex ||
           record.type == Type::SharedStringIndex || record.type == Type::CalculatedBy;
}

// Takes the stream out of the file instead of copying it. ToBytes stores it under kStreamName, and
// a stream left behind in other capitals would make a second one.
std::string TakeWorkbookStream(Storage& file)
{
    const auto stream = std::ranges::find_if(
        file.streams, [](const auto& entry) { return EqualsNoCase(entry.first, kStreamName); });
    if (stream == file.streams.end())
        throw WorkbookError("The file is not an Excel 97-2003 workbook.");
    return std::move(file.streams.extract(stream).mapped());
}

std::string SheetName(const Record& entry)
{
    biff::Reader reader(entry, kSheetNameField);
    return reader.String(reader.Byte());
}

bool IsValidSheetName(std::u16string_view name)
{
    // The limit counts UTF-16 units, not bytes of the name.
    constexpr std::size_t kMaxLength = 31;
    return !name.empty() && name.size() <= kMaxLength && name.find_first_of(u":\\/?*[]") == name.npos &&
           name.front() != u'\'' && name.back() != u'\'';
}

void AddUnusedSheetId(Record& ids)
{
    std::set<unsigned> used;
    for (std::size_t field = 0; field < ids.data.size(); field += 2)
        used.insert(ids.Word(field));

    // Takes the lowest free number from 1: with the ids 1, 2 and 4 the new one is 3.
    unsigned id = 1;
    while (used.contains(id))
        ++id;
    ids.data += biff::Words({id});
}

// The link through which formulas reach the workbook's own sheets.
bool IsLinkToSelf(const Record& record)
{
    constexpr unsigned kSelfMark = 0x0401;
    return record.type == Type::LinkedBook && record.Word(2) == kSelfMark;
}

void Append(Records& records, const Records& more)
{
    records.insert(records.end(), more.begin(), more.end());
}

} // namespace

// The result has no sheet yet. ToBytes and ActiveSheet throw until AddSheet has been called.
std::unique_ptr<Workbook> Workbook::New()
{
    return std::unique_ptr<Workbook>(new Workbook({}, biff::BlankGlobals()));
}

std::unique_ptr<Workbook> Workbook::FromBytes(std::string_view bytes)
{
    Storage file = ReadCompoundFile(bytes);
    const std::string stream = TakeWorkbookStream(file);

    // The constructor must come first, as ReadSheets needs the sheet entries and the shared
    // strings that it collects.
    std::unique_ptr<Workbook> workbook(new Workbook(std::move(file), biff::ReadSubstream(stream)));
    workbook->ReadSheets(stream);
    return workbook;
}

std::unique_ptr<Workbook> Workbook::Open(std::string_view path)
{
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        throw WorkbookError("Cannot read " + std::string(path));
    return FromBytes(*bytes);
}

Workbook::Workbook(Storage file, Records globals) : m_file(std::move(file))
{
    if (biff::KindOfSubstream(globals) != biff::kGlobals)
        throw WorkbookError::Damaged();
    std::erase_if(globals, GoesStale);

    // Where ordinary records go. It only moves forwards, from before the sheets to before the
    // strings to after them, so ToStream can put the sheet entries and the string table back in
    // their places.
    Records* kept = &m_beforeSheets;
    for (Record& record : globals) {
        if (record.type == Type::FilePassword)
            throw WorkbookError("The workbook is encrypted.");

        if (record.type == Type::BoundSheet) {
            // The members of a braced list are initialised from left to right, so the name is read
            // before the record is moved away.
            m_sheets.push_back({SheetName(record), std::move(record), {}, nullptr});
            if (kept == &m_beforeSheets)
                kept = &m_beforeStrings;
        } else if (record.type == Type::SharedStrings) {
            // A second table of strings would make the cells' indices ambiguous.
            if (kept == &m_afterStrings)
                throw WorkbookError::Damaged();
            m_strings.Load(std::move(record));
            kept = &m_afterStrings;
        } else {
            (&record == &globals.back() ? m_afterStrings : *kept).push_back(std::move(record));
        }
    }
}

void Workbook::ReadSheets(std::string_view stream)
{
    if (m_sheets.empty())
        throw WorkbookError::Damaged();

    // Sheets that overlap must not multiply the stream's size.
    std::size_t unread = stream.size();
    for (Sheet& sheet : m_sheets) {
        const std::size_t offset = biff::Reader(sheet.entry, kSheetOffsetField).Long();
        // Position 0 is where the globals begin, so no sheet can be there.
        if (offset == 0 || offset > stream.size())
            throw WorkbookError::Damaged();
        // In a stream of 10,000 bytes whose first sheet took 6,000, the second may read 4,000 at
        // most, wherever it starts.
        sheet.stored = biff::ReadSubstream(stream.substr(offset, unread));
        // Must come before the stale records are erased, as they were read too.
        unread -= biff::StoredSize(sheet.stored);
        std::erase_if(sheet.stored, GoesStale);

        // A cell that names a missing text would take on the next one that is added.
        for (const Record& record : sheet.stored) {
            if (record.type == Type::SharedLabel)
                biff::Cell::AllIn(record).front().Text(m_strings);
        }
    }
}

std::string Workbook::ToStream() const
{
    // The sheets are written first, into a buffer of their own, because the globals need the
    // sheets' positions and the number of their labels.
    std::string sheets;
    std::vector<std::size_t> offsets;
    std::size_t labels = 0;
    for (const Sheet& sheet : m_sheets) {
        const Records records = sheet.opened ? sheet.opened->ToRecords() : sheet.stored;
        labels += std::ranges::count(records, Type::SharedLabel, &Record::type);
        offsets.push_back(sheets.size());
        biff::Write(records, sheets);
    }

    Records globals = m_beforeSheets;
    for (const Sheet& sheet : m_sheets)
        globals.push_back(sheet.entry);
    Append(globals, m_beforeStrings);
    globals.push_back(m_strings.ToRecord(labels));
    Append(globals, m_afterStrings);

    const std::size_t globalsSize = biff::StoredSize(globals);
    // The sheet entries follow m_beforeSheets directly, which gives their index. With globals of
    // 3,000 bytes and a first sheet of 500, the sheets start at 3,000 and 3,500. Setting the field
    // changes no size, so globalsSize stays right.
    for (std::size_t i = 0; i < offsets.size(); ++i)
        globals[m_beforeSheets.size() + i].SetLong(kSheetOffsetField, globalsSize + offsets[i]);

    std::string stream;
    biff::Write(globals, stream);
    return stream + sheets;
}

std::string Workbook::ToBytes() const
{
    if (m_sheets.empty())
        throw WorkbookError("A workbook needs a sheet.");

    // Some readers overlook a stream so short that it is stored among the file's small ones.
    constexpr std::size_t kShortestLargeStream = 4096;
    std::string stream = ToStream();
    stream.resize(std::max(stream.size(), kShortestLargeStream));

    // Works on a copy, so that saving leaves the workbook unchanged and can be repeated. The
    // file's other streams and storages go along.
    Storage file = m_file;
    file.streams[kStreamName] = std::move(stream);
    return WriteCompoundFile(file);
}

void Workbook::Save(std::string_view path) const
{
    // The bytes are complete before the file is touched: if ToBytes throws, the old file remains.
    if (!WriteFileBytes(path, ToBytes()))
        throw WorkbookError("Cannot write " + std::string(path));
}

std::vector<std::string> Workbook::SheetNames() const
{
    std::vector<std::string> names;
    for (const Sheet& sheet : m_sheets)
        names.push_back(sheet.name);
    return names;
}

// Decodes the sheet on first use. From then on the Worksheet alone holds the content and the
// stored records are dropped. It lives on the heap, so references to it stay valid when m_sheets
// grows.
Worksheet& Workbook::Opened(Sheet& sheet)
{
    if (!sheet.opened) {
        sheet.opened = std::make_unique<Worksheet>(sheet.stored, m_strings);
        sheet.stored.clear();
    }
    return *sheet.opened;
}

// Ignores case, and decodes the sheet that it finds even if the caller only wants to know whether
// it exists.
Worksheet* Workbook::FindSheet(std::string_view name)
{
    const auto sheet =
        std::ranges::find_if(m_sheets, [name](const Sheet& each) { return EqualsNoCase(each.name, name); });
    return sheet == m_sheets.end() ? nullptr : &Opened(*sheet);
}

Worksheet& Workbook::ActiveSheet()
{
    const auto window = std::ranges::find(m_beforeSheets, Type::BookWindow, &Record::type);
    // Without a window record the first sheet counts as active. The index comes from the file and
    // may lie beyond the sheets.
    const std::size_t active = window == m_beforeSheets.end() ? 0 : window->Word(kActiveSheetField);
    if (active >= m_sheets.size())
        throw WorkbookError::Damaged();
    return Opened(m_sheets[active]);
}

Worksheet& Workbook::AddSheet(std::string_view name)
{
    const std::u16string units = biff::ToUtf16(name);
    if (!IsValidSheetName(units) || FindSheet(name))
        throw WorkbookError("A new sheet cannot be named '" + std::string(name) + "'.");

    // The fields before the name are zero for now; ToStream fills in the position.
    const Record entry(Type::BoundSheet, std::string(kSheetNameField, '\0') + biff::ShortString(units));
    m_sheets.push_back({std::string(name), entry, biff::BlankWorksheet(m_sheets.empty()), nullptr});
    // Comes after the sheet is added, because the new number of sheets is written into the link.
    CountNewSheet();
    return Opened(m_sheets.back());
}

void Workbook::CountNewSheet()
{
    for (Record& record : m_beforeSheets) {
        if (record.type == Type::SheetIds)
            AddUnusedSheetId(record);
    }
    for (Record& record : m_beforeStrings) {
        if (IsLinkToSelf(record))
            record.SetWord(0, m_sheets.size());
    }
}

void Workbook::DropTemplateMark()
{
    std::erase_if(m_beforeSheets, [](const Record& record) { return record.type == Type::Template; });
}
