"""htbl, jxDimEdit, jxFrameColor and jxmxbconfig."""

from sheets import A3, A4, CANCEL, OK, SheetScenario, dimension_scales, paper_set, record, segments


class DrawScale(SheetScenario):
    def test_the_scale_is_stored_and_the_sheet_stays(self):
        sheet = self.draw(paper_set(A3))
        drawing = self.draw(["htbl", "!choose 1032 2", "!choose 1033 5", OK, "SETVAR", "HPSPACE", "",
                             "htbl", "!print 1032", "!print 1033", "!type 1032 3", CANCEL], sheet)
        self.assertShown("17.5", "1032=1", "1033=5")
        self.assertEqual(record(drawing, "TZCONFIG"), {"DRAWSCALE": "5.000000"})
        self.assertEqual(record(drawing, "PAPERSET"), {**record(sheet, "PAPERSET"), "REALD": "5"})
        self.assertEqual(dimension_scales(drawing), [5, 5])
        self.assertEqual(drawing.header["$DIMSCALE"], 5)
        self.assertEqual(segments(drawing, "图框层"), segments(sheet, "图框层"))

    def test_what_is_no_scale_is_refused(self):
        wrong = ["!type 1032 0", "!type 1033 -2", "!type 1033 abc", "!type 1033 1:2", "!type 1033 1e999",
                 "!type 1032 1e9"]
        drawing = self.draw(["htbl", *(line for typed in wrong for line in (typed, OK, OK)),
                             "!type 1032 4.000000009", OK])
        self.assertEqual(self.output.count("输入不合法！"), len(wrong))
        self.assertEqual(record(drawing, "PAPERSET"), {"DRAWD": "4.00000000", "REALD": "1"})
        self.assertEqual(record(drawing, "TZCONFIG"), {"DRAWSCALE": "0.250000"})


class Options(SheetScenario):
    def option(self, key):
        return self.pairs_in("Mechcofig.ini").get(key)

    def test_dimension_edit_switch(self):
        self.play(["jxDimEdit", "x", "off", "jxDimEdit", "", "jxDimEdit", "!esc"])
        self.assertShown("DimensionEdit的新当前值", "<打开(ON)>:", "不是合法的系统变量!", "<打开(ON)>:", "<关闭(OFF)>:")
        self.assertEqual(self.option("DimensionEdit"), "0")

        self.set_option("DimensionEdit", None)
        self.assertIn("没有添加这个系统变量!", self.play(["jxDimEdit"]))
        self.assertIsNone(self.option("DimensionEdit"))

    def test_frame_colour_changes_only_the_second_field(self):
        cases = [("0,1,CONTINUOUS;trim", 1, "0,3,CONTINUOUS;trim"), ("7;frame", 256, "7,3;frame"),
                 ("1,,2,3", 2, "1,3,3"), (";only", 256, "0,3;only"), (None, 256, "0,3")]
        for old, offered, new in cases:
            with self.subTest(old):
                self.set_option("OutFrameLine", old)
                self.play(["jxFrameColor", "", "jxFrameColor", "257", "3"])
                self.assertShown(f"请输入图框的颜色索引值:<{offered}>", "边框的颜色值无效!")
                self.assertEqual(self.option("OutFrameLine"), new)

    def test_a_setting_that_cannot_be_saved_is_reported(self):
        self.play(["jxmxbconfig", OK, *paper_set(A3)])
        files = {name: self.suite / name for name in ("Mechcofig.ini", "PaperConfig.txt")}
        before = {name: path.read_bytes() for name, path in files.items()}
        for path in files.values():
            path.chmod(0o444)

        # Settings that the files already hold lose nothing.
        self.play(["jxFrameColor", "4", "jxDimEdit", "1", "jxmxbconfig", OK, *paper_set(A3)])
        self.assertNotIn("无法保存设置", self.output)

        self.play(["jxFrameColor", "3", "jxDimEdit", "0", "jxmxbconfig", "!click 1040", OK,
                   *paper_set(A4)])

        self.assertShown(*(f"{command}\n无法保存设置：{self.suite / name}：文件被写保护，或没有写入权限。"
                           for command, name in (("3", "Mechcofig.ini"), ("0", "Mechcofig.ini"),
                                                 ("jxmxbconfig", "Mechcofig.ini"), ("PaperSet", "PaperConfig.txt"))))
        self.assertEqual({name: path.read_bytes() for name, path in files.items()}, before)

    def test_a_settings_file_that_cannot_be_read_offers_no_default_and_is_named_with_its_reason(self):
        self.set_option("OutFrameLine", "0,4,CONTINUOUS")
        before = (self.suite / "Mechcofig.ini").read_bytes()
        (self.suite / "Mechcofig.ini").chmod(0)
        self.run_as_another_user()

        self.play(["jxFrameColor", "jxDimEdit"])

        unreadable = f"无法读取设置：{self.suite / 'Mechcofig.ini'}：没有读取权限。"
        self.assertShown(f"jxFrameColor\n{unreadable}", f"jxDimEdit\n{unreadable}")
        self.assertNotIn("颜色索引值", self.output)
        (self.suite / "Mechcofig.ini").chmod(0o644)
        self.assertEqual((self.suite / "Mechcofig.ini").read_bytes(), before)

    def test_parts_list_settings(self):
        self.write_suite_file("Mechcofig.ini", "[MXBCONFIG]\nMXBInMainFrame=7\nInsertBTL=2\nWidthScale=-1\n")
        self.play(["jxmxbconfig", *(f"!print {control}" for control in (1038, 1035, 1036, 1034, 1046)),
                   "!click 1040", "!click 1037",
                   "!type 1034 -5", OK, OK, "!type 1034 0", "!type 1046 0", OK, OK,
                   # A ratio that the file would hold as 0.000000.
                   "!type 1046 0.0000004", OK, OK, "!type 1046 0.8", OK,
                   "jxmxbconfig", "!print 1040", "!print 1034", "!click 1041", "!type 1046 wide", OK, OK, CANCEL])
        self.assertShown("1038=1", "1035=1", "1036=0", "1034=40\n", "1046=0.707\n", *["输入不合法！"] * 3,
                         "1040=1", "1034=0\n")
        self.assertEqual(self.pairs_in("Mechcofig.ini"),
                         {"MXBInMainFrame": "3", "InsertBTL": "1", "InsertFJL": "1", "InsertDHL": "0",
                          "FrameGap": "0.000000", "WidthScale": "0.800000"})
