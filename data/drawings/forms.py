"""Ruled forms, such as a title block, whose cells hold labels and attributes."""

from ezdxf.enums import TextEntityAlignment
from ezdxf.lldxf.const import LINEWEIGHT_BYBLOCK

from sketch import PLAIN, THICK, THIN, Sketch

# What a value keeps clear of its cell's lines.
PADDING = 1


class SheetPart(Sketch):
    """Its thick lines take their weight from the reference, which a sheet gives the weight of its frame."""

    def on(self, layer, **attributes):
        if layer in (PLAIN, THICK):
            attributes["lineweight"] = LINEWEIGHT_BYBLOCK
        return super().on(layer, **attributes)


class Form(SheetPart):
    """A cell is (x, y, width, height). The form's origin is the corner by which the sheet holds it."""

    def rows(self, x, width, heights, layer=THIN):
        for y in heights:
            self.line((x, y), (x + width, y), layer)

    def columns(self, y, height, places, layer=PLAIN):
        for x in places:
            self.line((x, y), (x, y + height), layer)

    def label(self, text, cell, size=3.5):
        x, y, width, height = cell
        self.text(text, (x + width / 2, y + height / 2), size)

    def field(self, tag, cell, size=3.5, align="CENTER", decimals=None, role=None, turned=False):
        """An attribute that spans its cell. With `decimals` it is a number; a `role` is filled in by the suite."""
        x, y, width, height = cell
        base = y + (height + size) / 2 if turned else y + (height - size) / 2
        ends = [(x + PADDING, base), (x + width - PADDING, base)]
        attributes = self.lettering(size, prompt=tag, rotation=180 if turned else 0)
        definition = self.space.add_attdef(tag, dxfattribs=attributes)
        definition.set_placement(*(reversed(ends) if turned else ends), align=TextEntityAlignment.FIT)

        self.tag(definition, "VL_ALIGN", {1: align})
        self.tag(definition, "VL_VTYPE", {1: "String"} if decimals is None else {1: "Number", 2: str(decimals)})
        if role:
            self.tag(definition, "VL_CODE", {1: role})


def cells(x, y, widths, height):
    """The cells of one row, from left to right."""
    row = []
    for width in widths:
        row.append((x, y, width, height))
        x += width
    return row


def dividers(row):
    """Where the lines between the cells of a row stand."""
    return [x for x, *_ in row[1:]]
