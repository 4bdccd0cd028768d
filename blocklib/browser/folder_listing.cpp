/*
 * Lists a folder once, sets apart the names that cannot be joined to it, and answers lookups from
 * a lower-case index, so files that come or go later are not seen.
 */
#include "blocklib/browser/folder_listing.h"

#include "blocklib/browser/pub_func.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <algorithm>

FolderListing::FolderListing(const CString& folder) : m_names(FindFiles(PubFunc::JoinPath(folder, "*")))
{
    // Joined to the folder, such a name would stand for another file.
    std::erase_if(m_names, [this](const CString& name) {
        const bool isLeftOut = !IsPlainFileName(name) || name != Trim(name);
        if (isLeftOut)
            m_leftOut.push_back(name);
        return isLeftOut;
    });
    for (const CString& name : m_names)
        m_spellings[ToLower(name)].push_back(name);
}

std::optional<CString> FolderListing::Find(std::string_view name) const
{
    const auto entry = m_spellings.find(ToLower(name));
    if (entry == m_spellings.end())
        return std::nullopt;
    const CStringArray& spellings = entry->second;
    // Where Plan.dwg and plan.dwg both exist they share one entry: plan.dwg finds itself, and
    // PLAN.DWG gets whichever the search listed first.
    return std::ranges::count(spellings, name) > 0 ? CString(name) : spellings.front();
}

CStringArray FolderListing::Matching(std::string_view pattern) const
{
    CStringArray names;
    // A file whose name is the pattern itself is the only result, even if its wildcards would fit
    // other files.
    if (const auto name = Find(pattern))
        names.push_back(*name);
    else if (pattern.find_first_of("*?") != pattern.npos)
        std::ranges::copy_if(m_names, std::back_inserter(names),
                             [pattern](const CString& each) { return MatchesWildcards(each, pattern); });
    return names;
}
