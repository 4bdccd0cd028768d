"""A second sheet command: what it keeps of the first sheet, and how U takes it back."""

import re
import shutil

from scenario import BUILD
from sheets import (A3, A4, OK, PARAM_COLUMN, TITLE_BLOCK, SheetScenario, fill_in, members, paper_set, record, references,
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

    def test_a_second_title_block_leaves_the_old_sheet_as_it_was(self):
        first = self.draw(paper_set())
        first.modelspace().add_blockref("VL_BTL_BLK", (1000, 0))
        fill_in(first, "VL_BTL_BLK", {"图样名称": "输出轴"})
        kept = self.draw(paper_set(A4, "!choose 1014 2"), first)
        self.assertShown("insert VL_BTL_BLK fail", "VL_BTL_BLK 在图纸之外还有引用")
        self.assertEqual(contents(kept), contents(first))
        self.assertEqual([record(kept, name) for name in ("PAPERSET", "TZCONFIG")],
                         [record(first, name) for name in ("PAPERSET", "TZCONFIG")])

    def test_a_missing_template_leaves_the_old_sheet_and_the_settings_as_they_were(self):
        first = self.draw(paper_set(A3))
        fill_in(first, "VL_BTL_BLK", {"图样名称": "输出轴"})
        stored = self.read_suite_file("PaperConfig.txt")
        template = self.suite / "btl/GB标题栏.dwg"
        template.rename(self.suite / "btl/厂标题栏.dwg")
        for gestures in (["!choose 1014 2"], [PARAM_COLUMN, "!choose 1027 齿轮参数表"]):
            with self.subTest(gestures):
                kept = self.draw(paper_set(*gestures), first)
                self.assertShown("insert VL_BTL_BLK fail", "没有选中 btl 文件夹中的模板，图纸没有改动。")
                self.assertEqual(contents(kept), contents(first))
                self.assertEqual(record(kept, "PAPERSET"), record(first, "PAPERSET"))
                self.assertEqual(self.read_suite_file("PaperConfig.txt"), stored)

        # Once the template is back, the sheet is built as before, with what was typed into it.
        (self.suite / "btl/厂标题栏.dwg").rename(template)
        again = self.draw(paper_set("!choose 1014 2"), kept)
        self.assertEqual(values(again)["图样名称"], "输出轴")
        self.assertEqual(len(again.modelspace()), len(members(again)))
        self.assertEqual(references(again)["VL_BTL_BLK"].dxf.xscale, 2)

    def test_a_stored_frame_that_its_folder_lacks_leaves_the_old_sheet(self):
        first = self.draw(["dztf", "!choose 1044 A4_竖置", "!click 1", "0,0"])
        (self.suite / "TuKuang/A4_竖置.dwg").unlink()
        kept = self.draw(["dztf", "!choose 1039 2", "!click 1"], first)
        self.assertShown("insert VL_TUKUANG_BLK fail", "TuKuang 文件夹")
        self.assertEqual(contents(kept), contents(first))
        self.assertEqual(record(kept, "TZCONFIG"), record(first, "TZCONFIG"))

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
        # The rows keep the block defined, and the sheet's anchor is made from that definition.
        self.assertEqual(len(same.modelspace().query("INSERT[name=='VL_MXB_BLK']")), 3)
        self.assertIn("VL_MXB_BLK", references(same))

        other = self.draw(paper_set("!choose 1025 P2"), first)
        self.assertEqual(re.findall(r"\[\w+]", self.output), ["[MX]", "[jx_szbt]"])
        self.assertEqual(len(other.modelspace()), len(members(other)))
        self.assertEqual([name for name in references(other) if name.startswith("VL_MXB")], ["VL_MXB_BLK"])

    def test_what_the_sheets_own_anchor_links_to_comes_with_the_sheet(self):
        first = self.draw(paper_set(A3))
        first.appids.add("_VELDA_MXL_")
        row = first.modelspace().add_line((210, 63), (390, 63))
        references(first)["VL_MXB_BLK"].set_xdata("_VELDA_MXL_", [(1070, 2), (1000, row.dxf.handle)])

        twice = self.draw(paper_set("!choose 1014 2"), first)
        anchor = references(twice)["VL_MXB_BLK"]
        self.assertNear((*anchor.dxf.insert.vec2, anchor.dxf.xscale), (780, 112, 2))
        self.assertEqual(anchor.get_xdata("_VELDA_MXL_"), [(1070, 2), (1000, row.dxf.handle)])
        moved = twice.entitydb[row.dxf.handle]
        self.assertNear((*moved.dxf.start.vec2, *moved.dxf.end.vec2), (420, 126, 780, 126))

        back = self.draw(paper_set("!choose 1014 1"), twice)
        moved = back.entitydb[row.dxf.handle]
        self.assertNear((*moved.dxf.start.vec2, *moved.dxf.end.vec2), (210, 63, 390, 63))

    def test_the_line_between_the_materials_follows_their_values(self):
        def underlines(document):
            return [line for line in document.modelspace().query("LINE") if line.dxf.color == 7]

        first = self.draw(paper_set())
        fill_in(first, "VL_BTL_BLK", {"材料1": "Q235", "材料2": "GB/T 700"})
        both = self.draw(["SETVAR", "CLAYER", "3中心线层", *paper_set(), *paper_set()], first)
        (line,) = underlines(both)
        self.assertEqual(line.dxf.layer, "2细线层")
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

    def test_a_template_that_cannot_be_read_leaves_the_old_sheet_and_the_settings_as_they_were(self):
        first = self.draw(paper_set(A3, PARAM_COLUMN))
        fill_in(first, "VL_BTL_BLK", {"图样名称": "输出轴"})
        first.blocks.new("VELDA_DJBZ_5").add_line((0, 0), (5, 5))
        first.modelspace().add_blockref("VELDA_DJBZ_5", (300, 100))
        stored = self.read_suite_file("PaperConfig.txt")
        title_block = (self.suite / "btl/GB标题栏.dwg").read_bytes()
        standard = paper_set("!choose 1014 2")
        # Refused before the frame is placed.
        custom = ["dztf", "!choose 1044 A4_竖置", "!choose 1039 2", OK]
        for command, file, damage in ((standard, "btl/GB标题栏.dwg", b"not a drawing\n"),
                                      (standard, "btl/GB标题栏.dwg", title_block[:2000]),
                                      (standard, "csl/齿轮参数表.dwg", b"AC1018\0\1\2\3" * 40),
                                      (custom, "btl/GB标题栏.dwg", title_block[:2000]),
                                      (custom, "TuKuang/A4_竖置.dwg", b"0\nSECTION\n")):
            with self.subTest(command[0], file=file, length=len(damage)):
                template = self.suite / file
                original = template.read_bytes()
                template.write_bytes(damage)
                kept = self.draw(command, first)
                template.write_bytes(original)
                self.assertShown(f"模板 {file.replace('/', chr(92))} 不能读入，图纸没有改动。")
                self.assertNotIn("图纸未能建成", self.output)
                self.assertEqual(contents(kept), contents(first))
                self.assertEqual([block.name for block in kept.blocks], [block.name for block in first.blocks])
                self.assertEqual([record(kept, name) for name in ("PAPERSET", "TZCONFIG")],
                                 [record(first, name) for name in ("PAPERSET", "TZCONFIG")])
                self.assertEqual(self.read_suite_file("PaperConfig.txt"), stored)
