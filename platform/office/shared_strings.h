// A workbook's table of cell texts. It only grows, so the indices in sheets that are never opened stay right.
#pragma once

#include "platform/office/biff.h"

#include <deque>
#include <unordered_map>

namespace biff {

class SharedStrings {
public:
    void Load(Record record);
    // `references` is how many cells of the workbook hold a text of this table.
    Record ToRecord(std::size_t references) const;

    const std::string& At(std::size_t index) const;
    // The index of the text, which is added if need be.
    std::size_t IndexOf(std::string_view text);

private:
    Record m_record{Type::SharedStrings, Words({0, 0, 0, 0})};
    std::deque<std::string> m_texts;
    // Only what was added here: a loaded text may carry formatting that a new cell must not take on.
    std::unordered_map<std::string_view, std::size_t> m_added;
};

} // namespace biff
