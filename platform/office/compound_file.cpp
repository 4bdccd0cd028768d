#include "platform/office/compound_file.h"

#include "platform/office/workbook_error.h"

#include <gsf/gsf.h>

#include <memory>
#include <set>

namespace {

constexpr int kMaxNesting = 16;

struct Unreference {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class Object>
using Owned = std::unique_ptr<Object, Unreference>;

// The library would complain on standard error about damage that the caller is told of anyway.
class SilenceLibrary {
public:
    SilenceLibrary()
    {
        const GLogFunc ignore = [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {};
        for (auto& [domain, handler] : m_handlers)
            handler = g_log_set_handler(domain, G_LOG_LEVEL_MASK, ignore, nullptr);
    }
    SilenceLibrary(const SilenceLibrary&) = delete;
    SilenceLibrary& operator=(const SilenceLibrary&) = delete;
    ~SilenceLibrary()
    {
        for (const auto& [domain, handler] : m_handlers)
            g_log_remove_handler(domain, handler);
    }

private:
    std::pair<const char*, guint> m_handlers[3] = {{"", 0}, {"libgsf", 0}, {"libgsf:msole", 0}};
};

// The library reads the directory by recursion, so one that is long enough would overflow the stack.
class DirectoryCheck {
public:
    explicit DirectoryCheck(std::string_view file) : m_file(file), m_shift(LongAt(kSectorShiftField) & 0xFFFF)
    {
        if (m_shift != 9 && m_shift != 12)
            throw WorkbookError("The file is not a workbook.");
    }

    void Run() const
    {
        std::size_t size = 0;
        for (std::size_t sector = LongAt(kDirectoryField); sector != kEndOfChain;
             sector = Following(sector)) {
            size += SectorSize();
            if (size > kMaxEntries * kEntrySize)
                throw WorkbookError::Damaged();
        }
    }

private:
    static constexpr std::size_t kSectorShiftField = 30;
    static constexpr std::size_t kDirectoryField = 48;
    static constexpr std::size_t kMoreTablesField = 68;
    static constexpr std::size_t kTablesField = 76;
    static constexpr std::size_t kTablesInHeader = 109;
    static constexpr std::size_t kEndOfChain = 0xFFFFFFFE;
    static constexpr std::size_t kEntrySize = 128;
    static constexpr std::size_t kMaxEntries = 4096;

    std::size_t SectorSize() const { return std::size_t{1} << m_shift; }
    std::size_t Link(std::size_t sector, std::size_t index) const
    {
        return LongAt((sector + 1) * SectorSize() + 4 * index);
    }

    std::size_t LongAt(std::size_t offset) const
    {
        if (offset + 4 > m_file.size())
            throw WorkbookError::Damaged();
        return GSF_LE_GET_GUINT32(m_file.data() + offset);
    }

    // The tables of links are listed in the header, and then in sectors whose last link names the next.
    std::size_t Following(std::size_t sector) const
    {
        if (sector > m_file.size() / SectorSize())
            throw WorkbookError::Damaged();
        const std::size_t links = SectorSize() / 4;
        std::size_t table = sector / links;
        if (table < kTablesInHeader)
            return Link(LongAt(kTablesField + 4 * table), sector % links);

        std::size_t list = LongAt(kMoreTablesField);
        for (table -= kTablesInHeader; table >= links - 1; table -= links - 1)
            list = Link(list, links - 1);
        return Link(Link(list, table), sector % links);
    }

    std::string_view m_file;
    std::size_t m_shift;
};

// `unread` is what the file can still hold: streams that overlap must not multiply its size.
std::string ReadStream(GsfInput* stream, std::size_t& unread)
{
    const auto size = static_cast<std::size_t>(gsf_input_size(stream));
    if (size > unread)
        throw WorkbookError::Damaged();
    unread -= size;

    std::string bytes(size, '\0');
    if (size > 0 && !gsf_input_read(stream, size, reinterpret_cast<guint8*>(bytes.data())))
        throw WorkbookError::Damaged();
    return bytes;
}

Storage ReadStorage(GsfInfile* folder, const char* folderName, int nesting, std::size_t& unread)
{
    if (nesting > kMaxNesting)
        throw WorkbookError::Damaged();

    Storage storage;
    storage.name = folderName;
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(folder), storage.classId.data());

    std::set<std::string_view> names;
    for (int i = 0, count = gsf_infile_num_children(folder); i < count; ++i) {
        const char* name = gsf_infile_name_by_index(folder, i);
        const Owned<GsfInput> child(gsf_infile_child_by_index(folder, i));
        if (!name || !child || !names.insert(name).second)
            throw WorkbookError::Damaged();

        if (gsf_infile_num_children(GSF_INFILE(child.get())) >= 0)
            storage.storages.push_back(ReadStorage(GSF_INFILE(child.get()), name, nesting + 1, unread));
        else
            storage.streams[name] = ReadStream(child.get(), unread);
    }
    return storage;
}

bool WriteStorage(GsfOutput* output, const Storage& storage)
{
    GsfOutfile* folder = GSF_OUTFILE(output);
    bool written = gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(folder), storage.classId.data());

    for (const auto& [name, bytes] : storage.streams) {
        const Owned<GsfOutput> stream(gsf_outfile_new_child(folder, name.c_str(), false));
        written =
            written && stream &&
            gsf_output_write(stream.get(), bytes.size(), reinterpret_cast<const guint8*>(bytes.data())) &&
            gsf_output_close(stream.get());
    }
    for (const Storage& inner : storage.storages) {
        const Owned<GsfOutput> child(gsf_outfile_new_child(folder, inner.name.c_str(), true));
        written = written && child && WriteStorage(child.get(), inner);
    }
    return gsf_output_close(output) && written;
}

} // namespace

Storage ReadCompoundFile(std::string_view bytes)
{
    DirectoryCheck(bytes).Run();
    const SilenceLibrary silence;
    const Owned<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), std::ssize(bytes), false));
    const Owned<GsfInfile> root(input ? gsf_infile_msole_new(input.get(), nullptr) : nullptr);
    if (!root)
        throw WorkbookError("The file is not a workbook.");

    std::size_t unread = bytes.size();
    return ReadStorage(root.get(), "", 0, unread);
}

std::string WriteCompoundFile(const Storage& root)
{
    const Owned<GsfOutput> memory(gsf_output_memory_new());
    const Owned<GsfOutfile> file(gsf_outfile_msole_new(memory.get()));
    if (!WriteStorage(GSF_OUTPUT(file.get()), root))
        throw WorkbookError("The workbook cannot be put into a file.");

    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(gsf_output_size(memory.get()))};
}
