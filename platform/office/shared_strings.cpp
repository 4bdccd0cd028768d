/*
 * Keeps the table twice: as the record to be saved and as decoded texts, whose position is their
 * index. IndexOf must extend both together, or the cells' indices would point to other texts after
 * saving. The counts in the record are brought up to date only in the copy that ToRecord returns.
 */
#include "platform/office/shared_strings.h"

#include "platform/office/workbook_error.h"

namespace biff {
namespace {

constexpr std::size_t kReferenceCountField = 0;
constexpr std::size_t kTextCountField = 4;
constexpr std::size_t kFirstTextField = 8;
constexpr std::size_t kMaxTextLength = 32767;

} // namespace

void SharedStrings::Load(Record record)
{
    m_record = std::move(record);

    // The texts are read to the end of the record, whatever it claims: new ones are numbered from there.
    for (Reader reader(m_record, kFirstTextField); !reader.AtEnd();)
        m_texts.push_back(reader.String(reader.Word()));
}

Record SharedStrings::ToRecord(std::size_t references) const
{
    Record record = m_record;
    record.SetLong(kReferenceCountField, references);
    record.SetLong(kTextCountField, m_texts.size());
    return record;
}

const std::string& SharedStrings::At(std::size_t index) const
{
    if (index >= m_texts.size())
        throw WorkbookError::Damaged();
    return m_texts[index];
}

std::size_t SharedStrings::IndexOf(std::string_view text)
{
    if (const auto known = m_added.find(text); known != m_added.end())
        return known->second;

    // The limit counts UTF-16 units and is checked before anything changes.
    const std::u16string units = ToUtf16(text);
    if (units.size() > kMaxTextLength)
        throw WorkbookError("The text is too long for a cell.");
    AppendString(m_record, units);

    const std::size_t index = m_texts.size();
    // The key is a view of the text in the deque, which does not move its elements when it grows
    // at the end.
    m_added.emplace(m_texts.emplace_back(text), index);
    return index;
}

} // namespace biff
