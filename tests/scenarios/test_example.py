"""examples/shaft.scr: a draftsman's day through the whole suite."""

import difflib
import re

from ezdxf import bbox

from chamfers import Annotation
from drawn_table import TableScenario, rows_of
from scenario import ROOT, draw_scale
from sheets import members, values

DAY = (ROOT / "examples/shaft.scr").read_text(encoding="utf-8").splitlines()


class Shaft(TableScenario):
    def test_the_day_gives_the_drawing_and_the_workbook_whatever_an_earlier_day_left(self):
        for _ in range(2):
            self.play(DAY)
            drawing = self.read("shaft.dxf")
            self.check_part(drawing.modelspace())
            self.check_sheet(drawing)
            self.check_symbols(drawing.modelspace())
            rows = rows_of(self.workbook("shaft.xls").sheet_by_name("mxb"))
            self.assertEqual([row[:3] for row in rows[1:]], [
                ["序号", "图号", "名称"], [1.0, "GB/T 1096", "键 20×12×100"], [2.0, "GB/T 276", "滚动轴承 6216"],
                [3.0, "JS-02-08", "齿轮"]])

    def check_part(self, space):
        (outline,) = space.query('LWPOLYLINE[layer=="1轮廓实线层"]')
        (axis,) = space.query('LINE[layer=="3中心线层"]')
        keyway, section = space.query('INSERT[layer=="1轮廓实线层" & name ? ".*键槽.*"]')
        for entity, centre, size in [(outline, (390, 390), (600, 110)), (axis, (390, 390), (620, 0)),
                                     (keyway, (160, 390), (100, 20)), (section, (160, 210), (82, 82))]:
            box = bbox.extents([entity])
            self.assertNear((*box.center.vec2, *box.size.vec2), (*centre, *size), 0.1)

    def check_sheet(self, drawing):
        self.assertEqual(float(draw_scale(drawing)), 2)
        self.assertNear(bbox.extents(members(drawing, "LINE")).size, (840, 594))
        title = values(drawing)
        self.assertRegex(title.pop("日期"), r"^\d{4}")
        self.assertEqual(title, {
            "图样名称": "传动轴", "图样代号": "JS-02-07", "单位名称": "青衡机械厂", "图幅": "A3", "比例": "1:2",
            "材料1": "120 GB/T 702", "材料2": "45 GB/T 699", "重量": "30.10", "阶段标记1": "S",
            "共几张": "1", "第几张": "1", "设计": "林青", "校对": "何衡"})

    def check_symbols(self, space):
        """They were placed at 1:1, and one datum was edited after the change of scale."""
        chamfers = [Annotation(insert) for insert in space.query('INSERT[name ? "VELDA_DJBZ_.*"]')]
        self.assertEqual([(chamfer.words, chamfer.texts[0].dxf.height) for chamfer in chamfers], [(["C4"], 7)] * 2)
        letters = [piece.dxf for insert in space.query('INSERT[name ? "VL_PELMAR_.*"]')
                   for piece in insert.virtual_entities() if piece.dxftype() == "TEXT" and piece.dxf.text]
        self.assertEqual([letter.text for letter in letters], ["A", "B"])
        for letter, x in zip(letters, (290, 630)):
            self.assertNear((*letter.align_point.vec2, letter.height), (x, 451, 7), 1e-4)

    def test_taking_every_command_back_gives_the_drawing_that_the_day_began_with(self):
        commands = self.play(DAY).count("命令: ")
        self.play(["SAVEAS", "morning.dxf", *DAY, *["U"] * commands, "SAVEAS", "evening.dxf"])
        changes = difflib.unified_diff(self.content("morning.dxf"), self.content("evening.dxf"), lineterm="")
        self.assertEqual("\n".join(changes), "")

    def content(self, name):
        """The file, but for the next free handle."""
        text = (self.folder / name).read_text(encoding="utf-8")
        return re.sub(r"\$HANDSEED\n[^$]*", "", text).splitlines()
