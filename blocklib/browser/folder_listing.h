// The files of one folder, listed once so that any number of names can be looked up.
#pragma once

#include "platform/system/text.h"

#include <optional>
#include <unordered_map>

class FolderListing {
public:
    explicit FolderListing(const CString& folder);

    // The name as it is spelled on disk, an exact match first.
    std::optional<CString> Find(std::string_view name) const;
    // The names that match a name or a pattern with * and ?, in the order of the folder search.
    CStringArray Matching(std::string_view pattern) const;
    // The files whose names would stand for another file behind the folder, such as one with a blank at an
    // end.
    const CStringArray& LeftOut() const { return m_leftOut; }

private:
    CStringArray m_names;
    CStringArray m_leftOut;
    std::unordered_map<CString, CStringArray> m_spellings; // by the name in lower case
};
