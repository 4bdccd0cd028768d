// Measures and places TEXT, ATTDEF, ATTRIB and MTEXT records, which need not be in the drawing.
#pragma once

#include "host/display/paragraphs.h"
#include "host/drawing/database.h"

namespace host {

// A line of text, and the transform from its lettering to the entity's object coordinate system.
struct TextPlacement {
    Lettering lettering;
    Matrix frame;
};

// How far a letter leans for each unit of its height.
double Slant(double oblique);

TextPlacement PlacementOf(const Database& drawing, const Record& text, std::string_view value);
// The box of a TEXT as if it stood unturned at the origin.
Rect TextBox(const Database& drawing, const Record& text);
// Recomputes group 10 of a justified text from its group 11. Other records stay as they are.
void PlaceText(const Database& drawing, Record& text);
// `cell` is a text that is fitted between its two points; any other changes nothing. A text that is too wide
// for it is squeezed between them, and one that would be stretched is centred at its own width.
void FitIntoCell(const Database& drawing, Record& text, const Record& cell);

std::vector<TextLine> LinesOf(const Database& drawing, const Record& mtext, bool isDimensionText = false);
// From the places of LinesOf to the coordinates of the MTEXT's block.
Matrix MTextFrame(const Record& mtext);
// One TEXT for each line that is not blank, without format codes, with the MTEXT's layer, colour and so on.
std::vector<Record> ExplodeMText(const Database& drawing, const Record& mtext);

} // namespace host
