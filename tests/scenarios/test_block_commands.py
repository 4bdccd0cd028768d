"""The host's commands for blocks and attributes."""

from ezdxf.enums import TextEntityAlignment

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
                             "!double -2,0", "lost", "!esc"])
        self.assertEqual([attribute.dxf.text for attribute in drawing.modelspace()[0].attribs], ["轴", ""])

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
