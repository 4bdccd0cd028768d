"""The library's blocks for machine parts. Unlike a building's, their outlines are drawn thick."""

from math import atan2, hypot, pi, sqrt, tan

from library import Block

FOLDER = "机械常用图形"
RED = 1
THICK = 50  # hundredths of a millimetre


def thick_outline(block, *points):
    block.polyline(points, close=True).dxf.lineweight = THICK


def centre_line(block, start, end):
    """Two long dashes and a dot, whatever the drawing's linetype scale."""
    (x, y), dx, dy = start, end[0] - start[0], end[1] - start[1]
    gap = 2.5 / hypot(dx, dy)
    for begin, finish in [(0, 0.5 - 2 * gap), (0.5 - gap, 0.5 + gap), (0.5 + 2 * gap, 1)]:
        block.line((x + dx * begin, y + dy * begin), (x + dx * finish, y + dy * finish)).dxf.color = RED


with Block(FOLDER, "平键槽") as b:
    thick_outline(b, (-20, -5), (20, -5, 1), (20, 5), (-20, 5, 1))

with Block(FOLDER, "键槽断面") as b:
    radius, half_width, floor = 35, 10, 27.5
    mouth = sqrt(radius**2 - half_width**2)
    bulge = tan((pi - atan2(half_width, mouth)) / 2)
    section = [(mouth, half_width, bulge), (mouth, -half_width, 0), (floor, -half_width, 0), (floor, half_width, 0)]
    b.section_lines(5, *section)
    thick_outline(b, *section)
    centre_line(b, (-41, 0), (41, 0))
    centre_line(b, (0, -41), (0, 41))
