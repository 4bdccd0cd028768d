// An open drawing with all that the session keeps for it.
#pragma once

#include "host/commands/view.h"
#include "host/drawing/database.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

class SpatialIndex;

class Document {
public:
    // `path` is in suite form, and empty for an untitled drawing.
    Document(std::unique_ptr<Database> drawing, const std::string& path);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document();

    Database& GetDrawing() const { return *m_drawing; }
    // Made when first needed; it follows the drawing's changes.
    SpatialIndex& Index();

    const std::string& Path() const { return m_path; }
    // Also sets DWGNAME, DWGPREFIX and DWGTITLED.
    void SetPath(const std::string& path);

    // What has been done so far, such as the modules' set-up, is neither a change nor something to undo.
    void StartAfresh();

    View view;
    // What OOPS brings back.
    std::vector<Handle> lastErased;
    // The undo brackets that the user has opened by typing UNDO BE.
    int openBrackets = 0;

private:
    std::unique_ptr<Database> m_drawing;
    std::unique_ptr<SpatialIndex> m_index;
    std::string m_path;
};

} // namespace host
