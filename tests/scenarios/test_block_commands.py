"""The host's commands for blocks and attributes."""

import ezdxf
from ezdxf.entities import MText
from ezdxf.enums import TextEntityAlignment
from ezdxf.math import Vec2
from ezdxf.render.mleader import ConnectionSide

from bare_host import BareHost, command, new_drawing, outline


class Blocks(BareHost):
    def save_part(self, path, radius=2):
        document, space = new_drawing()
        document.header["$INSBASE"] = (10, 10, 0)
        document.layers.add("轮廓", color=3)
        space.add_circle((10, 10), radius, {"layer": "轮廓"})
        space.add_attdef("NAME", text="轴", height=2).set_placement((14, 10), align=TextEntityAlignment.RIGHT)
        space.add_attdef("SIZE", (10, 10), "4", dxfattribs={"flags": 9})
        document.saveas(path)

    def test_insert_from_files(self):
        self.save_part(self.suite / "M6.5.dwg")
        self.save_part(self.folder / "other.dwg", radius=3)
        drawing = self.draw([
            "-INSERT", "missing", "m6.5", "0,0", "0", "2", "", "90", "齿轮",
            "MOVE", "L", "", "0,0", "100,0",
            "SETVAR", "ATTREQ", "0",
            command(".-INSERT", f"{self.suite}/M6.5.dwg", "@5,5", "1", "1", 0),
            command("-INSERT", "B=M6.5", "@0,0", 1, 1, 0, "-INSERT", "B=other.dwg", "@0,0", 1, -1, 0),
            "-INSERT", "other", "1,1", "!esc",
        ])
        references = list(drawing.modelspace())
        self.assertEqual(outline(references), [("INSERT", "M6.5", 100, 0, 2, 2, 90), ("INSERT", "M6.5", 5, 5, 1, 1, 0),
                                               ("INSERT", "B", 0, 0, 1, 1, 0), ("INSERT", "B", 0, 0, 1, -1, 0)])
        self.assertEqual([[attribute.dxf.text for attribute in reference.attribs] for reference in references[:2]],
                         [["齿轮", "4"], ["轴", "4"]])
        name = references[0].attribs[0].dxf
        self.assertNear(name.align_point, (100, 8))
        self.assertLess(name.insert.y, 2)
        self.assertEqual(outline(references[2].virtual_entities())[0], ("CIRCLE", 0, 0, 3))
        self.assertEqual(drawing.layers.get("轮廓").color, 3)
        self.assertNotIn("other", drawing.blocks)

    def test_an_inserted_file_names_the_definitions_that_the_drawing_keeps_in_place_of_its_own(self):
        part, space = new_drawing()
        for name, radius in (("BOLT", 2), ("NUT", 1), ("WASHER", 4)):
            part.blocks.new(name).add_circle((0, 0), radius)
            space.add_blockref(name, (0, 0))
        part.saveas(self.folder / "part.dxf")
        document, _ = new_drawing()
        document.blocks.new("BOLT").add_circle((0, 0), 3)
        # The drawing's own NUT is made by the host, the file's by another program, to the same shape.
        drawing = self.draw(["CIRCLE", "0,0", "1", "-BLOCK", "NUT", "0,0", "L", "",
                             "-INSERT", "part.dxf", "50,50", "", "", ""], document)
        self.assertEqual(self.output.count("的重复定义被忽略。"), 1)
        self.assertIn("块“BOLT”的重复定义被忽略。", self.output)
        self.assertEqual(outline(drawing.blocks["BOLT"]), [("CIRCLE", 0, 0, 3)])

    def test_odd_content_of_a_file_does_not_keep_it_from_being_a_block(self):
        groups = ("0 SECTION 2 BLOCKS 0 BLOCK 2 ??? 0 ENDBLK 0 ENDSEC 0 SECTION 2 ENTITIES "
                  "0 CIRCLE 10 1 20 1 40 0 210 0 220 0 230 0 0 LEADER 10 0 20 0 0 INSERT 2 ??? 43 0 "
                  "0 ATTDEF 2 TAG 1 value 40 0 0 ENDSEC 0 EOF")
        (self.folder / "odd.dxf").write_text(groups.replace(" ", "\n"))
        drawing = self.draw(["-INSERT", "odd", "5,5", "2", "2", "0", "", "EXPLODE", "L"])
        self.assertEqual(outline(drawing.modelspace()),
                         [("CIRCLE", 7, 7, 0), ("INSERT", "???", 5, 5, 2, 2, 0), ("ATTDEF",)])

    def test_attedit_is_all_or_nothing(self):
        self.save_part(self.folder / "part.dwg")
        drawing = self.draw(["-INSERT", "part", "0,0", "", "", "", "", "ATTEDIT", "50,50", "-2,0", "", ".",
                             "ATTEDIT", "-2,0", "lost", "!esc"])
        self.assertEqual([attribute.dxf.text for attribute in drawing.modelspace()[0].attribs], ["轴", ""])

    def test_a_value_of_several_lines_is_offered_and_replaced_whole(self):
        def lines(text, insert):
            mtext = MText.new(dxfattribs={"insert": insert, "char_height": 2, "width": 20})
            mtext.text = text
            return mtext

        # Only R2018 holds an attribute of several lines.
        document = ezdxf.new("R2018")
        space = document.modelspace()
        block = document.blocks.new("TAGB")
        block.add_circle((0, 0), 5)
        block.add_attdef("NOTE", (0, 0), "old", dxfattribs={"height": 2}).embed_mtext(lines("默认\\P第二行", (0, 0)))
        space.add_blockref("TAGB", (10, 10)).add_attrib("NOTE", "old", (10, 10), {"height": 2}).embed_mtext(
            lines("old line one\\Pold line two", (10, 10)))
        cases = [
            (["ATTEDIT", "10,10", "新的值"], "NOTE <old line one\\Pold line two>: ", "新的值"),
            (["ATTEDIT", "10,10", ""], "NOTE <old line one\\Pold line two>: ", "old line one\nold line two"),
            (["ATTEDIT", "10,10", "."], "NOTE <old line one\\Pold line two>: ", ""),
            (["-INSERT", "TAGB", "50,50", "", "", "", "新的\\P两行"], "NOTE <默认\\P第二行>: ", "新的\n两行"),
        ]
        for script, prompt, shown in cases:
            with self.subTest(script=script):
                drawing = self.draw(script, document)
                self.assertIn(prompt, self.output)
                attribute = drawing.modelspace()[-1].attribs[0]
                self.assertEqual(attribute.plain_mtext(), shown)
                # A program that shows one line shows the first.
                self.assertEqual(attribute.dxf.text, shown.split("\n")[0])
        # Its lines are wrapped where they were.
        scaled = self.draw(["SCALE", "ALL", "", "0,0", "2"], document).modelspace()[0].attribs[0].virtual_mtext_entity()
        self.assertEqual((scaled.dxf.char_height, scaled.dxf.width, scaled.dxf.insert), (4, 40, (20, 20)))

    def test_a_double_click_offers_what_shows_and_says_so(self):
        self.save_part(self.folder / "part.dwg")
        drawing = self.draw(["-INSERT", "part", "0,0", "", "", "", "", "!double -2,0", "齿轮", "LINE", "0,0", "9,9", "",
                             "!double 9,9", "U", "!double -2,0", "!esc", "U"])
        self.assertEqual([attribute.dxf.text for attribute in drawing.modelspace()[0].attribs], ["齿轮", "4"])
        self.assertIn("命令: ATTEDIT\n", self.output)
        # A double click that runs nothing is no step, one that runs ATTEDIT is one.
        self.assertEqual(len(drawing.modelspace()), 1)
        self.assertIn("已放弃 LINE。", self.output)
        self.assertIn("已放弃 ATTEDIT。", self.output)
        self.assertNotIn("SIZE <", self.output)

    def test_block_and_purge(self):
        circle = ["CIRCLE", "10,10", "2"]
        drawing = self.draw([
            *circle, "-BLOCK", "a|b", "USED", "0,0", "L", "",
            *circle, command("-block", "used", "Y", "@9,9", "@all", ""),
            *circle, command("-block", "GONE", "@0,0", "@all", ""),
            command("-INSERT", "GONE", "@0,0", 1, 1, 0, "ERASE", "L", "", "-INSERT", "USED", "@0,0", 1, 1, 0),
            "-BLOCK", "USED", "Y", "0,0", "L", "",
            *(command("-purge", "b", name, "y", "y") for name in ("USED", "gone", "NEVER", "*Model_Space")),
        ])
        self.assertEqual(self.results(), ["norm"] * 7)
        self.assertEqual(outline(drawing.modelspace()), [("INSERT", "USED", 0, 0, 1, 1, 0)])
        self.assertEqual(outline(drawing.blocks["USED"]), [("CIRCLE", 1, 1, 2)])
        self.assertNotIn("GONE", drawing.blocks)

    def test_purge_keeps_a_block_that_another_entity_points_at(self):
        def multileader(document, space):
            leader = space.add_multileader_block("Standard")
            leader.set_content("TAG")
            leader.add_leader_line(ConnectionSide.left, [Vec2(-20, -20)])
            leader.build(insert=Vec2(-10, -10))

        def extended_data(document, space):
            document.appids.add("APP")
            space.add_line((0, 0), (1, 0)).set_xdata("APP", [(1005, document.blocks["TAG"].block_record_handle)])

        for pointing in (multileader, extended_data):
            with self.subTest(pointing.__name__):
                document, space = new_drawing()
                document.blocks.new("TAG").add_circle((0, 0), 2)
                pointing(document, space)
                for erase, purged in (([], False), (["ERASE", "ALL", ""], True)):
                    drawing = self.draw([*erase, "-PURGE", "B", "TAG", "Y", "Y"], document)
                    self.assertEqual("TAG" not in drawing.blocks, purged)
                    self.assertEqual("块“TAG”正被引用，未清理。" not in self.output, purged)

    def test_wblock_and_oops(self):
        drawing = self.draw([
            "CIRCLE", "0,0", "1", "ERASE", "L", "", "CIRCLE", "10,10", "2",
            command("-wblock", "no/folder", "", "@0,0", "@all", ""), "OOPS",
            command("-wblock", "M6.5", "", "@8,8", "@all", ""), "SAVEAS", "without.dxf", "oops",
        ])
        self.assertEqual(self.results(), ["error", "norm"])
        self.assertEqual(outline(self.read("M6.5.dwg").modelspace()), [("CIRCLE", 2, 2, 2)])
        self.assertEqual(len(self.read("without.dxf").modelspace()), 0)
        self.assertEqual(outline(drawing.modelspace()), [("CIRCLE", 10, 10, 2)])

    def test_wblock_writes_in_the_axes_of_the_ucs_as_block_does(self):
        document, space = new_drawing()
        space.add_line((100, 100), (100, 110))
        space.add_line((100, 100), (90, 100))
        drawing = self.draw(["UCS", "100,100", "UCS", "Z", "90", "-WBLOCK", "wb.dxf", "", "0,0", "5,0", "",
                             "-BLOCK", "NB", "0,0", "0,5", "", "-INSERT", "wb.dxf", "0,0", "1", "1", "0", "EXPLODE",
                             "L", "-INSERT", "NB", "0,0", "1", "1", "0", "EXPLODE", "L"], document)
        self.assertEqual(outline(self.read("wb.dxf").modelspace()), [("LINE", 0, 0, 10, 0)])
        self.assertEqual(outline(drawing.blocks["NB"]), [("LINE", 0, 0, 0, 10)])
        self.assertEqual(outline(drawing.modelspace()), [("LINE", 100, 100, 100, 110), ("LINE", 100, 100, 90, 100)])

    def test_oops_brings_back_all_but_a_reference_whose_block_is_gone(self):
        document, space = new_drawing()
        document.blocks.new("BATT").add_circle((0, 0), 2)
        space.add_blockref("BATT", (50, 0))
        space.add_line((0, 0), (10, 0))
        space.add_circle((20, 20), 3)
        drawing = self.draw(["ERASE", "ALL", "", "-PURGE", "B", "BATT", "Y", "Y", "OOPS"], document)
        self.assertEqual(outline(drawing.modelspace()), [("LINE", 0, 0, 10, 0), ("CIRCLE", 20, 20, 3)])
        self.assertIn("1 个对象未能恢复：图形中没有 BLOCK“BATT”。", self.output)

    def test_a_wblock_onto_a_file_that_exists_asks_first(self):
        drawing = ["CIRCLE", "0,0", "5", "LINE", "20,0", "30,0", "", "SAVEAS", "keep.dxf"]
        self.play([*drawing, "-WBLOCK", "keep.dxf", "", "-WBLOCK", "keep.dxf", "N"])
        self.assertEqual(self.output.count("文件“keep.dxf”已存在，是否替换？ [是(Y)/否(N)] <N>"), 2)
        self.assertEqual(len(self.read("keep.dxf").modelspace()), 2)
        self.play([*drawing, "Y", "-WBLOCK", "keep", "Y", "", "0,0", "5,0", ""])
        self.assertEqual(outline(self.read("keep.dwg").modelspace()), [("CIRCLE", 0, 0, 5)])
        self.play([*drawing, "Y", "-WBLOCK", "keep.dxf", "Y", "", "0,0", "5,0", ""])
        self.assertEqual(outline(self.read("keep.dxf").modelspace()), [("CIRCLE", 0, 0, 5)])

    def test_a_copy_takes_along_what_applications_keep_in_the_entity(self):
        document, space = new_drawing()
        circle = space.add_circle((0, 0), 5)
        circle.new_extension_dict().add_xrecord("MYDATA").reset([(1, "important"), (40, 7.5)])
        document.saveas(self.folder / "xd.dxf")
        cases = [
            ("-BLOCK", "xd.dxf", ["-BLOCK", "BB", "0,0", "5,0", ""], lambda saved: saved.blocks["BB"]),
            ("-WBLOCK", "xd.dxf", ["-WBLOCK", "wb.dxf", "", "0,0", "5,0", ""],
             lambda saved: self.read("wb.dxf").modelspace()),
            ("-INSERT", None, ["-INSERT", "xd", "0,0", "1", "1", "0"], lambda saved: saved.blocks["xd"]),
        ]
        for name, start, script, space_of in cases:
            with self.subTest(command=name):
                (copy,) = space_of(self.draw(script, start))
                self.assertEqual(list(copy.get_extension_dict()["MYDATA"].tags), [(1, "important"), (40, 7.5)])
                self.assertEqual(copy.get_extension_dict().dictionary.dxf.owner, copy.dxf.handle)

    def test_explode(self):
        document, space = new_drawing()
        block = document.blocks.new("B", base_point=(1, 0))
        block.add_line((1, 0), (2, 0))
        block.add_linear_dim((1, 5), (1, 0), (11, 0)).render()
        space.add_blockref("B", (10, 10), {"xscale": 2, "yscale": 2, "rotation": 90, "invisible": 1})
        space.add_lwpolyline([(0, 0, 0), (4, 0, -1), (8, 0, 0)], format="xyb", dxfattribs={"color": 1})
        space.add_mtext("{\\C1;第一}行\\Psecond", {"char_height": 2.5})
        space.add_circle((0, 0), 1)
        drawing = self.draw([command("EXPLODE", "@all")], document)
        circle, line, dimension, straight, arc, *texts = drawing.modelspace()
        self.assertEqual(outline([circle, line, straight, arc]), [("CIRCLE", 0, 0, 1), ("LINE", 10, 10, 10, 12),
                                                                  ("LINE", 0, 0, 4, 0), ("ARC", 6, 0, 2, 0, 180)])
        self.assertEqual((line.dxf.invisible, arc.dxf.color), (0, 1))
        self.assertNear(dimension.dxf.defpoint3, (10, 30))
        self.assertNotEqual(dimension.dxf.geometry, drawing.blocks["B"][1].dxf.geometry)
        self.assertEqual([text.dxf.text for text in texts], ["第一行", "second"])

    def test_explode_takes_apart_a_reference_that_an_uneven_scale_skews(self):
        document, space = new_drawing()
        document.blocks.new("B").add_line((0, 0), (20, 5), {"color": 0})
        document.blocks.new("N").add_blockref("B", (5, 5), {"rotation": 20, "color": 1})
        document.blocks.new("A").add_blockref("B", (0, 0), {"rotation": 20}).add_attrib("TAG", "值", (0, 0))
        space.add_blockref("N", (100, 50), {"xscale": 1, "yscale": 2})
        space.add_blockref("N", (0, 0), {"xscale": 2, "yscale": 2})
        space.add_blockref("A", (0, 0), {"xscale": 1, "yscale": 2})
        drawing = self.draw(["EXPLODE", "ALL"], document)
        # The line stays where the reference showed it; a reference with attributes cannot come apart so.
        self.assertIn("1 个对象不能分解。", self.output)
        kept, line, turned = drawing.modelspace()
        self.assertEqual(outline([kept, turned]), [("INSERT", "A", 0, 0, 1, 2, 0), ("INSERT", "B", 10, 10, 2, 2, 20)])
        self.assertNear(line.dxf.start, (105, 60), 1e-3)
        self.assertNear(line.dxf.end, (122.084, 83.078), 1e-3)
        self.assertEqual(line.dxf.color, 1)

    def test_the_pieces_of_an_explode_look_as_their_entity_did(self):
        thick = {"color": 3, "thickness": 5}
        cases = [
            ("LWPOLYLINE", lambda space: space.add_lwpolyline([(0, 0), (10, 0, 1), (10, 10)], "xyb", dxfattribs=thick)),
            ("POLYLINE", lambda space: space.add_polyline2d([(0, 0), (10, 0), (10, 10)], dxfattribs=thick)),
            ("3-D POLYLINE", lambda space: space.add_polyline3d([(0, 0, 0), (1, 1, 1), (2, 0, 2)], dxfattribs=thick)),
            ("MTEXT", lambda space: space.add_mtext("红色\\P第二行", {"char_height": 3, "color": 3})),
            ("LEADER", lambda space: space.add_leader([(0, 0), (10, 10), (20, 10)], dxfattribs={"color": 3})),
        ]
        for name, make in cases:
            with self.subTest(name):
                document, space = new_drawing()
                entity = make(space)
                entity.rgb = (200, 10, 10)
                entity.transparency = 0.4
                pieces = list(self.draw(["EXPLODE", "ALL"], document).modelspace())
                self.assertGreater(len(pieces), 1)
                self.assertEqual({(piece.dxf.color, piece.rgb, piece.transparency) for piece in pieces},
                                 {(3, (200, 10, 10), entity.transparency)})
                if entity.dxf.hasattr("thickness"):
                    self.assertEqual({piece.dxf.thickness for piece in pieces}, {5})

    def test_explode_leaves_an_external_reference_whole(self):
        document, space = new_drawing()
        document.add_xref_def("part.dxf", "XR")
        block = document.blocks.new("X")
        block.add_line((0, 0), (10, 0))
        block.add_blockref("XR", (5, 5), {"rotation": 20})
        space.add_blockref("XR", (0, 0))
        space.add_blockref("X", (0, 0), {"xscale": 1, "yscale": 2})
        space.add_blockref("X", (100, 0), {"xscale": 2, "yscale": 2})
        drawing = self.draw(["EXPLODE", "ALL"], document)
        # Its entities are in the other drawing; under the uneven scale it cannot stay an INSERT.
        self.assertIn("2 个对象不能分解。", self.output)
        self.assertEqual(outline(drawing.modelspace()), [("INSERT", "XR", 0, 0, 1, 1, 0), ("INSERT", "X", 0, 0, 1, 2, 0),
                                                         ("LINE", 100, 0, 120, 0), ("INSERT", "XR", 110, 10, 2, 2, 20)])
        self.assertEqual(drawing.blocks["XR"].block.dxf.xref_path, "part.dxf")

    def test_explode_takes_apart_old_polylines_and_leaders_and_leaves_a_hatch_and_an_external_reference(self):
        document, space = new_drawing()
        document.add_xref_def("C:\\proj\\base_plan.dwg", "BASEPLAN")
        space.add_blockref("BASEPLAN", (10, 10))
        space.add_polyline2d([(0, 0, 1), (10, 0, 0), (10, 10, 0)], format="xyb", dxfattribs={"color": 3})
        space.add_polyline3d([(0, 0, 0), (1, 1, 1), (2, 0, 2)], close=True)
        space.add_leader([(0, 0), (10, 10), (20, 10)], dxfattribs={"color": 1})
        space.add_hatch().paths.add_polyline_path([(0, 0), (10, 0), (10, 10)])
        drawing = self.draw(["EXPLODE", "ALL"], document)
        self.assertIn("2 个对象不能分解。", self.output)
        reference, hatch, arc, straight, *rest = drawing.modelspace()
        self.assertEqual(outline([reference]), [("INSERT", "BASEPLAN", 10, 10, 1, 1, 0)])
        self.assertEqual(hatch.dxftype(), "HATCH")
        self.assertEqual(outline([arc, straight]), [("ARC", 5, 0, 5, 180, 0), ("LINE", 10, 0, 10, 10)])
        self.assertEqual((arc.dxf.color, straight.dxf.color), (3, 3))
        spatial = [(line.dxf.start, line.dxf.end) for line in rest[:3]]
        self.assertEqual(spatial, [((0, 0, 0), (1, 1, 1)), ((1, 1, 1), (2, 0, 2)), ((2, 0, 2), (0, 0, 0))])
        arrow, *legs = rest[3:]
        self.assertEqual(arrow.dxftype(), "SOLID")
        self.assertEqual(outline(legs), [("LINE", 0, 0, 10, 10), ("LINE", 10, 10, 20, 10)])
        self.assertEqual({piece.dxf.color for piece in [arrow, *legs]}, {1})
