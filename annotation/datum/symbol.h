// A datum symbol in the making: loose pieces at the origin, which follow a drag and then become the symbol.
#pragma once

#include "annotation/datum/attachment.h"
#include "annotation/datum/settings.h"
#include "hostlib/owners.h"

// The standard layers and styles that a symbol is drawn with.
struct DatumStandards {
    // Asks the base module, which makes the layers that are missing.
    DatumStandards();

    CString TextLayerName;
    CString SymbolLayerName;
    CString DimLayerName;
    CString OutlineLayerName;
    CString GbDimStyleName = "VL_GBDIM";
    CString textStyle;
};

class CDatumSymbol {
public:
    // Draws the pieces at the drawing scale, pointing along +X from the origin.
    CDatumSymbol(const DatumStandards& standards, const DatumSymbolParams& params);
    // Erases the pieces of a symbol that was never placed.
    ~CDatumSymbol();

    // The text height as the dialog gave it, and as it is drawn at the drawing scale.
    double Height() const { return LeadingReal(m_params.looks.heightText); }
    double DrawnHeight() const { return m_size; }
    // The pieces that the transform moves and turns.
    const SelectionSet& DragSet() const { return m_dragged; }

    // Brings the pieces that stay horizontal to where they belong under that transform.
    void Follow(const sds_matrix& transform);
    // Puts the symbol there: its head as a block, and all of it with its record in a group. An extension line
    // joins the group without a record.
    void Place(const sds_matrix& transform, const std::optional<Segment>& extension = {});

private:
    void BuildDatumSymbol();
    void BuildStem(double length);
    void BuildLeader(double length);
    void BuildLetterAndExtraText();
    void BuildTarget(double radius);

    sds_name MakeLine(const sds_point& from, const sds_point& to, const CString& layer, const Pen& pen) const;
    sds_name MakeCircle(double radius) const;
    sds_name MakeText(const CString& text, const sds_point& centre) const;
    sds_name InsertHead(const sds_point& base) const;

    DatumStandards m_standards;
    DatumSymbolParams m_params;
    double m_scale = 1.0;
    double m_size = 0; // the text height in the drawing; a negative one turns the symbol round
    sds_point m_headCentre;

    SelectionSet m_dragged;
    SelectionSet m_upright; // only moved, never turned
    sds_point m_uprightAnchor;
    SelectionSet m_head;  // goes into the block
    SelectionSet m_loose; // stays outside it
    sds_name m_letter;
    bool m_isPlaced = false;
};
