"""What the tests of the table export share: drawing a table, exporting it and reading the workbook."""

import io

import ezdxf
import xlrd

from scenario import Scenario

CELL_WIDTH = 60
CELL_HEIGHT = 12
DONE = "导出完成。"
FAILED = "Export xls failed"


class MText(str):
    """A cell that is drawn as an MTEXT, which is narrow enough to wrap a few words."""


def table_drawing(rows, left=100, bottom=100):
    """A drawing of the table whose rows, top first, hold these texts."""
    document = ezdxf.new("R2007")
    space = document.modelspace()
    right, top = left + CELL_WIDTH * len(rows[0]), bottom + CELL_HEIGHT * len(rows)
    for x in range(left, right + 1, CELL_WIDTH):
        space.add_line((x, bottom), (x, top))
    for y in range(top, bottom - 1, -CELL_HEIGHT):
        space.add_line((left, y), (right, y))
    for row, texts in enumerate(rows):
        for column, text in enumerate(texts):
            corner = (left + CELL_WIDTH * column + 2, top - CELL_HEIGHT * row - 2)
            if isinstance(text, MText):
                space.add_mtext(text, dxfattribs={"insert": corner, "char_height": 2.5, "width": 20})
            elif text:
                space.add_text(text, dxfattribs={"insert": (corner[0], corner[1] - 4), "height": 2.5})
    return document


class TableScenario(Scenario):
    def export_lines(self, name, order=""):
        """The script that exports everything."""
        return ["OT", "ALL", "", order, f"!file {name}"]

    def export(self, drawing, name="out.xls", order=""):
        self.assertIn(DONE, self.play(self.export_lines(name, order), drawing))
        return self.workbook(name)

    def workbook(self, name):
        """A workbook, which xlrd must read without a complaint."""
        log = io.StringIO()
        book = xlrd.open_workbook(self.folder / name, formatting_info=True, logfile=log)
        self.assertEqual(log.getvalue(), "")
        return book

    def remove_template(self):
        (self.suite / "template.xlt").unlink()


def rows_of(sheet):
    return [sheet.row_values(row) for row in range(sheet.nrows)]
