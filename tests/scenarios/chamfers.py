"""The drawing, the script pieces and the reader that the chamfer scenarios share."""

import ezdxf

from scenario import Scenario

# A shaft's end with two 45° chamfers, whose lines cross at (70, 0).
OUTLINE = [(0, 20), (50, 20), (54, 16), (54, -16), (50, -20), (0, -20)]
UPPER, LOWER, FLANK, FACE = "52,18", "52,-18", "25,20", "54,0"

LENGTH, ANGLE, REMARK, UNDER_TEXT, SYMBOL, SECOND_SYMBOL, ANGLE_LABEL = 1000, 1001, 1003, 1004, 1005, 1008, 1010
OK = "!click 1"


def shaft():
    document = ezdxf.new("R2007")
    for start, end in zip(OUTLINE, OUTLINE[1:]):
        document.modelspace().add_line(start, end)
    return document


def add_polyline(layout, kind, points, close=False, extrusion=(0, 0, 1), elevation=0):
    """An outline as an LWPOLYLINE, or as the POLYLINE with VERTEXes that older drawings have."""
    if kind == "LWPOLYLINE":
        return layout.add_lwpolyline(points, close=close, dxfattribs={"extrusion": extrusion, "elevation": elevation})
    return layout.add_polyline2d(points, close=close,
                                 dxfattribs={"extrusion": extrusion, "elevation": (0, 0, elevation)})


def djbz(at, chamfer=UPPER, base="", opposite="", dialog=(), drag=()):
    return ["djbz", chamfer, base, opposite, *dialog, OK, *drag, at]


def ends(line):
    return tuple(round(value, 5) for point in (line.dxf.start, line.dxf.end) for value in point.vec2)


class Annotation:
    """A label as the draftsman sees it: its pieces in world coordinates."""

    def __init__(self, insert):
        self.insert = insert
        pieces = list(insert.virtual_entities())
        self.texts = [piece for piece in pieces if piece.dxftype() == "TEXT"]
        self.words = [text.dxf.text for text in self.texts]
        (self.shelf,) = [piece for piece in pieces if piece.dxftype() == "LINE"]
        values = [value for _, value in insert.get_xdata("VL_DJBZ")]
        self.record = dict(zip(values[::2], values[1::2]))


class ChamferScenario(Scenario):
    def annotate(self, script, drawing=None):
        """Plays the script, on the shaft unless told otherwise, and returns the annotations."""
        self.document = self.draw(script, drawing or shaft())
        space = self.document.modelspace()
        self.leaders = [ends(line) for line in space.query('LINE[layer=="7标注层"]')]
        self.assertEqual(len(space.query("TEXT")), 0, "a temporary text was left behind")
        return [Annotation(insert) for insert in space.query('INSERT[name ? "VELDA_DJBZ_.*"]')]

    def printed(self):
        return [line for line in self.output.splitlines() if line[:4].isdigit() and line[4:5] == "="]
