// Turns Windows metafiles into SVG.
#pragma once

#include <string>

// Empty when the bytes are no sound WMF or EMF.
std::string MetafileToSvg(const std::string& bytes);
