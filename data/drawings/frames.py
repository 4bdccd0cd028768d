"""Ready-made frames after GB/T 14689, with the markers that say where dztf puts the title block and the columns."""

from forms import SheetPart
from sketch import THICK, THIN

BINDING, MARGIN = 25, 5


def frame(name, length, width, numbers, letters):
    """The frame's lower left corner is the origin. `numbers` and `letters` name the zones."""
    right, top = length - BINDING - MARGIN, width - 2 * MARGIN
    with SheetPart(f"TuKuang/{name}.dwg") as sheet:
        sheet.rectangle(-BINDING, -MARGIN, length, width, THIN)
        sheet.rectangle(0, 0, right, top)

        x, y = length / 2 - BINDING, width / 2 - MARGIN
        for centring_mark in [((x, -MARGIN), (x, 5)), ((x, top + MARGIN), (x, top - 5)),
                              ((-BINDING, y), (5, y)), ((right + MARGIN, y), (right - 5, y))]:
            sheet.line(*centring_mark, THICK)

        # The binding margin has no letters: the additional column stands there.
        step = length / len(numbers)
        for zone, number in enumerate(numbers):
            x = zone * step - BINDING
            for y in (-MARGIN, top):
                sheet.text(number, (x + step / 2, y + MARGIN / 2), MARGIN / 2)
                if zone:
                    sheet.line((x, y), (x, y + MARGIN), THIN)
        step = width / len(letters)
        for zone, letter in enumerate(letters):
            y = top + MARGIN - zone * step
            sheet.text(letter, (right + MARGIN / 2, y - step / 2), MARGIN / 2)
            if zone:
                sheet.line((right, y), (right + MARGIN, y), THIN)

        markers = {"INSERT": (right, 0), "LL": (0, 0), "LU": (0, top), "RU": (right, top),
                   "MAX": (right + MARGIN, top + MARGIN)}
        for marker, point in markers.items():
            sheet.text(f"!VLTITLE-{marker}", point, 2.5, align="LEFT")


frame("A3_横置", 420, 297, "12345678", "ABCDEF")
frame("A4_竖置", 210, 297, "1234", "ABCDEF")
