"""djbz: picking, the dialog, the drag and what is drawn."""

import ezdxf

from chamfers import (ANGLE, ANGLE_LABEL, FACE, FLANK, LENGTH, LOWER, OK, OUTLINE, REMARK, SECOND_SYMBOL, SYMBOL,
                      UNDER_TEXT, UPPER, Annotation, ChamferScenario, add_polyline, djbz, ends, shaft)


class Placing(ChamferScenario):
    def test_one_line_at_the_drawing_scale(self):
        (chamfer,) = self.annotate(["VL_SetDrawScale", "2", "SETVAR", "DIMDEC", "0",
                                    *djbz("45,30", base=FLANK, dialog=[f"!type {UNDER_TEXT} 两端"])])

        self.assertEqual(chamfer.record, {1: "4", 2: "45", 3: "", 4: "两端", 5: "3", 6: "0"})
        # Other programs read the record as it is stored: a tag and its text, in the order of the tags.
        self.assertEqual([(tag.code, tag.value) for tag in chamfer.insert.get_xdata("VL_DJBZ")],
                         [pair for tag, text in enumerate(["4", "45", "", "两端", "3", "0"], 1)
                          for pair in ((1070, tag), (1000, text))])
        self.assertEqual(chamfer.words, ["C4", "两端"])
        self.assertEqual(self.leaders, [(50, 20, 40, 30)])
        self.assertEqual(chamfer.insert.dxf.name, "VELDA_DJBZ_0")
        self.assertNear([chamfer.insert.dxf.get(f"{axis}scale") for axis in "xyz"], (2, 2, 2))
        self.assertNear(chamfer.insert.dxf.insert, (40, 30))

        upper, under = chamfer.texts
        self.assertEqual((upper.dxf.layer, upper.dxf.style), ("6文字层", "VL_TEXTSTYLE"))
        self.assertNear((*upper.dxf.insert.vec2, upper.dxf.height), (45, 32, 7))
        self.assertNear(under.dxf.insert, (45, 21), tolerance=2.5)
        self.assertEqual((chamfer.shelf.dxf.layer, chamfer.shelf.dxf.color), ("7标注层", 4))
        self.assertNear(chamfer.shelf.dxf.start, (40, 30))
        # Under "两端", the longer text.
        self.assertNear(chamfer.shelf.dxf.end, (59.7, 30), tolerance=1)

    def test_the_two_line_shapes_and_the_right_button(self):
        two = dict(opposite=LOWER)
        chamfers = self.annotate([*djbz("80,0.3", **two), *djbz("90,10", **two), *djbz("90,-10", **two),
                                  *djbz("60,30", drag=["!move 60,25", "!right"], **two), *djbz("30,35")])

        self.assertEqual(self.leaders[:8], [(54, 16, 70, 0), (54, -16, 70, 0),
                                            (54, 16, 70, 0), (54, -16, 80, 10),
                                            (54, 16, 80, -10), (54, -16, 70, 0),
                                            (50, 20, 60, 10), (54, -16, 60, -10)])
        self.assertEqual([ends(chamfer.shelf)[:2] for chamfer in chamfers],
                         [(70, 0), (80, 10), (80, -10), (60, 10), (30, 40)])
        self.assertEqual([chamfer.record[6] for chamfer in chamfers], ["0", "0", "0", "1", "1"])
        self.assertNear(chamfers[0].texts[0].dxf.insert, (80, 1))
        self.assertNear((*chamfers[3].texts[0].dxf.insert.vec2, chamfers[3].texts[0].dxf.rotation), (59, 30, 90))

    def test_turned_texts_between_two_knees_stay_on_the_shelf_at_a_new_scale(self):
        placed = djbz("60,30", opposite=LOWER, drag=["!right"])
        for script, scale in ((placed, 1), ([*placed, "PaperSet", "!click 1003", "!choose 1014 2", OK], 2)):
            with self.subTest(scale=scale):
                space = self.draw(script, shaft()).modelspace()
                (chamfer,) = [Annotation(insert) for insert in space.query('INSERT[name ? "VELDA_DJBZ_.*"]')]
                leaders = [ends(line) for line in space.query('LINE[layer=="7标注层"]')]
                self.assertEqual(leaders, [(50, 20, 60, 10), (54, -16, 60, -10), (60, -10, 60, 10)])
                self.assertNear(chamfer.shelf.dxf.start, (60, 10))
                text = chamfer.texts[0].dxf
                self.assertNear((*text.insert.vec2, text.rotation), (60 - scale, 10 + 20 * scale, 90))
                self.assertNear(chamfer.shelf.dxf.end, (60, text.insert.y + 5.6 * scale), tolerance=scale)

    def test_two_knees_keep_their_lines_and_the_texts_their_shelf_when_the_scale_shrinks(self):
        for cursor in ("60,-60", "60,-2"):  # beyond both knees, and between them
            with self.subTest(cursor=cursor):
                script = ["VL_SetDrawScale", "4", *djbz(cursor, opposite=LOWER, drag=["!right"]),
                          "PaperSet", "!click 1003", "!choose 1014 1", OK]
                space = self.draw(script, shaft()).modelspace()
                (chamfer,) = [Annotation(insert) for insert in space.query('INSERT[name ? "VELDA_DJBZ_.*"]')]
                upright = [sorted((line.dxf.start.y, line.dxf.end.y)) for line in
                           [chamfer.shelf, *space.query('LINE[layer=="7标注层"]')]
                           if abs(line.dxf.start.x - 60) < 1e-6 and abs(line.dxf.end.x - 60) < 1e-6]
                for knee in (10, -10):
                    self.assertTrue(any(low - 1e-6 <= knee <= high + 1e-6 for low, high in upright), knee)
                text = chamfer.texts[0].dxf
                low, high = sorted((chamfer.shelf.dxf.start.y, chamfer.shelf.dxf.end.y))
                self.assertLessEqual(low, text.insert.y + 1e-6)
                self.assertGreater(high, text.insert.y + 1.5 * text.height)

    def test_polylines_and_lines_in_blocks(self):
        # Drawings of older versions have old-style polylines, which draw the same.
        for kind in ("LWPOLYLINE", "POLYLINE"):
            with self.subTest(kind=kind):
                document = ezdxf.new("R2007")
                space = document.modelspace()
                add_polyline(space, kind, OUTLINE[2:] + OUTLINE[:2], close=True)
                space.add_circle((20, 0), 5)
                add_polyline(document.blocks.new("outline"), kind, OUTLINE)
                document.blocks.new("edge").add_line((0, 0), (3, 3))
                space.add_blockref("outline", (200, 0), dxfattribs={"xscale": -1})
                space.add_blockref("edge", (0, 100), dxfattribs={"xscale": 2, "yscale": 2})
                add_polyline(space, kind, [(-x, y + 200) for x, y in OUTLINE], extrusion=(0, 0, -1), elevation=3)

                miss_and_circle = ["djbz", "100,80", "25,0"]
                chamfers = self.annotate([*miss_and_circle, *djbz("45,30")[1:], *djbz("160,-30", "148,-18"),
                                          *djbz("20,110", "3,103"), *djbz("45,230", "52,218")], document)
                self.assertEqual(self.leaders,
                                 [(50, 20, 40, 30), (150, -20, 160, -30), (6, 106, 10, 110), (50, 220, 40, 230)])
                self.assertEqual([chamfer.words for chamfer in chamfers],
                                 [["C4"], ["C4"], ["C6"], ["C4"]])

    def test_a_moved_and_turned_ucs(self):
        # In this UCS the world's (x, y) is (y - 5, 10 - x).
        (chamfer,) = self.annotate(["UCS", "10,5", "UCS", "Z", "90", *djbz("35,-30", "13,-42")])
        self.assertEqual(self.leaders, [(50, 20, 40, 30)])
        self.assertNear(chamfer.shelf.dxf.start, (40, 30))
        self.assertNear(chamfer.shelf.dxf.end, (40,))
        self.assertNear((*chamfer.texts[0].dxf.insert.vec2, chamfer.texts[0].dxf.rotation), (39, 40, 90))

    def test_escape_at_any_prompt_and_one_undo_leave_nothing(self):
        answers = ["djbz", UPPER, FLANK, LOWER, OK]
        escapes = [line for count in range(1, 6) for line in (*answers[:count], "!esc")]
        self.annotate(["SETVAR", "OSMODE", "7", *escapes, "djbz", "", *djbz("80,0", opposite=LOWER), "U"])
        self.assertEqual(len(self.document.modelspace()), len(OUTLINE) - 1)
        self.assertNotIn("VELDA_DJBZ_0", self.document.blocks)


class Dialog(ChamferScenario):
    def test_the_angle_is_measured_from_the_base_line(self):
        document = shaft()
        document.modelspace().add_line((100, 0), (100 - 3 ** 0.5 * 2, 2))
        show = [f"!print {LENGTH}", f"!print {ANGLE}"]
        along_x, along_face = self.annotate([*djbz("80,20", "98.27,1", dialog=show),
                                             *djbz("120,-9", "98.27,1", base=FACE, dialog=[f"!type {REMARK} 2处"])],
                                            document)
        self.assertEqual(self.printed(), ["1000=3.46", "1001=30"])
        # As the drawing's dimensions write them: DIMZIN 8 drops trailing zeros.
        self.assertEqual(along_x.words, ["3.46×30%%d"])
        self.assertEqual(along_face.words, ["2×60%%d(2处)"])
        (all_zeros,) = self.annotate(["SETVAR", "DIMZIN", "0", *djbz("120,-9", "98.27,1", base=FACE)], document)
        self.assertEqual(all_zeros.words, ["2.00×60.00%%d"])

    def test_cycling_the_mode_keeps_what_was_typed(self):
        typed = [f"!print {ANGLE_LABEL}", f"!type {ANGLE} 1.5", f"!click {SYMBOL}",
                 f"!print {ANGLE_LABEL}", f"!print {LENGTH}", f"!print {ANGLE}", f"!type {ANGLE} 30"]
        cycle = f"!click {SECOND_SYMBOL}"
        chamfers = self.annotate([line for clicks in range(5)
                                  for line in djbz("45,30", dialog=typed + [cycle] * clicks)])
        self.assertEqual(self.printed()[:4], ["1010=长度", "1010=角度", "1000=1.5", "1001=45"])
        self.assertEqual([(chamfer.record[5], *chamfer.words) for chamfer in chamfers],
                         [("0", "1.530"), ("1", "1.5×30"), ("2", "1.5×30%%d"), ("3", "C1.5"), ("0", "1.530")])

    def test_recent_texts_outlive_the_session(self):
        self.annotate([*djbz("45,30", dialog=[f"!type {REMARK} 2处"]),
                       *djbz("45,40", dialog=[f"!choose {REMARK} 222222"])])
        settings = (self.config / "Quindo.INI").read_text(encoding="gb18030").split()
        self.assertEqual(settings, ["[Settings]", "QuindoAddstr1=2处", "QuindoAddstr2=111111", "QuindoAddstr3=222222",
                                    "QuindoUnderstr1=111111", "QuindoUnderstr2=222222", "QuindoUnderstr3=333333"])

        (chamfer,) = self.annotate(djbz("45,30", dialog=[f"!choose {REMARK} 2处"]))
        self.assertEqual(chamfer.words, ["C4(2处)"])
