"""Drawings from another program go through the host and are read back by that program."""

import resource

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader, tag_compiler
from ezdxf.lldxf.tags import group_tags

from scenario import Scenario
from slips import outline, r2007_drawing_holding, slipped_drawings

LONG_TEXT = "技术要求：未注倒角 C1，\\S+0.1^ -0.2;。\\P" * 30


def plain_drawing(version):
    """What every version of the format can hold."""
    document = ezdxf.new(version, setup=True)
    document.layers.add("轮廓线", color=3, linetype="CENTER")
    document.styles.new("仿宋", dxfattribs={"font": "仿宋.ttf", "width": 0.7})
    document.appids.add("零件")
    block = document.blocks.new("螺钉", base_point=(1, 2))
    block.add_circle((1, 2), 3)
    block.add_attdef("规格", (0, 0), "M6")
    space = document.modelspace()
    space.add_line((0.1, 1e-9), (1e12, -2, 3), {"layer": "轮廓线"}).set_xdata("零件", [(1000, "名称"), (1040, 1.5)])
    space.add_arc((5, 5), 2, 30, 123.456)
    space.add_text("图样 x^2", dxfattribs={"style": "仿宋", "rotation": 15, "insert": (3, 4)})
    space.add_polyline2d([(0, 0, 0.5), (9, 0, 0), (9, 9, 0)], format="xyb", close=True)
    space.add_blockref("螺钉", (20, 20), {"rotation": 45}).add_attrib("规格", "M8 六角", (21, 21))
    space.add_linear_dim((0, 12), (0, 9), (9, 9)).render()
    document.layout().add_circle((100, 100), 7)
    return document


def rich_drawing(version):
    """Adds much that the host does not understand."""
    document = plain_drawing(version)
    space = document.modelspace()
    space.add_mtext(LONG_TEXT, {"insert": (0, 50), "style": "仿宋"})
    outline = space.add_lwpolyline([(0, 0, 0, 0, 1), (4, 0, 0.5, 0.2, 0), (4, 4)], close=True)
    outline.new_extension_dict().add_xrecord("附注").reset([(1, "一"), (310, b"\0\xff"), (160, 2**40), (10, (1, 2))])
    hatch = space.add_hatch()
    hatch.set_pattern_fill("ANSI31", angle=10)
    hatch.associate(hatch.paths.add_polyline_path([(0, 0), (4, 0), (4, 4)]), [outline])
    hatch.paths.add_edge_path().add_arc((2, 1), 0.5, 10, 370)
    space.add_spline([(0, 0), (1, 2), (3, 1), (5, 5)])
    space.add_ellipse((0, 0), (3, 1), 0.5, 0.25, 2)
    space.add_leader([(0, 0), (5, 5), (8, 5)])
    space.add_mline([(0, 0), (10, 0), (10, 10)])
    space.add_image(document.add_image_def("图.png", (64, 48)), (0, 0), (4, 3))
    document.groups.new("组").set_data([outline, hatch])
    sheet = document.layouts.new("第二页")
    sheet.add_viewport((50, 50), (80, 60), (0, 0), 30)
    sheet.add_text("页")
    document.header.custom_vars.append("设计", "王")
    document.header.custom_vars.append("图号", "GB-01")
    document.header["$USERR1"] = 2.5
    return document


def records_by_handle(path):
    """Each record's groups from its first subclass marker on, just as the file has them."""
    rewritten = ("SECTION", "TABLE", "VPORT", "DICTIONARY", "MTEXT")
    with open(path, encoding="utf-8") as file:
        records = group_tags(tag_compiler(ascii_tags_loader(file)))
        return {record.get_handle(): (record.dxftype(), record[record.tag_index(100):])
                for record in records if record.dxftype() not in rewritten and record.has_tag(100)}


class RoundTrips(Scenario):
    def assert_plain_content(self, document):
        line, arc, text, polyline, insert, dimension = list(document.modelspace())[:6]
        self.assertEqual((line.dxf.layer, line.dxf.start, line.dxf.end), ("轮廓线", (0.1, 1e-9), (1e12, -2, 3)))
        self.assertEqual(list(line.get_xdata("零件")), [(1000, "名称"), (1040, 1.5)])
        self.assertEqual((arc.dxf.start_angle, arc.dxf.end_angle), (30, 123.456))
        self.assertEqual((text.dxf.text, text.dxf.style, text.dxf.rotation), ("图样 x^2", "仿宋", 15))
        self.assertEqual([vertex.dxf.bulge for vertex in polyline.vertices], [0.5, 0, 0])
        self.assertTrue(polyline.is_closed)
        self.assertEqual((insert.dxf.rotation, insert.get_attrib_text("规格")), (45, "M8 六角"))
        self.assertEqual(insert.block().block.dxf.base_point, (1, 2))
        self.assertEqual([entity.dxftype() for entity in insert.block()], ["CIRCLE", "ATTDEF"])
        self.assertEqual(dimension.get_measurement(), 9)
        self.assertGreater(len(dimension.get_geometry_block()), 3)
        self.assertEqual(document.layers.get("轮廓线").dxf.linetype, "CENTER")
        self.assertEqual(document.styles.get("仿宋").dxf.font, "仿宋.ttf")
        self.assertEqual([circle.dxf.radius for circle in document.layout().query("CIRCLE")], [7])

    def test_every_version_keeps_its_chinese_names_and_texts(self):
        cases = [("R12", "gbk", "AC1021"), ("R12", "cp1252", "AC1021"), ("R2000", "gbk", "AC1021"),
                 ("R2018", "cp1252", "AC1032")]
        for version, encoding, saved_version in cases:
            with self.subTest(version=version, encoding=encoding):
                document = plain_drawing(version)
                document.encoding = encoding
                saved = self.draw([], document)
                self.assertEqual(saved.dxfversion, saved_version)
                self.assert_plain_content(saved)

    def test_what_the_host_does_not_understand_comes_out_as_it_went_in(self):
        for version in ("R2007", "R2018"):
            with self.subTest(version=version):
                saved = self.draw([], rich_drawing(version))
                start = self.read("start.dxf")
                saved_records = records_by_handle(self.folder / "result.dxf")
                for handle, groups in records_by_handle(self.folder / "start.dxf").items():
                    self.assertEqual(saved_records[handle], groups)
                self.assertEqual(saved.modelspace().query("MTEXT")[0].text, LONG_TEXT)
                self.assertIn("附注", saved.modelspace().query("LWPOLYLINE")[0].get_extension_dict())
                self.assertEqual(len(saved.groups.get("组")), 2)
                self.assertEqual(saved.layout_names(), start.layout_names())
                self.assertEqual(list(saved.header.custom_vars), [("设计", "王"), ("图号", "GB-01")])
                self.assertEqual(saved.header["$USERR1"], 2.5)
                self.assertEqual(list(saved.classes.classes), list(start.classes.classes))

    def test_a_file_of_entities_alone_becomes_a_whole_drawing(self):
        groups = "0 SECTION 2 ENTITIES 0 TEXT 8 图层 6 HIDDEN 7 HZ 10 1 20 2 40 3 1 文字 1001 APP 1070 1 0 ENDSEC 0 EOF"
        (self.folder / "bare.dxf").write_text(groups.replace(" ", "\r\n"), encoding="gbk")
        saved = self.draw([], "bare.dxf")
        self.assertEqual([(text.dxf.text, text.dxf.layer) for text in saved.modelspace()], [("文字", "图层")])
        self.assertIn("图层", saved.layers)
        self.assertIn("APP", saved.appids)

    def test_an_unknown_object_needs_no_owner(self):
        groups = "0 SECTION 2 OBJECTS 0 DICTIONARY 5 C 0 GAUGE 5 F1 330 0 100 Gauge 1 kept 0 ENDSEC 0 EOF"
        (self.folder / "loose.dxf").write_text(groups.replace(" ", "\n"))
        self.draw([], "loose.dxf")
        self.assertEqual(records_by_handle(self.folder / "result.dxf")["F1"], ("GAUGE", [(100, "Gauge"), (1, "kept")]))

    def test_what_hangs_on_an_erased_entity_is_not_saved(self):
        document = ezdxf.new("R2007")
        kept = document.modelspace().add_circle((0, 0), 1)
        erased = document.modelspace().add_circle((9, 0), 2)
        erased.new_extension_dict().add_xrecord("NOTE")
        document.groups.new("BOTH", selectable=False).set_data([kept, erased])
        document.groups.new("EMPTIED").set_data([erased])
        saved = self.draw(["ERASE", "L", ""], document)
        self.assertEqual({name: list(group.handles()) for name, group in saved.groups}, {"BOTH": [kept.dxf.handle]})
        self.assertEqual(len(saved.objects.query("XRECORD")), 0)

    def test_entities_of_every_kind_go_through_a_block_file_into_a_new_drawing(self):
        source = rich_drawing("R2018")
        self.play(["-WBLOCK", "part", "", "5,5", "ALL", ""], source)
        self.read("part.dwg")
        saved = self.draw(["-INSERT", "part.dwg", "0,0", "1", "1", "0"])
        self.assertEqual(saved.dxfversion, "AC1021")
        block = saved.modelspace()[0].block()
        self.assertEqual([entity.dxftype() for entity in block], [entity.dxftype() for entity in source.modelspace()])
        self.assertEqual(block.query("HATCH")[0].paths[0].source_boundary_objects,
                         [block.query("LWPOLYLINE")[0].dxf.handle])
        self.assertEqual(block.query("IMAGE")[0].image_def.dxf.filename, "图.png")


class OtherWriters(Scenario):
    def test_a_slip_of_another_writer_is_mended_told_once_and_saved_right(self):
        for name, sound, slipped, mend in slipped_drawings():
            with self.subTest(name):
                (self.folder / "slipped.dxf").write_bytes(slipped)
                saved = self.draw([], "slipped.dxf")
                told = [line for line in self.output.splitlines() if "已修复" in line]
                self.assertEqual(told, [f"已修复图形文件中的问题：{mend}。"] if mend else [])
                self.assertEqual(outline(saved.modelspace()), outline(sound.modelspace()))

    def test_a_text_in_the_drawings_code_page_is_read_in_it(self):
        # Many writers name code page 1252 whatever their texts are in.
        for code_page in ("ANSI_936", "ANSI_1252"):
            with self.subTest(code_page):
                (self.folder / "gbk.dxf").write_bytes(r2007_drawing_holding("齿轮".encode("gbk"), code_page))
                saved = self.draw([], "gbk.dxf")
                self.assertIn("已修复图形文件中的问题：不符合代码页的文字 1 处。", self.output)
                self.assertEqual(saved.modelspace()[0].dxf.text, "齿轮")

    def test_a_text_in_no_code_page_is_kept_as_it_came(self):
        (self.folder / "odd.dxf").write_bytes(r2007_drawing_holding(b"\xff\xfe"))
        self.draw([], "odd.dxf")
        self.assertIn("无法解码、按原样保留的文字 1 处", self.output)
        self.assertIn(b"\n\xff\xfe\n", (self.folder / "result.dxf").read_bytes())


class Failures(Scenario):
    def test_a_truncated_file_is_named_with_its_last_line(self):
        plain_drawing("R2007").saveas(self.folder / "cut.dxf")
        kept = (self.folder / "cut.dxf").read_bytes().splitlines(keepends=True)[:1001]
        (self.folder / "cut.dxf").write_bytes(b"".join(kept))
        process = self.run_script(["OPEN", "cut.dxf"])
        self.assertNotEqual(process.returncode, 0)
        self.assertIn("cut.dxf:1001: ", process.stdout)

    def test_a_save_without_room_leaves_the_old_file_and_nothing_beside_it(self):
        (self.folder / "out").mkdir()
        (self.folder / "out" / "a.dxf").write_text("old")
        limits = resource.getrlimit(resource.RLIMIT_FSIZE)
        self.addCleanup(resource.setrlimit, resource.RLIMIT_FSIZE, limits)
        resource.setrlimit(resource.RLIMIT_FSIZE, (4096, limits[1]))
        process = self.run_script(["SAVEAS", "out/a.dxf", "Y"])
        self.assertIn("test.scr:3: out/a.dxf: 无法保存图形：磁盘空间不足", process.stderr)
        self.assertEqual([path.read_text() for path in (self.folder / "out").iterdir()], ["old"])

    def test_a_protected_file_stays_as_it_is(self):
        path = self.folder / "locked.dxf"
        ezdxf.new().saveas(path)
        path.chmod(0o444)
        before = path.read_bytes()
        process = self.run_script(["CIRCLE", "0,0", "5", "SAVE"], "locked.dxf")
        self.assertIn("locked.dxf: 无法保存图形：文件被写保护", process.stdout)
        self.assertEqual(path.read_bytes(), before)
