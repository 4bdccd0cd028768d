"""The sheet-setup dialog: where its values come from, how its controls depend on each other, what it refuses."""

import shutil

import ezdxf
from PIL import Image

from scenario import ROOT
from sheets import (A0, A2, A3, A4, ADD_COLUMN, BINDING, CANCEL, CENTRING, CODE_COLUMN, CONFIG, CUSTOM, LENGTHENED,
                    OK, PORTRAIT, TITLE_BLOCK, ZONES, SheetScenario, paper_set, record, rectangle, segments, set_record,
                    values)


class SheetDialog(SheetScenario):
    def expect(self, *steps, drawing=None):
        """Works the dialog. A step is a gesture, or a dict of what controls must show at that moment."""
        script, expected = ["PaperSet"], []
        for step in steps:
            if isinstance(step, dict):
                script += [f"!print {control}" for control in step]
                expected += [f"{control}={text}" for control, text in step.items()]
            else:
                script.append(step)
        shown = self.play([*script, CANCEL], drawing).splitlines()
        self.assertEqual([line for line in shown if line[:4].isdigit()], expected)

    def test_the_file_supplies_only_what_a_drawing_without_a_sheet_lacks(self):
        self.write_suite_file("PaperConfig.txt", "TUFU=3\nJCTF=\nno pair\nBZFS=1\nREALD=5\nCDFQ=-1\nKDFQ=8\nZDX=0\n"
                                                 "BTL=gb标题栏\nCSL=齿轮参数表\nDHL=..\\btl\\GB标题栏\n=\nDZFH=0\n")
        self.expect({1003: 1, 1011: 1, 1008: 297, 1010: 420, 1012: 1, 1014: 5, 1015: 0, 1016: 4, 1017: 0, 1018: 1,
                     1019: 1, 1023: "GB标题栏", 1020: 0, 1022: 1, 1026: ""})

        drawing = ezdxf.new()
        set_record(drawing, "PAPERSET", {"REALD": "2"})
        self.expect({1003: 1, 1014: 2}, drawing=drawing)
        set_record(drawing, "PAPERSET", {"TUFU": "6", "TFLENGTH": "500", "TFWIDTH": "300", "CDFQ": "6", "KDFQ": "8"})
        self.expect({1006: 1, 1008: 500, 1010: 300, 1014: 1, 1015: 1, 1013: 6, 1016: 8, 1019: 1}, drawing=drawing)

    def test_a_stored_size_index_that_names_no_size_reads_as_a2(self):
        for index in ("9", "-1"):
            with self.subTest(index):
                drawing = ezdxf.new()
                set_record(drawing, "PAPERSET", {"TUFU": index, "TFLENGTH": "594", "TFWIDTH": "420", "BTL": "GB标题栏"})
                self.expect({1002: 1}, drawing=drawing)
                sheet = self.draw(paper_set(), drawing)
                self.assertNotIn("initialSize error", self.output)
                self.assertEqual(segments(sheet, "图框层"), rectangle(0, 0, 559, 400))
                self.assertEqual((values(sheet)["图幅"], record(sheet, "PAPERSET")["TUFU"]), ("A2", "2"))

    def test_the_installed_settings_or_the_defaults_complete_those_that_htbl_and_dztf_leave(self):
        for command in (["htbl", "!choose 1033 2", OK], ["dztf", "!choose 1039 2", OK, "0,0"]):
            for installed in (True, False):
                with self.subTest(command[0], installed=installed):
                    self.forget_last_sheet()
                    if installed:
                        self.write_suite_file("PaperConfig.txt",
                                              (ROOT / "data/PaperConfig.txt").read_text(encoding="utf-8"))
                    start = self.draw(command)
                    self.expect({1002: 1, 1014: 2, 1013: 4, 1016: 4, 1015: 1, 1019: 1, 1023: "GB标题栏",
                                 1024: "GB附加栏", 1026: "GB代号栏", 1025: "GB明细栏"}, drawing=start)
                    self.assertEqual(values(self.draw(paper_set(), start))["比例"], "1:2")

    def test_a_long_template_name_comes_back_in_the_next_drawing(self):
        name = "GB标题栏_ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRS"
        shutil.copy(self.suite / "btl/GB标题栏.dwg", self.suite / f"btl/{name}.dwg")
        self.draw(paper_set(A3, f"!choose 1023 {name}"))
        self.expect({1019: 1, 1023: name})

    def test_size_and_layout(self):
        self.expect(A4, {1008: 297, 1010: 210}, PORTRAIT, {1008: 210, 1010: 297},
                    LENGTHENED, "!choose 1007 A0x3", {1008: 1189, 1010: 2523},
                    CUSTOM, "!type 1008 100", "!click 1009", {1008: 2523, 1010: 100})

    def test_one_side_of_the_scale_is_always_1(self):
        self.expect("!choose 1014 5", {1012: 1, 1014: 5}, "!type 1012 3", A3, {1012: 3, 1014: 1},
                    "!type 1014 7", {1012: 1, 1014: 7}, "!choose 1012 2.5", {1012: 2.5, 1014: 1})

    def test_the_additional_column_needs_the_binding_margin_and_follows_the_size(self):
        shutil.copy(self.suite / "fjl/GB附加栏.dwg", self.suite / "fjl/Z_A0.dwg")
        self.expect(BINDING, {1017: 0, 1020: 0}, ADD_COLUMN, {1017: 1, 1020: 1}, BINDING,
                    A0, {1017: 1, 1020: 1, 1024: "Z_A0"}, BINDING, {1017: 0, 1020: 0})

    def test_a_column_made_for_the_size_is_picked_only_when_the_size_changes(self):
        shutil.copy(self.suite / "fjl/GB附加栏.dwg", self.suite / "fjl/A3附加栏.dwg")
        self.expect(A3, {1020: 1, 1024: "A3附加栏"}, ADD_COLUMN, {1020: 0}, BINDING, "!click 1018",
                    {1017: 0, 1020: 0}, A2, {1017: 0, 1020: 0, 1024: "GB附加栏"},
                    A3, {1017: 1, 1020: 1, 1024: "A3附加栏"})

    def test_the_preview_shows_what_is_switched_on(self):
        def colours(gestures):
            self.play(["PaperSet", *gestures, "!shot preview.png", CANCEL])
            pixels = set(Image.open(self.folder / "preview.png").convert("RGB").getdata())
            return {name for name, colour in (("blocks", (0, 0, 255)), ("marks", (255, 0, 0))) if colour in pixels}

        # The blue blocks are the title block and the columns in the corners; the red marks are the centring marks
        # and the rows of the additional column, which goes with the binding margin.
        cases = [([], {"blocks", "marks"}), ([TITLE_BLOCK, CODE_COLUMN], {"marks"}),
                 ([CENTRING, ADD_COLUMN], {"blocks"}), ([CENTRING], {"blocks", "marks"}),
                 ([TITLE_BLOCK, CODE_COLUMN, CENTRING, BINDING], set())]
        for gestures, shown in cases:
            with self.subTest(gestures):
                self.assertEqual(colours(gestures), shown)

    def test_a_control_is_usable_only_with_its_switch(self):
        for gestures in (["!type 1008 300"], ["!choose 1007 A4x3"], [ZONES, "!type 1013 6"],
                         [TITLE_BLOCK, "!choose 1025 GB明细栏"]):
            with self.subTest(gestures):
                self.assertIn(f"test.scr:{1 + len(gestures)}:", self.run_script(["PaperSet", *gestures, CANCEL]).stderr)

    def test_bad_values_are_refused_and_the_dialog_stays_open(self):
        self.expect("!type 1013 3", OK, OK, "!type 1013 4", "!type 1016 5", OK, OK,
                    "!type 1016 1002", OK, "!type 1016 4",
                    CUSTOM, "!type 1008 209", OK, OK, "!type 1008 210", "!type 1010 99", OK, OK, "!type 1010 100",
                    PORTRAIT, "!type 1008 99", OK, OK, "!type 1008 100", "!type 1010 209", OK, OK, {1010: 209},
                    "!type 1010 300", "!type 1008 150", OK, OK, {1008: 150})
        # Each count is named by the direction that it divides.
        self.assertShown("宽度方向的分区数必须大于零且为偶数", "长度方向的分区数必须大于零且为偶数", "1000",
                         "长度不能小于210", "宽度不能小于100", "长度不能小于100", "宽度不能小于210",
                         "图框宽度小于180，放不下标题栏")

    def test_what_does_not_matter_does_not_hold_up_the_dialog(self):
        # Zone counts while the zones are off
        drawing = self.draw(paper_set("!type 1013 3", ZONES))
        self.assertEqual({key: record(drawing, "PAPERSET")[key] for key in ("CDFQ", "KDFQ")},
                         {"CDFQ": "-1", "KDFQ": "-1"})
        # A custom length that a standard size makes irrelevant
        self.expect(CUSTOM, "!type 1008 150", OK, OK, A3, {1003: 1, 1008: 420})
        self.assertShown("长度不能小于210")

    def test_a_scale_that_gives_no_number_is_refused_as_htbl_refuses_it(self):
        for text in ("1:50", "0", "abc", "-5", "2abc"):
            with self.subTest(text):
                self.expect("!type 1014 " + text, OK, OK, {1014: text})
                self.assertShown("输入不合法！")
        self.assertFalse((self.suite / "PaperConfig.txt").exists())

    def test_ok_refuses_a_stored_size_that_is_too_small(self):
        self.write_suite_file("PaperConfig.txt", "TUFU=6\nTFLENGTH=300\nTFWIDTH=20\nCDFQ=-1\n")
        self.expect(OK, OK, {1010: 20})
        self.assertShown("宽度不能小于100")

    def test_ok_refuses_a_size_that_paper_txt_does_not_give_and_leaves_the_drawing_as_it_was(self):
        sizes = self.read_suite_file("paper.txt")
        part = ezdxf.new()
        part.modelspace().add_circle((100, 100), 20)
        # Written by another installation, whose paper.txt has this size; here it is written with "x".
        lengthened = ezdxf.new()
        lengthened.modelspace().add_circle((100, 100), 20)
        set_record(lengthened, "PAPERSET", {"TUFU": "5", "JCTF": "A3×3", "TFLENGTH": "891", "TFWIDTH": "420"})
        cases = [
            # paper.txt, drawing, gestures, message
            (sizes.replace("A3 = 420,297,25,5\n", ""), part, [A3], "图幅表 paper.txt 中没有图幅 A3，请选择其他图幅。"),
            (sizes, lengthened, [], "请在列表中选择加长图幅。"),
            # The zones would be labelled at height 0.
            (sizes.replace("A3 = 420,297,25,5", "A3 = 420,297,0,0"), part, [A3],
             "图幅表 paper.txt 中图幅 A3 的边距不可用：边距必须大于零，并留出图框。"),
            (sizes.replace("A3 = 420,297,25,5", "A3 = 420,297,25,150"), part, [A3], "图幅 A3 的边距不可用"),
        ]
        for table, start, gestures, message in cases:
            with self.subTest(message):
                self.write_suite_file("paper.txt", table)
                drawing = self.draw(["PaperSet", *gestures, OK, OK, CANCEL], start)
                self.assertIn(message, self.output)
                self.assertEqual([entity.dxftype() for entity in drawing.modelspace()], ["CIRCLE"])
                self.assertEqual(record(drawing, "PAPERSET") if CONFIG in drawing.rootdict else None,
                                 record(start, "PAPERSET") if CONFIG in start.rootdict else None)
                self.assertFalse((self.suite / "PaperConfig.txt").exists())

        # A size that paper.txt gives is built under its own name.
        sheet = self.draw(["PaperSet", OK, OK, "!choose 1007 A3x3", OK], lengthened)
        self.assertEqual(segments(sheet, "图框层"), rectangle(0, 0, 856, 400))
        self.assertEqual((values(sheet)["图幅"], record(sheet, "PAPERSET")["JCTF"]), ("A3×3", "A3x3"))

    def test_a_size_that_cannot_be_looked_up_keeps_its_measures(self):
        self.write_suite_file("paper.txt", ";A2 = 1,1,1,1\nA2=600.9,400,25,10\nA2 = 2,2,2,2\n")
        self.expect(PORTRAIT, A3, {1008: 400, 1010: 600}, ZONES, {1008: 400, 1010: 600})

        (self.suite / "paper.txt").unlink()
        self.expect(OK, OK)
        self.assertShown("file open error", "file paper.txt open error", "read size error",
                         "无法读取图幅表 paper.txt")
