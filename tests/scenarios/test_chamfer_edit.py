"""djedit and the double click on a chamfer annotation."""

from chamfers import ANGLE, FLANK, OK, REMARK, SYMBOL, UNDER_TEXT, ChamferScenario, djbz, ends, shaft

LONGER = [f"!type {ANGLE} 2.5", f"!type {REMARK} 两端各一处", OK]


class Editing(ChamferScenario):
    def test_a_saved_and_moved_annotation_grows_from_its_knee(self):
        (before,) = self.annotate(["VL_SetDrawScale", "2", *djbz("45,30", dialog=[f"!type {UNDER_TEXT} 去毛刺"])])
        before.insert.translate(100, 0, 0)

        wrong_picks = [FLANK, "90,-5"]
        (after,) = self.annotate(["djedit", *wrong_picks, "142,30", f"!print {UNDER_TEXT}", *LONGER], self.document)
        self.assertEqual(self.printed(), ["1004=去毛刺"])
        self.assertEqual(after.words, ["C2.5(两端各一处)", "去毛刺"])
        self.assertEqual(after.record, {1: "2.5", 2: "45", 3: "两端各一处", 4: "去毛刺", 5: "3", 6: "0"})
        self.assertEqual(ends(after.shelf)[:2], (140, 30))
        self.assertGreater(after.shelf.dxf.end.x, before.shelf.dxf.end.x + 100 + 15)
        self.assertNear((*after.texts[0].dxf.insert.vec2, after.texts[0].dxf.height), (145, 32, 7))
        self.assertNear(after.texts[1].dxf.insert, (145, 21))

    def test_a_shelf_against_the_reading_direction_grows_outwards_and_a_copy_keeps_its_block(self):
        (before,) = self.annotate(djbz("10,30"))
        copy = before.insert.copy().translate(0, 50, 0)
        self.document.modelspace().add_entity(copy)
        before.insert.translate(-100, 0, 0)

        edited, untouched = self.annotate(["!double -70,30", *LONGER], self.document)
        # The longer text ends where the old one ended, short of the knee at x = -60.
        start = edited.texts[0].dxf.insert.x
        self.assertLess(start, -90 - 15)
        self.assertEqual((edited.words, ends(edited.shelf)), (["C2.5(两端各一处)"], (-60, 30, round(start, 5), 30)))
        self.assertNear(edited.texts[0].dxf.insert, (start, 31))
        self.assertEqual((untouched.words, ends(untouched.shelf)), (["C4"], (40, 80, 10, 80)))

        # Back to the old text, back to the old place.
        shrunk = self.annotate(["djedit", "-70,30", f"!type {ANGLE} 4", f"!type {REMARK} ", OK], self.document)[0]
        self.assertEqual(shrunk.words, ["C4"])
        self.assertNear(shrunk.texts[0].dxf.insert, (-90, 31), tolerance=1e-4)
        self.assertNear(shrunk.shelf.dxf.end, (-90, 30), tolerance=1e-4)

    def test_turned_texts_stay_on_their_shelf(self):
        turned_by_button = djbz("30,50", drag=["!right"])
        turned_by_ucs = ["UCS", "Z", "90", *djbz("60,-20", "18,-52", drag=["!right"]), "UCS", "W"]
        chamfers = self.annotate([*turned_by_button, *turned_by_ucs, "djedit", "30,45", *LONGER,
                                  "djedit", "20,55", *LONGER])
        for chamfer, (x, y) in zip(chamfers, [(30, 50), (20, 60)], strict=True):
            self.assertNear((*chamfer.texts[0].dxf.insert.vec2, chamfer.texts[0].dxf.rotation), (x - 1, y, 90))
            self.assertNear(chamfer.shelf.dxf.end, (x, y + 25), tolerance=10)
            self.assertNear(chamfer.shelf.dxf.start, (x, y - 10))

    def test_edited_texts_go_onto_the_sites_text_layer_after_reopening(self):
        self.write_suite_file("LayerDef.dat", self.read_suite_file("LayerDef.dat").replace("ThinText 6文字层", "ThinText 文字层"))
        self.annotate(djbz("60,30"))
        placed = self.document
        for opening in (["djedit", "45,30"], ["!double 45,30"]):
            (chamfer,) = self.annotate([*opening, f"!type {REMARK} 两处", OK], placed)
            self.assertEqual([(text.dxf.text, text.dxf.layer) for text in chamfer.texts], [("C4(两处)", "文字层")])
            self.assertNotIn("6文字层", self.document.layers)

    def test_a_gb_style_without_text_style_still_lets_the_edit_through(self):
        drawing = shaft()
        drawing.dimstyles.new("VL_GBDIM").dxf.discard("dimtxsty")
        (chamfer,) = self.annotate([*djbz("60,30"), "djedit", "45,30", f"!type {REMARK} 两处", OK], drawing)
        self.assertEqual((chamfer.words, chamfer.record[3]), (["C4(两处)"], "两处"))

    def test_an_annotation_that_cannot_be_rebuilt_is_left_as_it_is_and_the_user_told(self):
        (placed,) = self.annotate(djbz("60,30"))
        without_direction = placed.insert.get_xdata("VL_DJBZ")[:-2]
        odd_block = placed.insert.copy().translate(0, 50, 0)
        self.document.modelspace().add_entity(odd_block)
        odd = self.document.blocks.new("VELDA_DJBZ_9", base_point=(40, 30))
        odd.add_line((40, 30), (60, 30))
        odd.add_circle((40, 30), 1)
        odd_block.dxf.name = "VELDA_DJBZ_9"
        placed.insert.set_xdata("VL_DJBZ", without_direction)

        before = [(chamfer.insert.dxf.name, chamfer.record) for chamfer in self.annotate([], self.document)]
        after = self.annotate(["djedit", "45,30", "djedit", "45,80"], self.document)
        self.assertEqual(self.output.count("已损坏，无法修改"), 2)
        self.assertEqual([(chamfer.insert.dxf.name, chamfer.record) for chamfer in after], before)

    def test_an_edit_without_changes_leaves_the_annotation_as_it_is(self):
        def looks(chamfer):
            return [tuple(round(value, 6) for value in text.dxf.insert.vec2) for text in chamfer.texts], ends(chamfer.shelf)

        for under_text in ("(gjpqy)", "两端倒角后去毛刺并清理"):
            with self.subTest(under_text=under_text):
                (placed,) = self.annotate(djbz("60,30", dialog=[f"!type {UNDER_TEXT} {under_text}"]))
                (edited,) = self.annotate(["djedit", "50,30", OK], self.document)
                self.assertEqual(looks(edited), looks(placed))

    def test_an_edit_keeps_the_form_that_the_draftsman_chose(self):
        cycled = [f"!click {SYMBOL}"] * 3
        (chamfer,) = self.annotate([*djbz("60,30", dialog=cycled), "!double 45,30", f"!type {REMARK} 两处", OK])
        self.assertEqual((chamfer.words, chamfer.record[5]), (["4×45%%d(两处)"], "2"))

    def test_cancel_and_undo_change_nothing(self):
        # Enter and the right button end djedit as Esc does, after a pick that misses too.
        (chamfer,) = self.annotate([*djbz("45,30"), "!double 42,30", *LONGER, "U", "!double 42,30", "!click 2", "U",
                                    "djedit", "42,30", f"!type {ANGLE} 9", "!click 2", "djedit", "!esc",
                                    "djedit", "", "djedit", "90,-5", "!right"])
        self.assertEqual((chamfer.insert.dxf.name, chamfer.words, chamfer.record[1]),
                         ("VELDA_DJBZ_0", ["C4"], "4"))
        # A double click runs djedit, which U names, also when it was cancelled.
        self.assertEqual(self.output.count("已放弃 djedit。"), 2)
