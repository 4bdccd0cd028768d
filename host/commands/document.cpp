#include "host/commands/document.h"

#include "host/display/spatial_index.h"
#include "platform/system/paths.h"

namespace host {

Document::Document(std::unique_ptr<Database> drawing, const std::string& path) : m_drawing(std::move(drawing))
{
    SetPath(path);
}

Document::~Document() = default;

SpatialIndex& Document::Index()
{
    if (!m_index)
        m_index = std::make_unique<SpatialIndex>(*m_drawing);
    return *m_index;
}

void Document::SetPath(const std::string& path)
{
    m_path = path;
    m_drawing->SetVariable("DWGTITLED", path.empty() ? 0 : 1);
    if (!path.empty()) {
        m_drawing->SetVariable("DWGNAME", FileNameOf(path));
        m_drawing->SetVariable("DWGPREFIX", FolderOf(path) + "\\");
    }
}

void Document::StartAfresh()
{
    m_drawing->ForgetHistory();
    m_drawing->MarkSaved();
    lastErased.clear();
}

} // namespace host
