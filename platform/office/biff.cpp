#include "platform/office/biff.h"

#include "platform/office/workbook_error.h"

#include <QString>

#include <algorithm>
#include <bit>

namespace biff {
namespace {

constexpr unsigned kVersion = 0x0600;
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kMaxDataSize = 8224;

// The flags of a string
constexpr char kWide = 0x01;
constexpr char kPhonetic = 0x04;
constexpr char kRich = 0x08;

unsigned WordAt(std::string_view bytes, std::size_t offset)
{
    if (offset + 2 > bytes.size())
        throw WorkbookError::Damaged();
    return static_cast<std::uint8_t>(bytes[offset]) | static_cast<std::uint8_t>(bytes[offset + 1]) << 8U;
}

Record TakeRecord(std::string_view& stream)
{
    const std::size_t size = WordAt(stream, 2);
    if (kHeaderSize + size > stream.size())
        throw WorkbookError::Damaged();

    Record record(static_cast<Type>(WordAt(stream, 0)), std::string(stream.substr(kHeaderSize, size)));
    stream.remove_prefix(kHeaderSize + size);
    return record;
}

void WritePiece(Type type, const std::string& data, std::string& stream)
{
    stream += Words({static_cast<unsigned>(type), static_cast<unsigned>(data.size())});
    stream += data;
}

void AppendCharacters(std::string& bytes, std::u16string_view text)
{
    for (const char16_t unit : text)
        bytes += Words({unit});
}

} // namespace

unsigned Record::Word(std::size_t offset) const
{
    return WordAt(data, offset);
}

void Record::SetWord(std::size_t offset, unsigned value)
{
    if (offset + 2 > data.size())
        throw WorkbookError::Damaged();
    data.replace(offset, 2, Words({value}));
}

void Record::SetLong(std::size_t offset, std::size_t value)
{
    SetWord(offset, value & 0xFFFF);
    SetWord(offset + 2, value >> 16 & 0xFFFF);
}

std::size_t Record::StoredSize() const
{
    std::size_t size = kHeaderSize + data.size();
    for (const std::string& piece : continuations)
        size += kHeaderSize + piece.size();
    return size;
}

Records ReadSubstream(std::string_view stream)
{
    Records records{TakeRecord(stream)};
    if (records[0].type != Type::Bof)
        throw WorkbookError::Damaged();

    for (int depth = 1; depth > 0;) {
        Record record = TakeRecord(stream);
        depth += (record.type == Type::Bof) - (record.type == Type::Eof);
        if (record.type == Type::Continue)
            records.back().continuations.push_back(std::move(record.data));
        else
            records.push_back(std::move(record));
    }
    return records;
}

unsigned KindOfSubstream(const Records& substream)
{
    if (substream.front().Word(0) != kVersion)
        throw WorkbookError("The workbook is not in the Excel 97-2003 format.");
    return substream.front().Word(2);
}

Record BeginSubstream(unsigned kind)
{
    // The build number and year are those that the format prescribes for its first release.
    return {Type::Bof, Words({kVersion, kind, 0x0DBB, 1996, 0x0001, 0, 0x0006, 0})};
}

std::size_t StoredSize(const Records& records)
{
    std::size_t size = 0;
    for (const Record& record : records)
        size += record.StoredSize();
    return size;
}

void Write(const Records& records, std::string& stream)
{
    for (const Record& record : records) {
        WritePiece(record.type, record.data, stream);
        for (const std::string& piece : record.continuations)
            WritePiece(Type::Continue, piece, stream);
    }
}

Reader::Reader(const Record& record, std::size_t offset) : m_record(record), m_unread(record.data)
{
    Skip(offset);
}

bool Reader::NextPiece()
{
    if (m_nextContinuation == m_record.continuations.size())
        return false;
    m_unread = m_record.continuations[m_nextContinuation++];
    return true;
}

bool Reader::AtEnd()
{
    while (m_unread.empty()) {
        if (!NextPiece())
            return true;
    }
    return false;
}

void Reader::Skip(std::size_t count)
{
    for (; count > 0; --count)
        Byte();
}

unsigned Reader::Byte()
{
    if (AtEnd())
        throw WorkbookError::Damaged();
    const auto byte = static_cast<std::uint8_t>(m_unread.front());
    m_unread.remove_prefix(1);
    return byte;
}

unsigned Reader::Word()
{
    const unsigned low = Byte();
    return low | Byte() << 8U;
}

std::uint32_t Reader::Long()
{
    const std::uint32_t low = Word();
    return low | Word() << 16U;
}

double Reader::Real()
{
    const std::uint64_t low = Long();
    return std::bit_cast<double>(low | std::uint64_t{Long()} << 32U);
}

std::string Reader::String(std::size_t length)
{
    const unsigned flags = Byte();
    const std::size_t runsSize = flags & kRich ? 4 * Word() : 0;
    const std::size_t phoneticSize = flags & kPhonetic ? Long() : 0;

    std::u16string text;
    for (bool wide = flags & kWide; text.size() < length;) {
        // Each continuation says anew how wide its characters are.
        if (m_unread.empty())
            wide = Byte() & kWide;
        else
            text += static_cast<char16_t>(wide ? Word() : Byte());
    }
    Skip(runsSize + phoneticSize);
    return QString::fromStdU16String(text).toStdString();
}

std::string Words(std::initializer_list<unsigned> words)
{
    std::string bytes;
    for (const unsigned word : words)
        bytes += {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8 & 0xFF)};
    return bytes;
}

std::u16string ToUtf16(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text)).toStdU16String();
}

std::string ShortString(std::u16string_view text)
{
    std::string bytes{static_cast<char>(text.size()), kWide};
    AppendCharacters(bytes, text);
    return bytes;
}

void AppendString(Record& record, std::u16string_view text)
{
    // The length, the flags and the first character, which may take two units, stay in one piece.
    constexpr std::size_t kUnsplitSize = 7;
    std::string* piece = record.continuations.empty() ? &record.data : &record.continuations.back();
    if (piece->size() + kUnsplitSize > kMaxDataSize)
        piece = &record.continuations.emplace_back();
    *piece += Words({static_cast<unsigned>(text.size())});

    for (;; piece = &record.continuations.emplace_back()) {
        *piece += kWide;
        std::size_t count = std::min(text.size(), (kMaxDataSize - piece->size()) / 2);
        if (count < text.size() && QChar::isLowSurrogate(text[count]))
            --count;
        AppendCharacters(*piece, text.substr(0, count));
        text.remove_prefix(count);
        if (text.empty())
            return;
    }
}

} // namespace biff
