"""The host's commands for drawing and editing, as a draftsman types them."""

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader, tag_compiler

from bare_host import BareHost, command, new_drawing, outline


class Drawing(BareHost):
    def test_every_shape(self):
        drawing = self.draw([
            "line", "0,0", "@10,0", "@10<90", "c",
            "L", "0,20", "5,20", "!esc",
            "PLINE", "20,0", "30,0", "30,5", "C",
            "CIRCLE", "5,5", "-1", "0", "8,9",
            "ARC", "0,5", "3,4", "6,3", "5,0",
            "_TEXT", "1,2", "3.5", "30", "技术 要求",
            "CIRCLE", "1,1", "!esc",
        ])
        self.assertEqual(outline(drawing.modelspace()), [
            ("LINE", 0, 0, 10, 0), ("LINE", 10, 0, 10, 10), ("LINE", 10, 10, 0, 0), ("LINE", 0, 20, 5, 20),
            ("LWPOLYLINE", True, (20, 0, 0), (30, 0, 0), (30, 5, 0)), ("CIRCLE", 5, 5, 5), ("ARC", 0, 0, 5, 0, 90),
            ("TEXT", "技术 要求", 1, 2, 3.5, 30)])

    def test_answers_are_in_the_ucs(self):
        drawing = self.draw([
            "UCS", "O", "100,50", "UCS", "Z", "90", "LINE", "0,0", "10,0", "", "MOVE", "L", "", "0,0", "0,5",
            "UCS", "W", "CIRCLE", "1,1", "1", "UCS", "50,0", "U",
            "UCS", "P", "TEXT", "2,0", "5", "0", "a",
            "UCS", "P", "CIRCLE", "1,1", "1",
        ])
        self.assertEqual(outline(drawing.modelspace()), [
            ("LINE", 95, 50, 95, 60), ("CIRCLE", 1, 1, 1), ("TEXT", "a", 100, 52, 5, 90), ("CIRCLE", 101, 51, 1)])

    def test_u_takes_back_one_command_or_one_bracket(self):
        circle = ["CIRCLE", "0,0", "1"]
        drawing = self.draw([
            "U", *circle,
            "LINE", "0,0", "1,0", "2,2", "", "ZOOM", "E", "U",
            "UNDO", "BE", *circle, "ERASE", "ALL", "", "UNDO", "E", "U",
            command("undo", "BE", *circle, "undo", "E", *circle), "U",
            command("undo", "BE"), "CIRCLE", "0,0", "2", *circle, "U",
            "delete", "ALL", "", "OOPS",
        ])
        self.assertEqual(outline(drawing.modelspace()), [
            ("CIRCLE", 0, 0, 1), ("LINE", 0, 0, 1, 0), ("LINE", 1, 0, 2, 2), ("CIRCLE", 0, 0, 2)])

    def test_u_after_a_command_that_changed_nothing_takes_back_that_command_alone(self):
        for name, nothing in (("CIRCLE", ["CIRCLE", "!esc"]), ("ERASE", ["e", "500,500", ""]), ("ZOOM", ["ZOOM", "E"]),
                              ("REDRAW", ["REDRAW"]), ("UNDO", ["UNDO", "BE", "UNDO", "E"]),
                              ("puppet-command", [command("undo", "BE", "undo", "E")])):
            with self.subTest(name):
                drawing = self.draw(["LINE", "0,0", "10,0", "", *nothing, "U"])
                self.assertEqual(outline(drawing.modelspace()), [("LINE", 0, 0, 10, 0)])
                self.assertIn(f"已放弃 {name}。", self.output)
        drawing = self.draw(["LINE", "0,0", "10,0", "", "ZOOM", "E", "U", "U", "U"])
        self.assertEqual(outline(drawing.modelspace()), [])
        self.assertEqual(self.output.count("已放弃 "), 2)
        self.assertIn("没有可放弃的操作。", self.output)

    def test_a_style_of_fixed_height_decides_the_height_of_a_text(self):
        drawing = self.draw([command("-STYLE", "FIX", "txt.shx", 5, 1, 0, "N", "N"), "TEXT", "0,0", "0", "abc",
                             "SETVAR", "TEXTSTYLE", "Standard", "TEXT", "0,10", "", "0", "def"])
        self.assertEqual([(text.dxf.text, text.dxf.height) for text in drawing.modelspace()],
                         [("abc", 5), ("def", 2.5)])
        self.assertNotIn("指定高度 <5>", self.output)

    def test_a_saved_drawing_tells_its_own_extents(self):
        document, space = new_drawing()
        space.add_line((-5, -5), (0, 0))
        space.add_line((0, 0), (500, 500), {"invisible": 1})
        for script, extents in ((["LINE", "0,0", "100,50", ""], ((-5, -5, 0), (100, 50, 0))),
                                (["ZOOM", "E", "LINE", "0,0", "100,50", "", "U"], ((-5, -5, 0), (0, 0, 0))),
                                (["ERASE", "ALL", ""], ((1e20,) * 3, (-1e20,) * 3))):
            with self.subTest(script[0]):
                header = self.draw(script, document).header
                self.assertEqual((header["$EXTMIN"], header["$EXTMAX"]), extents)

    def test_extended_data_in_world_coordinates_follows_its_entity(self):
        document, space = new_drawing()
        document.appids.add("GEO")
        data = [(1010, (5, 5, 0)), (1011, (5, 5, 0)), (1012, (1, 0, 0)), (1013, (0, 2, 0)), (1041, 3.0), (1042, 2.0),
                (1040, 3.0)]
        space.add_line((0, 0), (10, 0)).set_xdata("GEO", data)
        cases = [
            (["MOVE", "ALL", "", "0,0", "100,50", "SCALE", "ALL", "", "0,0", "2"],
             [5, 5, 0, 210, 110, 0, 2, 0, 0, 0, 1, 0, 6, 4, 3]),
            (["ROTATE", "ALL", "", "0,0", "90"], [5, 5, 0, -5, 5, 0, 0, 1, 0, -1, 0, 0, 3, 2, 3]),
        ]
        for script, expected in cases:
            with self.subTest(script=script):
                line = self.draw(script, document).modelspace()[0]
                values = [tag.value if isinstance(tag.value, tuple) else (tag.value,) for tag in line.get_xdata("GEO")]
                self.assertNear([number for value in values for number in value], expected)

    def test_the_columns_of_a_text_follow_it(self):
        document = ezdxf.new("R2018")
        document.modelspace().add_mtext_dynamic_manual_height_columns(
            "col one text " * 10, width=30, gutter_width=2, heights=[20, 30, 25], dxfattribs={"char_height": 2.5})
        cases = [
            (["SCALE", "ALL", "", "0,0", "2"], (60, 4, [40, 60, 50]), (1, 0, 0), (0, 0, 0)),
            (["MOVE", "ALL", "", "0,0", "5,5", "ROTATE", "ALL", "", "0,0", "90"], (30, 2, [20, 30, 25]), (0, 1, 0),
             (-5, 5, 0)),
        ]
        for script, (width, gutter, heights), direction, insert in cases:
            with self.subTest(script=script):
                (text,) = self.draw(script, document).modelspace()
                self.assertEqual((text.columns.width, text.columns.gutter_width, text.columns.heights),
                                 (width, gutter, heights))
                with open(self.folder / "result.dxf", encoding="utf-8") as file:
                    groups = list(tag_compiler(ascii_tags_loader(file)))
                embedded = groups[groups.index((101, "Embedded Object")):]
                self.assertNear(next(value for code, value in embedded if code == 10), direction)
                self.assertNear(next(value for code, value in embedded if code == 11), insert)
        # Twice the text in columns twice as wide stands as it stood.
        exploded = self.draw(["SCALE", "ALL", "", "0,0", "2", "EXPLODE", "ALL"], document)
        self.assertEqual(sorted({text.dxf.insert.x for text in exploded.modelspace()}), [0, 64])

    def test_settings(self):
        document, space = new_drawing()
        document.dimstyles.new("GB", {"dimtxt": 7})
        # Values that these variables cannot have come back as their defaults.
        document.header["$CELWEIGHT"] = -4
        document.header["$LUNITS"] = 0
        document.header["$INSUNITS"] = 21  # US survey feet, which a drawing keeps
        space.add_line((1, 2), (30, 40))
        space.add_line((0, 0), (500, 500), {"invisible": 1})
        drawing = self.draw([
            "-LINETYPE", "L", "center,PHANTOM", "Velda.LIN", "L", "NOSUCH", "", "",
            command("-STYLE", "仿宋", "txt.shx,big.shx", 3.5, 0.7, 15, "Y", "N"),
            "-DIMSTYLE", "R", "gb",
            "SETVAR", "nosuch", "ltscale", "x", "12.5",
            "SETVAR", "CLAYER", "missing", "",
            "LINE", "2,3", "4,5", "",
            "SETVAR", "CELWEIGHT", "-4", "45", "50", "LINE", "2,3", "6,7", "",
            "SETVAR", "PDMODE", "5", "",
            "ZOOM", "A",
        ], document)
        self.assertEqual([line.dxf.lineweight for line in drawing.modelspace()], [-1, -1, -1, 50])
        self.assertEqual(self.output.count("CELWEIGHT 不能取该值。"), 2)
        self.assertEqual([name in drawing.linetypes for name in ("CENTER", "PHANTOM", "DASHED")], [True, True, False])
        style = drawing.styles.get("仿宋").dxf
        self.assertEqual((style.font, style.bigfont, style.height, style.width, style.oblique, style.generation_flags),
                         ("txt.shx", "big.shx", 3.5, 0.7, 15, 2))
        header = dict(DIMSTYLE="GB", DIMTXT=7, LTSCALE=12.5, CLAYER="0", EXTMIN=(1, 2, 0), EXTMAX=(30, 40, 0),
                      CELWEIGHT=50, LUNITS=2, PDMODE=0, INSUNITS=21)
        self.assertEqual({name: drawing.header[f"${name}"] for name in header}, header)


class Hatches(BareHost):
    def test_an_associative_hatch_follows_its_boundary_only_while_it_can(self):
        document, space = new_drawing()
        square = [(0, 0), (10, 0), (10, 10), (0, 10)]
        boundary = space.add_lwpolyline(square, close=True)
        hatch = space.add_hatch()
        hatch.paths.add_polyline_path(square, flags=1).source_boundary_objects = [boundary.dxf.handle]
        hatch.dxf.associative = 1
        boundary.set_reactors([hatch.dxf.handle])
        cases = [
            (["ERASE", "10,5", ""], ["HATCH"], False),
            (["EXPLODE", "10,5"], ["HATCH", "LINE", "LINE", "LINE", "LINE"], False),
            (["MOVE", "5,5", "", "0,0", "100,0"], ["LWPOLYLINE", "HATCH"], False),
            (["MOVE", "ALL", "", "0,0", "100,0"], ["LWPOLYLINE", "HATCH"], True),
        ]
        for script, kept, follows in cases:
            with self.subTest(script=script):
                drawing = self.draw(script, document)
                self.assertEqual([entity.dxftype() for entity in drawing.modelspace()], kept)
                (saved,) = drawing.modelspace().query("HATCH")
                links = [handle for path in saved.paths for handle in path.source_boundary_objects]
                self.assertEqual((saved.dxf.associative, links), (1, [boundary.dxf.handle]) if follows else (0, []))


class LayerStates(BareHost):
    def test_editing_leaves_out_locked_layers_and_all_leaves_out_frozen_ones(self):
        document, space = new_drawing()
        document.layers.add("FR").freeze()
        document.layers.add("LK").lock()
        space.add_line((0, 0), (10, 0))
        space.add_line((0, 10), (10, 10), {"layer": "FR"})
        space.add_line((20, -5), (20, 20))
        space.add_line((0, 5), (30, 5), {"layer": "LK"})
        plain, frozen, edge, locked = outline(document.modelspace())
        cases = [
            (["ERASE", "ALL", ""], [frozen, locked]),
            (["MOVE", "C", "-1,-1", "11,11", "", "0,0", "0,100"], [("LINE", 0, 100, 10, 100), frozen, edge, locked]),
            (["ERASE", "L", ""], [plain, frozen, edge, locked]),
            (["ERASE", "25,5", ""], [plain, frozen, edge, locked]),
            (["TRIM", "20,0", "", "25,5", ""], [plain, frozen, edge, locked]),
        ]
        for script, kept in cases:
            with self.subTest(script=script):
                drawing = self.draw(script, document)
                self.assertEqual(outline(drawing.modelspace()), kept)
                self.assertIn("\n1 个对象位于锁定的图层上。\n", self.output)

    def test_the_attributes_of_a_reference_on_a_locked_layer_stay(self):
        document, space = new_drawing()
        document.layers.add("LK").lock()
        document.blocks.new("TAG").add_circle((0, 0), 5)
        space.add_blockref("TAG", (10, 10), {"layer": "LK"}).add_attrib("NOTE", "old", (10, 10), {"height": 2})
        for script in (["ATTEDIT", "10,10", "新值", ""], ["!double 10,10"]):
            with self.subTest(script=script):
                drawing = self.draw(script, document)
                self.assertEqual(drawing.modelspace()[0].get_attrib_text("NOTE"), "old")
                self.assertIn("\n1 个对象位于锁定的图层上。\n", self.output)


class Trimming(BareHost):
    def test_every_kind_of_entity(self):
        document, space = new_drawing()
        space.add_line((-3, -100), (-3, 100))
        space.add_line((3, -100), (3, 100))
        for entity in (space.add_line((-10, -20), (10, -20)), space.add_circle((0, 0), 5)):
            entity.new_extension_dict().add_xrecord("附注").reset([(1, "一")])
        space.add_arc((0, 20), 5, 0, 180, dxfattribs={"extrusion": (0, 0, -1)})
        space.add_lwpolyline([(-10, 40), (10, 40), (10, 50), (-10, 50)], close=True)
        space.add_lwpolyline([(3, 70, 0), (8, 70, 1), (-2, 70, 0)], format="xyb")
        space.add_line((20, 0), (30, 0))
        picks = ["0,-20", "5,0", "5,20", "-10,45", "-2,70", "25,0"]
        drawing = self.draw(["TRIM", "-3,90", "3,90", "", *picks, ""], document)
        self.assertEqual(outline(drawing.modelspace())[2:], [
            ("LINE", -10, -20, -3, -20),
            ("ARC", 0, 20, 5, 0, 126.869898),
            ("LWPOLYLINE", False, (-3, 40, 0), (10, 40, 0), (10, 50, 0), (-3, 50, 0)),
            ("LWPOLYLINE", False, (3, 70, 0), (8, 70, 0.414214), (3, 75, 0)),
            ("LINE", 20, 0, 30, 0),
            ("LINE", 3, -20, 10, -20),
            ("ARC", 0, 0, 5, 53.130102, 306.869898)])
        # Each piece has a dictionary of its own.
        pieces = [drawing.modelspace()[index] for index in (2, 7, 8)]
        self.assertEqual([list(piece.get_extension_dict()["附注"].tags) for piece in pieces], [[(1, "一")]] * 3)
        self.assertEqual(len({piece.get_extension_dict().dictionary.dxf.handle for piece in pieces}), 3)

    def test_an_edge_is_extended_only_on_request(self):
        lines = ["LINE", "4,5", "4,9", "", "LINE", "0,0", "10,0", ""]
        for mode, end in (("N", 10), ("E", 4)):
            drawing = self.draw([*lines, command("TRIM", "@all", "", "E", mode, "(", "@last", "@9,0", ")", "")])
            self.assertEqual(outline(drawing.modelspace())[1], ("LINE", 0, 0, end, 0))


class Files(BareHost):
    def test_leaving_a_changed_drawing_asks_first(self):
        yes, no, cancel = "!click 6", "!click 7", "!click 2"
        circle = ["CIRCLE", "0,0", "1"]
        drawing = self.draw([
            "NEW", *circle, "NEW", cancel, "QUIT", cancel, "SAVE", "", f"!file {self.folder}/a.dxf",
            *circle, "OPEN", yes, "a",
            *circle, "CLOSE", no,
            *circle, "OPEN", no, "a.dxf",
        ])
        self.assertEqual(len(drawing.modelspace()), 2)

    def test_a_typed_name_of_another_file_that_exists_is_asked_about(self):
        document, space = new_drawing()
        space.add_circle((0, 0), 5)
        document.saveas(self.folder / "other.dxf")
        line = ["LINE", "0,0", "10,0", ""]
        self.play([*line, "SAVEAS", "other", "", "SAVEAS", "other.dxf", "N"])
        self.assertEqual(outline(self.read("other.dxf").modelspace()), [("CIRCLE", 0, 0, 5)])
        self.assertEqual(self.output.count("文件“other.dxf”已存在，是否替换？ [是(Y)/否(N)] <N>"), 2)
        self.assertNotIn("已保存", self.output)

        self.play([*line, "SAVEAS", "other.dxf", "Y"])
        self.assertEqual(outline(self.read("other.dxf").modelspace()), [("LINE", 0, 0, 10, 0)])
        self.play([*line, "SAVEAS", "other.dxf", "SAVE"], "other.dxf")
        self.assertNotIn("已存在", self.output)
        self.assertEqual(len(self.read("other.dxf").modelspace()), 2)

    def test_saveas_adds_dxf_to_a_name_without_the_extension_of_a_drawing(self):
        self.play(["LINE", "0,0", "10,0", "", "SAVEAS", "JX01.02.003", "SAVEAS", "轴v1.2", "SAVEAS", "盖.DWG"])
        self.assertEqual(sorted(path.name for path in self.folder.glob("*.*") if path.suffix.lower() in (".dxf", ".dwg")),
                         ["JX01.02.003.dxf", "盖.DWG", "轴v1.2.dxf"])
        self.assertEqual(outline(self.read("JX01.02.003.dxf").modelspace()), [("LINE", 0, 0, 10, 0)])

    def test_open_and_insert_take_a_name_for_the_same_file(self):
        for extension, radius in ((".dwg", 1), (".dxf", 2)):
            document, space = new_drawing()
            space.add_circle((0, 0), radius)
            document.saveas(self.folder / f"a{extension}")
        drawing = self.draw(["OPEN", "a", "-INSERT", "a", "10,0", "", "", ""])
        self.assertEqual(outline(drawing.modelspace()), [("CIRCLE", 0, 0, 1), ("INSERT", "a", 10, 0, 1, 1, 0)])
        self.assertEqual(outline(drawing.blocks["a"]), [("CIRCLE", 0, 0, 1)])

    def test_a_native_name_with_a_backslash_is_refused_and_no_other_drawing_is_touched(self):
        (self.folder / "a").mkdir()
        for name, radius in (("a\\b.dxf", 1), ("a/b.dxf", 99)):
            document, space = new_drawing()
            space.add_circle((0, 0), radius)
            document.saveas(self.folder / name)
        before = {name: (self.folder / name).read_bytes() for name in ("a\\b.dxf", "a/b.dxf")}
        refused = "无法使用“{}”：名称中的“\\”会被当作文件夹的分隔符。"
        line = ["LINE", "0,0", "5,5", ""]

        for script, drawing, shown in (
                (["OPEN", f"{self.folder}/a\\b.dxf", *line, "SAVE"], None, f"{self.folder}/a\\b.dxf"),
                ([*line, "SAVEAS", f"{self.folder}/new\\b.dxf"], None, f"{self.folder}/new\\b.dxf"),
                ([*line, "-WBLOCK", f"{self.folder}/a\\b.dxf"], None, f"{self.folder}/a\\b.dxf"),
                (["MSLIDE", f"{self.folder}/a\\b"], None, f"{self.folder}/a\\b.sld"),
                ([*line, "SAVE"], "a\\b.dxf", "a\\b.dxf")):
            process = self.run_script(script, drawing)
            self.assertEqual(process.returncode, 1, process.stdout)
            self.assertIn(refused.format(shown), process.stderr)
        self.play(["OPEN", "", f"!file {self.folder}/a\\b.dxf", "!click 1"])
        self.assertIn(refused.format(f"{self.folder}/a\\b.dxf"), self.output)

        self.assertEqual({name: (self.folder / name).read_bytes() for name in before}, before)
        self.assertEqual(sorted(path.name for path in self.folder.glob("a*")), ["a", "a\\b.dxf"])
        self.assertEqual([path.name for path in (self.folder / "a").iterdir()], ["b.dxf"])

    def test_what_fails_is_reported(self):
        (self.folder / "bad.dxf").write_text("no drawing")
        for script, message in ((["OPEN", "bad.dxf"], "bad.dxf"), (["SAVEAS", "no/folder.dxf"], "folder.dxf"),
                                (["frobnicate"], "frobnicate"), (['(puppet-word "open'], "puppet-word")):
            process = self.run_script(script)
            self.assertEqual(process.returncode, 1)
            self.assertIn(message, process.stderr)
