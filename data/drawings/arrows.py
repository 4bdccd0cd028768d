"""The ends of leaders. Like every arrow block, each is one unit long with its tip at the origin."""

from sketch import BYBLOCK, Sketch

with Sketch("_DOT.DWG") as dot:
    # Two half circles as wide as their diameter fill a disc.
    disc = dot.polyline([(-0.25, 0, 1), (0.25, 0, 1)], close=True)
    disc.dxf.const_width = 0.5
    disc.dxf.color = BYBLOCK
    dot.line((-0.5, 0), (-1, 0)).dxf.color = BYBLOCK

with Sketch("LDRBLK/VL_ARROW.dwg") as arrow:
    arrow.space.add_solid([(0, 0), (-1, 1 / 8), (-1, -1 / 8)], dxfattribs={"color": BYBLOCK})
