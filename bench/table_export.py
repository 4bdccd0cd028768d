"""Exporting 200 x 10 cells, half of them MTEXT, out of a large drawing, against opening and saving that drawing."""

import ezdxf
import xlrd

from report import WORK, finish, large_drawing, play, report

ROWS, COLUMNS = 200, 10
WIDTH, HEIGHT = 40, 8
# Beside the drawing's other entities, none of which the selection may take in.
LEFT = 10200


def drawing_with_table():
    path = WORK / "large-table.dxf"
    if not path.exists():
        document = ezdxf.readfile(large_drawing())
        space = document.modelspace()
        for column in range(COLUMNS + 1):
            space.add_line((LEFT + column * WIDTH, 0), (LEFT + column * WIDTH, ROWS * HEIGHT))
        for row in range(ROWS + 1):
            space.add_line((LEFT, row * HEIGHT), (LEFT + COLUMNS * WIDTH, row * HEIGHT))
        for row in range(ROWS):
            for column in range(COLUMNS):
                text, x, y = f"零件{row}-{column}", LEFT + column * WIDTH + 2, row * HEIGHT
                if column % 2:
                    space.add_mtext(text, dxfattribs={"insert": (x, y + 6), "char_height": 3.5})
                else:
                    space.add_text(text, dxfattribs={"insert": (x, y + 2), "height": 3.5})
        document.saveas(path)
    return path


def seconds(lines, drawing=None):
    return play(lines, drawing, repeat=3).seconds


drawing, workbook = drawing_with_table(), WORK / "table.xls"
window = ["W", f"{LEFT - 1},-1", f"{LEFT + COLUMNS * WIDTH + 1},{ROWS * HEIGHT + 1}", ""]

open_and_save = seconds(["SAVEAS", "saved.dxf"], drawing) - seconds([])
export = seconds(["OT", *window, "N", f"!file {workbook}"], drawing) - seconds([], drawing)

sheet = xlrd.open_workbook(workbook).sheet_by_index(0)
assert [sheet.row_values(2 + row) for row in range(ROWS)] == [
    [f"零件{row}-{column}" for column in range(COLUMNS)] for row in range(ROWS)]

report("open and save 100,000 entities", open_and_save)
report("export 200 x 10 cells, half of them MTEXT", export, open_and_save)
finish()
