// BIFF8, the record format of an Excel 97-2003 workbook. Reading beyond any bound throws WorkbookError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace biff {

enum class Type : std::uint16_t {
    Formula = 0x0006,
    Eof = 0x000A,
    Precision = 0x000E,
    Protect = 0x0012,
    DateSystem = 0x0022,
    FilePassword = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    Template = 0x0060,
    ColumnInfo = 0x007D,
    SheetFlags = 0x0081,
    BoundSheet = 0x0085,
    MultipleRk = 0x00BD,
    MultipleBlank = 0x00BE,
    RichLabel = 0x00D6,
    RowBlockIndex = 0x00D7,
    CellFormat = 0x00E0,
    InterfaceBegin = 0x00E1,
    InterfaceEnd = 0x00E2,
    MergedCells = 0x00E5,
    SharedStrings = 0x00FC,
    SharedLabel = 0x00FD,
    SharedStringIndex = 0x00FF,
    SheetIds = 0x013D,
    LinkedBook = 0x01AE,
    ConditionalRange = 0x01B0,
    Condition = 0x01B1,
    Validations = 0x01B2,
    Hyperlink = 0x01B8,
    Validation = 0x01BE,
    CalculatedBy = 0x01C1,
    Dimensions = 0x0200,
    Blank = 0x0201,
    Number = 0x0203,
    Label = 0x0204,
    BooleanOrError = 0x0205,
    FormulaString = 0x0207,
    Row = 0x0208,
    RowIndex = 0x020B,
    ArrayFormula = 0x0221,
    DataTable = 0x0236,
    SheetWindow = 0x023E,
    Rk = 0x027E,
    Style = 0x0293,
    SharedFormula = 0x04BC,
    HyperlinkTip = 0x0800,
    Bof = 0x0809,
    ConditionalRange12 = 0x0879,
    Condition12 = 0x087A,
    ConditionExtension = 0x087B,
};

// What a substream holds.
constexpr unsigned kGlobals = 0x0005;
constexpr unsigned kWorksheet = 0x0010;

// The format of a cell that was given none.
constexpr unsigned kDefaultFormat = 15;

// A record together with the CONTINUE records that follow it.
struct Record {
    Record(Type recordType, std::string bytes = {}) : type(recordType), data(std::move(bytes)) {}

    // The 16-bit field at an offset of `data`.
    unsigned Word(std::size_t offset) const;
    void SetWord(std::size_t offset, unsigned value);
    void SetLong(std::size_t offset, std::size_t value);
    // How many bytes it takes in a stream.
    std::size_t StoredSize() const;

    Type type;
    std::string data;
    std::vector<std::string> continuations;
};
using Records = std::vector<Record>;

// The records from the BOF at the start of `stream` to its EOF, embedded charts included.
Records ReadSubstream(std::string_view stream);
unsigned KindOfSubstream(const Records& substream);
Record BeginSubstream(unsigned kind);
std::size_t StoredSize(const Records& records);
void Write(const Records& records, std::string& stream);

// Reads the fields of a record in turn, on through its continuations.
class Reader {
public:
    explicit Reader(const Record& record, std::size_t offset = 0);

    unsigned Byte();
    unsigned Word();
    std::uint32_t Long();
    double Real();
    // What follows the length of a string; its formatting is skipped.
    std::string String(std::size_t length);
    bool AtEnd();

private:
    void Skip(std::size_t count);
    bool NextPiece();

    const Record& m_record;
    std::string_view m_unread;
    std::size_t m_nextContinuation = 0;
};

std::string Words(std::initializer_list<unsigned> words);
std::u16string ToUtf16(std::string_view text);
// A string whose length, at most 255, is stored in one byte.
std::string ShortString(std::u16string_view text);
// Appends a string whose length is stored in a word, continuing the record where it is full.
void AppendString(Record& record, std::u16string_view text);

} // namespace biff
