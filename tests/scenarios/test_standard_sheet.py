"""PaperSet: the sheet that it draws."""

from datetime import date

import ezdxf

from sheets import (A0, A3, A4, ADD_COLUMN, BINDING, CANCEL, CENTRING, CODE_COLUMN, CONFIG, CUSTOM, LENGTHENED,
                    PARAM_COLUMN, PORTRAIT, TITLE_BLOCK, ZONES, SheetScenario, dimension_scales, members, paper_set,
                    record, rectangle, references, segments, values)

FRAME, THIN, THICK = "图框层", "2细线层", "1轮廓实线层"


def labels(document):
    return [(text.dxf.text, *text.dxf.align_point.vec2.round(4)) for text in members(document, "TEXT")]


class StandardSheet(SheetScenario):
    def test_the_default_sheet(self):
        days = {date.today().isoformat()}
        drawing = self.draw(paper_set())
        days.add(date.today().isoformat())

        self.assertEqual(segments(drawing, FRAME), rectangle(0, 0, 559, 400))
        self.assertEqual(segments(drawing, THIN), [
            *rectangle(-25, -10, 569, 410),
            *((x, -10, x, 0) for x in (123.5, 272, 420.5)),
            *((x, 410, x, 400) for x in (123.5, 272, 420.5)),
            *((559, y, 569, y) for y in (95, 200, 305))])
        self.assertEqual(segments(drawing, THICK),
                         [(272, -10, 272, 5), (272, 410, 272, 395), (-25, 200, 5, 200), (569, 200, 554, 200)])
        self.assertEqual(labels(drawing), [
            *((number, x, y) for y in (-5, 405) for number, x in zip("1234", (49.25, 197.75, 346.25, 494.75))),
            *((letter, 564, y) for letter, y in zip("DCBA", (42.5, 147.5, 252.5, 357.5)))])
        self.assertEqual({(text.dxf.layer, text.dxf.style, text.dxf.height, text.dxf.halign)
                          for text in members(drawing, "TEXT")}, {("6文字层", "VL_TEXTSTYLE", 5, 4)})

        self.assertPlaces(drawing, {"VL_FJL_BLK": (0, 0), "VL_DHL_BLK": (0, 400), "VL_BTL_BLK": (559, 0),
                                    "VL_MXBTITLE_BLK": (559, 56), "VL_MXB_BLK": (559, 56)})
        for name, insert in references(drawing).items():
            self.assertEqual((insert.dxf.layer, insert.dxf.invisible), (FRAME, name.startswith("VL_MXB")))
        title = values(drawing)
        self.assertIn(title.pop("日期"), days)
        self.assertEqual(title, {"图幅": "A2", "比例": "1:1"})
        self.assertEqual(len(members(drawing)), len(drawing.modelspace()))
        self.assertEqual(drawing.header["$CLAYER"], "0")

        settings = {"BTL": "GB标题栏", "BZFS": "0", "CDFQ": "4", "CSL": "", "DHL": "GB代号栏", "DRAWD": "1", "DZFH": "1",
                    "FJL": "GB附加栏", "JCTF": "A0x2", "KDFQ": "4", "MXB": "GB明细栏", "REALD": "1", "TFA": "25",
                    "TFC": "10", "TFLENGTH": "594", "TFWIDTH": "420", "TUFU": "2", "ZDX": "1"}
        self.assertEqual(list(record(drawing, "PAPERSET").items()), list(settings.items()))
        self.assertEqual((self.suite / "PaperConfig.txt").read_bytes(),
                         "".join(f"{key}={value}\r\n" for key, value in settings.items()).encode("gbk"))

    def test_sizes_and_scales(self):
        cases = [
            # gestures, trimming line, frame, size and scale in the title block, drawing scale, LTSCALE
            ([A4, PORTRAIT], (-25, -5, 185, 292), (180, 287), "A4", "1:1", 1, 5),
            ([A3, "!choose 1014 2"], (-50, -10, 790, 584), (780, 574), "A3", "1:2", 2, 20),
            ([A0, BINDING, "!choose 1012 2"], (-10, -10, 584.5, 410.5), (574.5, 400.5), "A0", "2:1", 0.5, 7.5),
            ([LENGTHENED, "!choose 1007 A4x3"], (-25, -5, 605, 292), (600, 287), "A4×3", "1:1", 1, 10),
            ([CUSTOM, "!type 1008 500", "!type 1010 300"], (-25, -10, 475, 290), (465, 280), "300×500", "1:1", 1,
             10),
            # A custom size has margins of its own: 10 all round without the binding margin, and c = 5 while it
            # is no wider than A3, as for the sizes lengthened from A4.
            ([CUSTOM, "!type 1008 500", "!type 1010 300", BINDING], (-10, -10, 490, 290), (480, 280), "300×500",
             "1:1", 1, 10),
            ([CUSTOM, "!type 1008 400", "!type 1010 250", PORTRAIT], (-25, -5, 225, 395), (220, 390), "250×400",
             "1:1", 1, 10),
            ([CUSTOM, "!type 1008 630", "!type 1010 297"], (-25, -5, 605, 292), (600, 287), "297×630", "1:1", 1,
             10),
        ]
        for gestures, paper, frame, size, ratio, scale, linetype_scale in cases:
            with self.subTest(size):
                self.forget_last_sheet()
                drawing = self.draw(paper_set(*gestures))
                self.assertEqual(segments(drawing, THIN)[:4], rectangle(*paper))
                self.assertEqual(segments(drawing, FRAME), rectangle(0, 0, *frame))
                title_block = references(drawing)["VL_BTL_BLK"]
                self.assertNear((*title_block.dxf.insert.vec2, title_block.dxf.xscale), (frame[0], 0, scale))
                self.assertEqual((values(drawing)["图幅"], values(drawing)["比例"]), (size, ratio))

                self.assertEqual(float(record(drawing, "TZCONFIG")["DRAWSCALE"]), scale)
                self.assertEqual(dimension_scales(drawing), [scale, scale])
                self.assertEqual(drawing.header["$LTSCALE"], linetype_scale)

    def test_zone_letters_go_on_after_z_and_on_both_sides_without_the_additional_column(self):
        drawing = self.draw(paper_set(A0, ADD_COLUMN, "!type 1013 28", "!type 1016 2"))
        for side in (-12.5, 1159):
            from_the_top = [text for text, x, _ in reversed(labels(drawing)) if x == side]
            self.assertEqual(from_the_top, [*"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "AA", "AB"])
        self.assertEqual(segments(drawing, THICK)[0], (569.5, -10, 569.5, 5))

    def test_centring_marks_stand_in_the_middle_and_stop_at_the_title_block(self):
        cases = [
            # gestures, the marks at the bottom and on the left
            ([A3], (185, -5, 185, 5), (-25, 143.5, 5, 143.5)),
            ([A4], (123.5, -5, 123.5, 0), (-25, 100, 5, 100)),
            ([A4, PORTRAIT], (80, -5, 80, 0), (-25, 143.5, 5, 143.5)),
        ]
        for gestures, bottom, left in cases:
            with self.subTest(gestures):
                marks = segments(self.draw(paper_set(*gestures)), THICK)
                self.assertEqual((marks[0], marks[2]), (bottom, left))

    def test_everything_optional_can_be_left_out(self):
        drawing = self.draw(paper_set(ZONES, CENTRING, TITLE_BLOCK, ADD_COLUMN, CODE_COLUMN))
        self.assertEqual([entity.dxftype() for entity in drawing.modelspace()], ["LINE"] * 8)
        self.assertLessEqual({"CDFQ": "-1", "KDFQ": "-1", "BTL": "", "MXB": "GB明细栏"}.items(),
                             record(drawing, "PAPERSET").items())

    def test_the_trimming_line_takes_its_colour_from_the_settings(self):
        for setting, colour in [("0,3;note", 3), ("0, ", 256), (None, 1)]:
            with self.subTest(setting):
                self.set_option("OutFrameLine", setting)
                lines = members(self.draw(paper_set()), "LINE")
                self.assertEqual([line.dxf.color for line in lines[:5]], [colour] * 4 + [256])

    def test_the_sheets_lines_take_their_weight_from_their_layer(self):
        def weights(document):
            return {(entity.dxf.layer, entity.dxf.lineweight) for entity in members(document)}

        by_layer, by_block = -1, -2
        expected = {(layer, by_layer) for layer in (FRAME, THICK, THIN, "6文字层")}
        drawing = self.draw(paper_set())
        self.assertEqual(weights(drawing), expected)
        self.assertEqual({(line.dxf.layer, line.dxf.lineweight) for line in drawing.blocks["VL_BTL_BLK"].query("LINE")},
                         {("0", by_block), (THIN, by_layer)})

        drawing.layers.get(FRAME).dxf.lineweight = 70
        self.assertEqual(weights(self.draw(paper_set(), drawing)), expected)

    def test_a_moved_and_turned_ucs_changes_nothing_and_stays(self):
        drawing = self.draw(["UCS", "O", "100,50", "UCS", "Z", "30", *paper_set(A3, PARAM_COLUMN, "!choose 1014 2")])
        self.assertEqual(segments(drawing, FRAME), rectangle(0, 0, 780, 574))
        self.assertPlaces(drawing, {"VL_FJL_BLK": (0, 0), "VL_DHL_BLK": (0, 574), "VL_CSL_BLK": (780, 574),
                                    "VL_BTL_BLK": (780, 0), "VL_MXBTITLE_BLK": (780, 112), "VL_MXB_BLK": (780, 112)})
        self.assertNear(drawing.header["$UCSORG"], (100, 50))
        self.assertNear(drawing.header["$UCSXDIR"], (3 ** 0.5 / 2, 0.5))

    def test_the_draftsmans_blocks_and_the_installed_templates_are_left_alone(self):
        start = ezdxf.new()
        for name in ("GB标题栏", "GB明细栏"):
            start.blocks.new(name).add_circle((0, 0), 1)
        start.modelspace().add_blockref("GB标题栏", (0, 0))
        changed = (self.suite / "mxb").stat().st_mtime_ns

        drawing = self.draw(paper_set(), start)
        for name in ("GB标题栏", "GB明细栏"):
            self.assertEqual([entity.dxftype() for entity in drawing.blocks[name]], ["CIRCLE"])
        self.assertEqual(drawing.modelspace()[0].dxf.name, "GB标题栏")
        self.assertEqual(values(drawing)["图幅"], "A2")
        self.assertEqual((self.suite / "mxb").stat().st_mtime_ns, changed)

    def test_a_layer_that_the_host_refuses_ends_the_build_and_leaves_nothing_of_the_sheet(self):
        sound = self.read_suite_file("LayerDef.dat")
        first = self.draw(paper_set())
        # A new sheet stops where it makes its layers. A sheet drawn again does not make them, and stops at its
        # first zone label, when the first tick is drawn already.
        for layer, start, shown in [(THIN, None, ("创建细线层失败！", "create layer fail")),
                                     ("6文字层", first, ("Can't create text!", "创建分区线失败", "图纸未能建成"))]:
            with self.subTest(layer):
                self.write_suite_file("LayerDef.dat", sound.replace(layer, "细<线>层"))
                self.assertEqual(len(self.draw(paper_set(), start).modelspace()), 0)
                self.assertShown(*shown)

    def test_only_dimensions_of_the_gb_style_follow_the_scale(self):
        start = self.draw([])
        for style in ("VL_GBDIM", "Standard"):
            start.modelspace().add_linear_dim((0, 20), (0, 0), (50, 0), dimstyle=style).render()

        def text_heights(document):
            return [dimension.get_geometry_block().query("MTEXT")[0].dxf.char_height
                    for dimension in document.modelspace().query("DIMENSION")]

        drawing = self.draw(paper_set("!choose 1014 2"), start)
        self.assertEqual(text_heights(drawing), [7, text_heights(start)[1]])

    def test_cancel_draws_and_stores_nothing(self):
        drawing = self.draw(["PaperSet", A3, "!choose 1014 2", CANCEL])
        self.assertEqual(len(drawing.modelspace()), 0)
        self.assertNotIn(CONFIG, drawing.rootdict)
        self.assertFalse((self.suite / "PaperConfig.txt").exists())
