"""dztf: a sheet around a frame template."""

import shutil

import ezdxf

from sheets import (A4, CANCEL, OK, SheetScenario, fill_in, members, paper_set, record, references, set_record,
                    values)

MARKERS = {"!VLTITLE-INSERT": (400, 5), "!vltitle-ll": (10, 5), "!VLTITLE-LU": (0, 0), "!VLTITLE-RU": (400, 287),
           "!VLTITLE-MAX": (0, 0)}


def dztf(*gestures, place):
    return ["dztf", *gestures, OK, place]


def frame_template(markers):
    template = ezdxf.new()
    for text, point in markers:
        template.modelspace().add_text(text, dxfattribs={"insert": point})
    template.modelspace().add_polyline2d([(10, 5), (400, 5), (400, 287)])
    return template


class CustomSheet(SheetScenario):
    def test_the_blocks_go_to_the_markers_and_follow_the_placement_and_the_scale(self):
        frame_template(MARKERS.items()).saveas(self.suite / "TuKuang/Frame1.dwg")
        self.set_option("ScaleSymbol", "0")  # or the parts list is moved onto the title block
        start = ezdxf.new()
        start.blocks.new("Frame1").add_circle((0, 0), 1)
        drawing = self.draw(dztf("!choose 1044 Frame1", "!click 1043", "!choose 1039 2", place="1000,500"), start)

        self.assertShown("请确定图纸位置")
        # The frame stays where it was dropped, and the parts list's anchors stand on the title block.
        self.assertPlaces(drawing, {
            "VL_TUKUANG_BLK": (1000, 500), "VL_FJL_BLK": (1020, 510), "VL_DHL_BLK": (1020, 1074),
            "VL_CSL_BLK": (1800, 1074), "VL_BTL_BLK": (1800, 510), "VL_MXBTITLE_BLK": (1800, 510),
            "VL_MXB_BLK": (1800, 510)})
        self.assertEqual(len(drawing.modelspace()), len(members(drawing)))
        self.assertEqual((values(drawing)["图幅"], values(drawing)["比例"]), ("Frame1", "1:2"))
        self.assertEqual([len(polyline) for polyline in drawing.blocks["VL_TUKUANG_BLK"]], [3])
        self.assertEqual([[entity.dxftype() for entity in block] for block in drawing.blocks
                          if block.name.startswith("Frame1")], [["CIRCLE"]])
        self.assertEqual(drawing.header["$LTSCALE"], 20)  # as PaperSet gives a custom size

    def test_the_two_kinds_of_sheet_replace_each_other(self):
        standard = self.draw(paper_set(A4))
        fill_in(standard, "VL_BTL_BLK", {"图样名称": "输出轴"})

        custom = self.draw(dztf(place="50,50") + dztf("!choose 1044 A4_竖置", place="!esc"), standard)
        self.assertEqual({entity.dxftype() for entity in custom.modelspace()}, {"INSERT"})
        self.assertNear(references(custom)["VL_BTL_BLK"].dxf.insert, (180, 0))
        self.assertEqual((values(custom)["图样名称"], values(custom)["图幅"]), ("输出轴", "A4"))
        self.assertNotIn("A4_竖置", custom.blocks)
        self.assertEqual(record(custom, "PAPERSET"), {**record(standard, "PAPERSET"), "TK": "A4_竖置"})
        self.assertEqual(self.pairs_in("PaperConfig.txt"), record(custom, "PAPERSET"))

        again = self.draw(paper_set(), custom)
        self.assertNotIn("VL_TUKUANG_BLK", references(again))
        self.assertEqual(values(again)["图样名称"], "输出轴")
        self.assertEqual(record(again, "PAPERSET"), record(standard, "PAPERSET"))

    def test_pairs_that_paperconfig_cannot_hold_stay_out_of_it(self):
        start = ezdxf.new()
        set_record(start, "PAPERSET", {"TUFU": "4", "REALD": "5", "ZZZ": "1^JINJECTED=yes", "0": "x^J=", "A=B": "1"})
        self.draw(dztf(place="50,50"), start)
        lines = self.read_suite_file("PaperConfig.txt").splitlines()
        self.assertEqual([line for line in lines if line.startswith("=") or "INJECTED" in line or "A=B" in line], [])
        self.assertEqual({key: self.pairs_in("PaperConfig.txt")[key] for key in ("TUFU", "REALD")},
                         {"TUFU": "4", "REALD": "5"})
        # The next sheet starts from the size and the scale that the file keeps.
        self.play(["PaperSet", "!print 1004", "!print 1014", CANCEL])
        self.assertShown("1004=1", "1014=5")

    def test_a_template_whose_title_is_no_block_name_is_inserted(self):
        shutil.copy(self.suite / "TuKuang/A3_横置.dwg", self.suite / "TuKuang/A3;横置.dwg")
        drawing = self.draw(dztf("!choose 1044 A3;横置", place="0,0"))
        self.assertNotIn("不是有效的名称", self.output)
        self.assertIn("VL_TUKUANG_BLK", references(drawing))
    def test_a_scale_that_gives_no_number_is_refused(self):
        drawing = self.draw(["dztf", "!type 1039 1:50", OK, OK, "!print 1039", "!type 1039 50", OK, "0,0"])
        self.assertShown("输入不合法！", "1039=1:50")
        self.assertEqual((values(drawing)["比例"], references(drawing)["VL_BTL_BLK"].dxf.xscale), ("1:50", 50))

    def test_the_frames_attributes_show_their_defaults_and_keep_what_was_typed(self):
        template = frame_template(MARKERS.items())
        template.modelspace().add_attdef("COMPANY", (300, 20), "一机厂", dxfattribs={"height": 3.5})
        # A constant one is shown by the block itself.
        template.modelspace().add_attdef("WORKS", (300, 30), "总厂", dxfattribs={"height": 3.5, "flags": 2})
        template.saveas(self.suite / "TuKuang/Frame1.dwg")
        first = self.draw(dztf("!choose 1044 Frame1", "!choose 1039 2", place="100,0"))
        (company,) = references(first)["VL_TUKUANG_BLK"].attribs
        self.assertEqual((company.dxf.tag, company.dxf.text), ("COMPANY", "一机厂"))
        self.assertNear(company.dxf.insert, (700, 40))

        fill_in(first, "VL_TUKUANG_BLK", {"COMPANY": "二机厂"})
        self.assertEqual(values(self.draw(dztf(place="0,0"), first), "VL_TUKUANG_BLK"), {"COMPANY": "二机厂"})

    def test_each_switch_enables_its_lists_and_the_title_block_can_be_left_out(self):
        for gestures in (["!click 1040", "!choose 1045 GB标题栏"], ["!click 1040", "!choose 1035 GB明细栏"],
                         ["!click 1041", "!choose 1034 GB附加栏"], ["!click 1042", "!choose 1036 GB代号栏"],
                         ["!choose 1037 齿轮参数表"]):
            with self.subTest(gestures):
                self.assertIn(f"test.scr:{1 + len(gestures)}:", self.run_script(["dztf", *gestures, "!click 2"]).stderr)
        drawing = self.draw(dztf("!click 1040", "!click 1043", place="0,0"))
        self.assertEqual(references(drawing).keys(), {"VL_TUKUANG_BLK", "VL_FJL_BLK", "VL_DHL_BLK", "VL_CSL_BLK"})
        self.assertLessEqual({"BTL": "", "MXB": "GB明细栏", "CSL": "齿轮参数表"}.items(),
                             record(drawing, "PAPERSET").items())

    def test_the_file_completes_what_the_drawing_lacks_and_the_drawing_wins(self):
        self.write_suite_file("PaperConfig.txt", "TK=A4_竖置\nBTL=\nREALD=5\nDRAWD=1\n")
        start = self.draw(["htbl", "!choose 1033 2", OK])
        shown = self.play(["dztf", "!print 1044", "!print 1040", "!print 1039", "!click 2"], start)
        self.assertEqual([line for line in shown.splitlines() if line[:4].isdigit()],
                         ["1044=A4_竖置", "1040=0", "1039=2"])

    def test_the_place_is_given_in_the_ucs(self):
        drawing = self.draw(["UCS", "O", "100,50", "UCS", "Z", "90", *dztf(place="10,0")])
        self.assertPlaces(drawing, {"VL_TUKUANG_BLK": (100, 60), "VL_FJL_BLK": (100, 60), "VL_DHL_BLK": (100, 347),
                                    "VL_BTL_BLK": (490, 60), "VL_MXBTITLE_BLK": (490, 116), "VL_MXB_BLK": (490, 116)})

    def test_a_template_without_each_marker_once_is_rejected_and_leaves_nothing(self):
        markers = list(MARKERS.items())
        for case, wrong in {"twice": markers + markers[-1:], "missing": markers[:2] + markers[3:]}.items():
            with self.subTest(case):
                frame_template(wrong).saveas(self.suite / "TuKuang/Wrong.dwg")
                drawing = self.draw(["dztf", "!choose 1044 Wrong", OK, OK])
                self.assertShown("选择了不正确的图框")
                self.assertEqual(len(drawing.modelspace()), 0)
                self.assertNotIn("Wrong", drawing.blocks)

    def test_a_rejected_template_leaves_the_old_sheet_and_the_settings_as_they_were(self):
        frame_template(list(MARKERS.items())[1:]).saveas(self.suite / "TuKuang/Wrong.dwg")
        first = self.draw(paper_set(A4))
        fill_in(first, "VL_BTL_BLK", {"图样名称": "输出轴"})
        stored = self.read_suite_file("PaperConfig.txt")
        kept = self.draw(["dztf", "!choose 1044 Wrong", "!choose 1039 2", OK, OK], first)
        self.assertShown("选择了不正确的图框")
        self.assertEqual([(entity.dxf.handle, entity.dxfattribs(drop={"owner"})) for entity in kept.modelspace()],
                         [(entity.dxf.handle, entity.dxfattribs(drop={"owner"})) for entity in first.modelspace()])
        self.assertEqual([record(kept, name) for name in ("PAPERSET", "TZCONFIG")],
                         [record(first, name) for name in ("PAPERSET", "TZCONFIG")])
        self.assertEqual(self.read_suite_file("PaperConfig.txt"), stored)
        self.assertNotIn("Wrong", kept.blocks)

    def test_a_stored_name_cannot_lead_out_of_its_folder(self):
        frame_template(MARKERS.items()).saveas(self.suite / "Outside.dwg")
        self.write_suite_file("PaperConfig.txt", "TK=..\\Outside\n")
        self.assertEqual(len(self.draw(["dztf", OK]).modelspace()), 0)
        self.assertShown("insert VL_TUKUANG_BLK fail")
