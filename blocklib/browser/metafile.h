// Draws WMF and EMF pictures.
#pragma once

#include <QImage>

#include <string>

// On white, because a metafile has no ground of its own and its black lines would vanish in a dark cell.
// Null when the bytes are no sound metafile.
QImage RenderMetafile(std::string bytes);
