"""A short way to write down a block of the library. Sizes are real millimetres, and the origin is the base point."""

from math import cos, radians, sin

from ezdxf import bbox

from sketch import Sketch

# Outlines take the colour of the reference's layer.
OUTLINE, YELLOW, GREEN, CYAN = 256, 2, 3, 4
INVISIBLE_AND_PRESET = 9
QUARTER_BULGE = 0.41421356


def polar(radius, degrees, centre=(0, 0)):
    return centre[0] + radius * cos(radians(degrees)), centre[1] + radius * sin(radians(degrees))


class Block(Sketch):
    """A library drawing, which gets its size attributes at the end. What is drawn takes the current `color`."""

    def __init__(self, folder, name):
        super().__init__(f"Tuku/{folder}/{name}.dwg")
        self.color = OUTLINE

    def __exit__(self, error, *_):
        for tag, size in zip(("XSIZE", "YSIZE", "ZSIZE"), bbox.extents(self.space).size):
            attributes = {"prompt": tag, "height": 0.5, "flags": INVISIBLE_AND_PRESET}
            self.space.add_attdef(tag, (0, 0), f"{round(size):.4f}", dxfattribs=attributes)
        super().__exit__(error)

    def on(self, layer, **attributes):
        return super().on(layer, color=self.color, **attributes)

    def outline(self, *points):
        self.polyline(points, close=True)

    def path(self, *points):
        self.polyline(points)

    def rounded(self, x, y, width, height, radius):
        right, top, bulge = x + width, y + height, QUARTER_BULGE
        self.outline((x + radius, y), (right - radius, y, bulge), (right, y + radius), (right, top - radius, bulge),
                     (right - radius, top), (x + radius, top, bulge), (x, top - radius), (x, y + radius, bulge))

    def frame(self, x, y, width, height, border):
        """Two rectangles, one inside the other."""
        self.rectangle(x, y, width, height)
        self.rectangle(x + border, y + border, width - 2 * border, height - 2 * border)

    def oval(self, centre, width, height):
        major = (width / 2, 0) if width >= height else (0, height / 2)
        self.space.add_ellipse(centre, major, min(width, height) / max(width, height), dxfattribs={"color": self.color})

    def cloud(self, centre, radius, lobes, bulge=0.6):
        """A ring of small arcs, like the crown of a tree."""
        self.outline(*[(*polar(radius, 360 * lobe / lobes, centre), bulge) for lobe in range(lobes)])

    def cross(self, x, y, width, height):
        self.line((x, y), (x + width, y + height))
        self.line((x, y + height), (x + width, y))

    def rungs(self, x0, x1, heights):
        for y in heights:
            self.line((x0, y), (x1, y))

    def bars(self, places, y0, y1):
        for x in places:
            self.line((x, y0), (x, y1))

    def filled(self, *corners):
        """A solid triangle, or a quadrangle whose corners are given in a zigzag."""
        self.space.add_solid(corners, dxfattribs={"color": self.color})

    def cut(self, spacing, *points):
        """The outline of a cut part, with its section lines."""
        self.outline(*points)
        self.section_lines(spacing, *points)

    def section_lines(self, spacing, *points):
        hatch = self.space.add_hatch()
        hatch.set_pattern_fill("SECTION", YELLOW, pattern_type=2, definition=[[45, (0, 0), polar(spacing, 135), []]])
        hatch.paths.add_polyline_path(points)

    def cut_rectangle(self, spacing, x, y, width, height):
        self.cut(spacing, (x, y), (x + width, y), (x + width, y + height), (x, y + height))
