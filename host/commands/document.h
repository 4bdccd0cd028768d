// An open drawing with all that the session keeps for it.
#pragma once

#include "host/commands/view.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

class Drawing;
class SpatialIndex;

class Document {
public:
    // `path` is in suite form, and empty for an untitled drawing.
    Document(std::unique_ptr<Drawing> drawing, const std::string& path);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    Drawing& GetDrawing() const { return *m_drawing; }
    // Made when first needed; it follows the drawing's changes.
    SpatialIndex& Index();

    const std::string& Path() const { return m_path; }
    // Also sets DWGNAME, DWGPREFIX and DWGTITLED.
    void SetPath(const std::string& path);

    View view;
    // What OOPS brings back.
    std::vector<sds_name> lastErased;

private:
    std::unique_ptr<Drawing> m_drawing;
    std::unique_ptr<SpatialIndex> m_index;
    std::string m_path;
};

} // namespace host
