"""A second sheet command: what it keeps of the first sheet, and how U takes it back."""

import re
import shutil

from scenario import BUILD
from sheets import (A3, A4, PARAM_COLUMN, TITLE_BLOCK, SheetScenario, fill_in, members, paper_set, record, references,
                    set_record, values)


def contents(document):
    return [(entity.dxf.handle, entity.dxfattribs(drop={"owner"})) for entity in document.modelspace()]


class Rebuild(SheetScenario):
    def test_typed_values_win_over_defaults_and_automatic_fields_over_both(self):
        first = self.draw(["CIRCLE", "100,100", "5", *paper_set(PARAM_COLUMN)])
        fill_in(first, "VL_BTL_BLK", {"图样名称": "输出轴", "重量": "2.5kg", "日期": "1999-01-01", "比例": "9:9"})
        fill_in(first, "VL_DHL_BLK", {"图样代号": "JS-01"})
        fill_in(first, "VL_FJL_BLK", {"描图": "李"})
        fill_in(first, "VL_CSL_BLK", {"齿数": "79"})
        set_record(first, "VL_BTL_BLK", {"图样名称": "默认"})

        second = self.draw(paper_set(A3, "!choose 1014 2"), first)
        title = values(second)
        self.assertNotEqual(title.pop("日期"), "1999-01-01")
        self.assertEqual(title, {"图样名称": "输出轴", "重量": "2.50kg", "图幅": "A3", "比例": "1:2"})
        self.assertEqual([values(second, block) for block in ("VL_DHL_BLK", "VL_FJL_BLK", "VL_CSL_BLK")],
                         [{"图样代号": "JS-01"}, {"描图": "李"}, {"齿数": "79"}])
        self.assertEqual(second.groups.get("VL_PAPER_DIC").dxf.handle, first.groups.get("VL_PAPER_DIC").dxf.handle)
        self.assertEqual(len(members(second)), len(members(first)))
        self.assertEqual([entity.dxf.radius for entity in second.modelspace() if entity not in members(second)], [5])

        without_title_block = self.draw(paper_set(TITLE_BLOCK), second)
        self.assertEqual(values(without_title_block, "VL_DHL_BLK"), {"图样代号": "JS-01"})

    def test_a_new_sheet_takes_the_defaults_stored_in_the_drawing(self):
        start = self.draw([])
        set_record(start, "VL_BTL_BLK", {"单位名称": "一机厂", "图样代号": "JS-02"})
        set_record(start, "VL_FJL_BLK", {"底图总号": "7"})
        drawing = self.draw(paper_set(), start)
        self.assertEqual(values(drawing)["单位名称"], "一机厂")
        self.assertEqual(values(drawing, "VL_DHL_BLK"), {"图样代号": "JS-02"})
        self.assertEqual(values(drawing, "VL_FJL_BLK"), {"底图总号": "7"})

    def test_one_u_takes_a_sheet_command_back(self):
        first = self.draw(paper_set(A3))
        (self.folder / "result.dxf").rename(self.folder / "first.dxf")
        for command in (paper_set(A4, "!choose 1014 5"), ["dztf", "!choose 1039 2", "!click 1", "10,10"]):
            with self.subTest(command[0]):
                undone = self.draw([*command, "U"], "first.dxf")
                self.assertEqual(contents(undone), contents(first))
                self.assertEqual(values(undone), values(first))
                self.assertEqual(len(members(undone)), len(members(first)))
                for name in ("PAPERSET", "TZCONFIG"):
                    self.assertEqual(record(undone, name), record(first, name))
                self.assertEqual(undone.dimstyles.get("VL_GBDIM").dxf.dimscale, 1)
                self.assertEqual(undone.header["$LTSCALE"], 10)

    def test_a_second_title_block_stops_the_build_and_u_brings_the_old_sheet_back(self):
        first = self.draw(paper_set())
        first.modelspace().add_blockref("VL_BTL_BLK", (1000, 0))
        fill_in(first, "VL_BTL_BLK", {"图样名称": "输出轴"})
        undone = self.draw([*paper_set(A4), "U"], first)
        self.assertShown("insert VL_BTL_BLK fail", "用 U 可恢复")
        self.assertEqual((len(undone.modelspace()), values(undone)), (len(first.modelspace()), values(first)))

    def test_only_another_parts_list_template_clears_and_rebuilds_the_parts_list(self):
        shutil.copy(self.suite / "mxb/GB明细栏.dwg", self.suite / "mxb/P2.dwg")
        shutil.copy(BUILD / "tests/PartsList.dll", self.suite)
        self.write_suite_file("velda.sds", "Corvane.dll\nPartsList.dll\n")
        first = self.draw(paper_set())
        first.appids.add("_VELDA_MXL_")
        balloon = first.modelspace().add_circle((0, 0), 4)
        for y in (70, 77):
            row = first.modelspace().add_blockref("VL_MXB_BLK", (559, y))
            row.set_xdata("_VELDA_MXL_", [(1070, 2), (1000, " ".join(balloon.dxf.handle))])

        same = self.draw(paper_set(), first)
        self.assertEqual(re.findall(r"\[\w+]", self.output), ["[jx_szbt]"])
        self.assertEqual(len(same.modelspace().query("CIRCLE")), 1)
        self.assertEqual(len(same.modelspace().query("INSERT[name=='VL_MXB_BLK']")), 2)

        other = self.draw(paper_set("!choose 1025 P2"), first)
        self.assertEqual(re.findall(r"\[\w+]", self.output), ["[MX]", "[jx_szbt]"])
        self.assertEqual(len(other.modelspace()), len(members(other)))
        self.assertEqual([name for name in references(other) if name.startswith("VL_MXB")], ["VL_MXB_BLK"])

    def test_the_line_between_the_materials_follows_their_values(self):
        def underlines(document):
            return [line for line in document.modelspace().query("LINE") if line.dxf.color == 7]

        first = self.draw(paper_set())
        fill_in(first, "VL_BTL_BLK", {"材料1": "Q235", "材料2": "GB/T 700"})
        both = self.draw(paper_set() + paper_set(), first)
        (line,) = underlines(both)
        self.assertIn(line, members(both))
        self.assertEqual(list(both.groups.get("VELDA_BTL_UNDERLINE_GROUP")), [line])
        upper, lower = (references(both)["VL_BTL_BLK"].get_attrib(tag).dxf for tag in ("材料1", "材料2"))
        self.assertTrue(lower.insert.y + lower.height < line.dxf.start.y == line.dxf.end.y < upper.insert.y)
        reach = lower.align_point.x - lower.insert.x
        self.assertNear((line.dxf.start.x, line.dxf.end.x), (lower.insert.x, lower.align_point.x + reach), 1)

        fill_in(both, "VL_BTL_BLK", {"材料2": " "})
        self.assertEqual(underlines(self.draw(paper_set(), both)), [])
        self.set_option("AddLineUnderMat", "2")
        self.assertEqual(underlines(self.draw(paper_set(), first)), [])
