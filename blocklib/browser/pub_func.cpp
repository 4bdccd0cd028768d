/*
 * Cuts and joins backslash paths purely as text, without looking at the disk.
 */
#include "blocklib/browser/pub_func.h"

namespace PubFunc {
namespace {

CString Before(std::string_view text, std::size_t position)
{
    // A failed search arrives as npos, which substr would take as the whole text, so it becomes
    // length 0.
    return CString(text.substr(0, position == text.npos ? 0 : position));
}

} // namespace

CString CutAtNul(std::string_view text)
{
    return Before(text, text.find('\0'));
}

CString GetParentPath(std::string_view path)
{
    return Before(path, path.rfind('\\'));
}

CString GetExtName(std::string_view path)
{
    const CString text = Trim(path);
    const std::size_t dot = text.rfind('.');
    return dot == text.npos ? "" : text.substr(dot + 1);
}

CString JoinPath(std::string_view folder, std::string_view file)
{
    const CString name = Trim(file);
    if (name.empty())
        return {};
    CString path = Trim(folder);
    if (!path.empty() && !path.ends_with('\\'))
        path += '\\';
    // A folder "C:\lib" gives "C:\lib\a.dwg" for both "a.dwg" and "\a.dwg"; with an empty folder
    // the name stands alone.
    return path + name.substr(name.starts_with('\\') ? 1 : 0);
}

CString GetDriveName(std::string_view path)
{
    const CString text = Trim(path);
    return text.size() >= 2 && text[1] == ':' ? text.substr(0, 2) : "";
}

CString GetFileName(std::string_view path)
{
    const CString text = Trim(path).substr(GetDriveName(path).size());
    // Without a backslash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole
    // text.
    return text.substr(text.rfind('\\') + 1);
}

CString GetFileTitle(std::string_view path)
{
    const CString name = GetFileName(path);
    // Only the last ending goes, so "a.b.dwg" gives "a.b"; a name without a dot stays whole.
    return name.substr(0, name.rfind('.'));
}

void ClearCollection(KeyedCollection& collection)
{
    collection.Clear();
}

} // namespace PubFunc
