"""A short way to write down the drawings that are installed with the suite."""

import sys
from pathlib import Path

import ezdxf

# The suite's standard layers, as LayerDef.dat has them: name, colour, linetype.
THICK = ("1轮廓实线层", 7, "CONTINUOUS")
THIN = ("2细线层", 4, "CONTINUOUS")
TEXT = ("6文字层", 3, "CONTINUOUS")
FRAME = ("图框层", 7, "CONTINUOUS")
# In a block, what lies on layer 0 takes the layer of the reference.
PLAIN = ("0", 7, "CONTINUOUS")

TEXT_STYLE = "VL_TEXTSTYLE"
WIDTH_FACTOR = 0.707
BYBLOCK = 0


def installed(name):
    """The path of a file in the suite folder, which the build names as the first argument."""
    path = Path(sys.argv[1]) / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


class Sketch:
    """One drawing, which is saved in the suite folder at the end of its `with` block."""

    def __init__(self, name):
        self.name = name
        self.document = ezdxf.new("R2007")
        self.space = self.document.modelspace()

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        if error is None:
            self.document.saveas(installed(self.name))

    def on(self, layer, **attributes):
        """The attributes of an entity on one of the layers above."""
        name, color, linetype = layer
        if name not in self.document.layers:
            self.document.layers.add(name, color=color, linetype=linetype)
        return {"layer": name, **attributes}

    def lettering(self, height, layer=TEXT, **attributes):
        """The attributes of a text in the suite's text style."""
        if TEXT_STYLE not in self.document.styles:
            self.document.styles.new(TEXT_STYLE, dxfattribs={"font": "仿宋_GB2312.ttf", "width": WIDTH_FACTOR})
        return self.on(layer, style=TEXT_STYLE, height=height, width=WIDTH_FACTOR, **attributes)

    def line(self, start, end, layer=PLAIN):
        return self.space.add_line(start, end, dxfattribs=self.on(layer))

    def polyline(self, points, layer=PLAIN, close=False):
        """A point is (x, y) or (x, y, bulge)."""
        return self.space.add_lwpolyline(points, format="xyb", close=close, dxfattribs=self.on(layer))

    def rectangle(self, x, y, width, height, layer=PLAIN):
        return self.polyline([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], layer, close=True)

    def circle(self, centre, radius, layer=PLAIN):
        return self.space.add_circle(centre, radius, dxfattribs=self.on(layer))

    def arc(self, centre, radius, start_degrees, end_degrees, layer=PLAIN):
        return self.space.add_arc(centre, radius, start_degrees, end_degrees, dxfattribs=self.on(layer))

    def text(self, text, point, height, align="MIDDLE_CENTER", **attributes):
        entity = self.space.add_text(text, dxfattribs=self.lettering(height, **attributes))
        return entity.set_placement(point, align=ezdxf.enums.TextEntityAlignment[align])

    def tag(self, entity, application, values):
        """Gives the entity tagged extended data: `values` maps a tag to its text."""
        if application not in self.document.appids:
            self.document.appids.add(application)
        entity.set_xdata(application, [group for tag, text in values.items() for group in ((1070, tag), (1000, text))])
