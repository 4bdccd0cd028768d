#include "blocklib/browser/block_store.h"

#include "blocklib/browser/folder_listing.h"
#include "blocklib/browser/pub_func.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/profile.h"

#include <algorithm>
#include <utility>

using namespace PubFunc;

namespace {

constexpr std::string_view kIndexFile = "Blocks.ini";
constexpr std::string_view kOrderSection = "ORDER";
constexpr std::string_view kOrderKey = "Files";
constexpr std::string_view kNameSection = "BLOCK NAME";

CString KeyOf(std::string_view block)
{
    return "k" + GetFileTitle(block);
}

CStringArray CommaList(std::string_view text)
{
    CStringArray entries = Split(text, ',');
    for (CString& entry : entries)
        entry = Trim(entry);
    std::erase(entries, "");
    return entries;
}

bool HasExtensionOf(const CString& file, const CStringArray& extensions)
{
    return std::ranges::any_of(
        extensions, [&](const CString& extension) { return EqualsNoCase(GetExtName(file), extension); });
}

CString UpToNul(const CString& value)
{
    return CutAtNul(value + '\0');
}

std::optional<CString> FindOwnPreview(const FolderListing& listing, const CString& title,
                                      const CStringArray& extensions)
{
    for (const CString& extension : extensions) {
        if (auto preview = listing.Find(Join({title, extension}, ".")))
            return preview;
    }
    return std::nullopt;
}

// The names are joined by commas, which a file's name may hold too: a piece that names no file is joined
// with those after it until they name one, or until they are longer than a file's name can be, as after
// a piece whose file is gone.
CStringArray OrderEntries(const FolderListing& listing, std::string_view order)
{
    constexpr std::size_t kLongestFileName = 255;
    const CStringArray pieces = Split(order, ',');
    CStringArray entries;
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        CString joined;
        for (std::size_t last = first; last < pieces.size() && joined.size() <= kLongestFileName; ++last) {
            joined += (last == first ? "" : ",") + pieces[last];
            if (const CString entry = Trim(joined); !entry.empty() && !listing.Matching(entry).empty()) {
                entries.push_back(entry);
                first = last;
                break;
            }
        }
    }
    return entries;
}

bool CopyUnlessSame(const CString& from, const CString& to)
{
    return ToSuitePath(from) == ToSuitePath(to) ? FileExists(from) : CopyFile(from, to);
}

} // namespace

void BlockStore::LoadFolder(const CString& folder)
{
    m_folder = folder;
    m_orderChanged = m_namesChanged = false;
    const FolderListing listing(folder);

    ClearCollection(m_files);
    for (const CString& entry : OrderEntries(listing, UpToNul(Index().GetString(kOrderSection, kOrderKey))))
        AddFiles(listing, entry);
    ReadBlockNames();
    for (const CString& extension : CommaList(TargetType))
        AddFiles(listing, "*." + extension);
    BuildPictureList(listing);

    const CStringArray types = CommaList(TargetType);
    m_leftOut.clear();
    std::ranges::copy_if(listing.LeftOut(), std::back_inserter(m_leftOut),
                         [&](const CString& name) { return HasExtensionOf(name, types); });
}

void BlockStore::AddFiles(const FolderListing& listing, std::string_view pattern)
{
    const CStringArray types = CommaList(TargetType);
    for (const CString& file : listing.Matching(pattern)) {
        // The order can name, or match, any file of the folder, and only drawings are blocks.
        if (HasExtensionOf(file, types))
            m_files.Add(KeyOf(file), file);
    }
}

void BlockStore::ReadBlockNames()
{
    ClearCollection(m_names);
    auto stored = Index().GetStrings(kNameSection);
    for (int position = 1; position <= m_files.Count(); ++position)
        m_names.Add(m_files.Key(position), UpToNul(stored[Trim(GetFileTitle(m_files.Item(position)))]));
}

void BlockStore::BuildPictureList(const FolderListing& listing)
{
    ClearCollection(m_pictures);
    const CStringArray extensions = CommaList(PictureType);
    const CStringArray libraries = listing.Matching("*.slb");
    for (int position = 1; position <= m_files.Count(); ++position) {
        const CString& file = m_files.Item(position);
        const CString title = GetFileTitle(file);
        const CString otherwise = libraries.empty() ? file : libraries.front() + "(" + title + ").slb";
        m_pictures.Add(m_files.Key(position),
                       PathOf(FindOwnPreview(listing, title, extensions).value_or(otherwise)));
    }
}

std::optional<CString> BlockStore::PictureOf(std::string_view block) const
{
    return m_pictures.Find(KeyOf(block));
}

CString BlockStore::NameOf(std::string_view block) const
{
    return m_names.Find(KeyOf(block)).value_or("");
}

void BlockStore::SetName(std::string_view block, const CString& name)
{
    m_names.Remove(KeyOf(block));
    m_names.Add(KeyOf(block), name);
    m_namesChanged = true;
}

void BlockStore::TakeNamesOf(const BlockStore& earlier)
{
    for (int position = 1; position <= m_files.Count(); ++position) {
        if (const std::optional<CString> name = earlier.m_names.Find(m_files.Key(position)))
            SetName(m_files.Item(position), *name);
    }
}

bool BlockStore::AddBlock(const CString& target, const CString& picture, const CString& newName)
{
    const CString title = Trim(newName).empty() ? GetFileTitle(target) : Trim(newName);
    const CString file = title + "." + GetExtName(GetFileName(target));
    if (m_folder.empty() || !IsPlainFileName(file) || !CopyUnlessSame(target, PathOf(file)))
        return false;
    const CString preview = PathOf(title + "." + GetExtName(GetFileName(picture)));
    const bool hasPreview = !picture.empty() && CopyUnlessSame(picture, preview);
    m_files.Add(KeyOf(file), file);
    m_pictures.Add(KeyOf(file), hasPreview ? preview : PathOf(file));
    m_orderChanged = m_namesChanged = true;
    return true;
}

bool BlockStore::DelBlock(std::string_view block)
{
    const CString key = KeyOf(block);
    const std::optional<CString> file = m_files.Find(key);
    if (!file || (!DeleteFile(PathOf(*file)) && FileExists(PathOf(*file))))
        return false;
    // The entry of a slide in a library names no file, so the library stays.
    if (const CString preview = *m_pictures.Find(key); preview != PathOf(*file))
        DeleteFile(preview);
    m_files.Remove(key);
    m_pictures.Remove(key);
    m_orderChanged = true;
    return true;
}

void BlockStore::Locate(std::string_view block, std::string_view before)
{
    m_files.MoveBefore(KeyOf(block), KeyOf(before));
    m_pictures.MoveBefore(KeyOf(block), KeyOf(before));
    m_orderChanged = true;
}

bool BlockStore::SaveDisplayOrder()
{
    // Written once for each change: a write that failed is not tried again, nor reported twice.
    return !std::exchange(m_orderChanged, false) || WriteDisplayOrder();
}

bool BlockStore::WriteDisplayOrder() const
{
    if (m_folder.empty())
        return true;
    CStringArray files;
    for (int position = 1; position <= m_files.Count(); ++position)
        files.push_back(m_files.Item(position));
    const CString order = Join(files, ",");
    // A file that cannot be written loses nothing when it already holds that order.
    return Index().WriteString(kOrderSection, kOrderKey, order) ||
           UpToNul(Index().GetString(kOrderSection, kOrderKey)) == order;
}

bool BlockStore::CanKeepName(std::string_view block, const CString& name) const
{
    return ProfileFile::IsStorable({Trim(GetFileTitle(block)), name});
}

bool BlockStore::SaveBlockNames() const
{
    if (m_files.Count() == 0 || !m_namesChanged)
        return true;
    // Names are read only for the blocks that the order lists, so a block named now must be listed.
    WriteDisplayOrder();
    const auto stored = Index().GetStrings(kNameSection);
    std::vector<ProfileFile::Entry> entries;
    for (int position = 1; position <= m_files.Count(); ++position) {
        const CString title = Trim(GetFileTitle(m_files.Item(position)));
        const std::optional<CString> name = m_names.Find(m_files.Key(position));
        // The name of a block that the order did not list was never read, and must not be blanked.
        // A title that the file cannot hold has no name there.
        if ((name || !stored.contains(title)) && CanKeepName(title, name.value_or("")))
            entries.emplace_back(title, name.value_or(""));
    }
    // A file that cannot be written loses nothing when it already holds every name that was given.
    const auto isKept = [&](const ProfileFile::Entry& entry) {
        const auto found = stored.find(entry.first);
        return entry.second == UpToNul(found != stored.end() ? found->second : "");
    };
    return Index().WriteStrings(kNameSection, entries) || std::ranges::all_of(entries, isKept);
}

CString BlockStore::PathOf(std::string_view file) const
{
    return JoinPath(m_folder, file);
}

ProfileFile BlockStore::Index() const
{
    return ProfileFile(PathOf(kIndexFile));
}
