// Reads the pictures that serve as previews.
#pragma once

#include "platform/system/text.h"

#include <QImage>

// JPG, BMP, GIF, PNG, WMF or EMF, whichever the file holds. Null when it is missing or damaged.
QImage LoadPicture(const CString& path);
