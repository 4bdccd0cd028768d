"""tkrk: making library entries, and the slides of drawings that are added in the browser."""

import shutil

import ezdxf

from block_library import SIZE_X, BlockLibrary, sizes_of, suite_form

SELECT = ["W", "50,150", "2200,1300", ""]


def workpiece():
    """A plate of 2000 x 1000 x 40 with its corner at 100,200, between two other entities and grouped with one."""
    document = ezdxf.new()
    space = document.modelspace()
    far = space.add_circle((9000, 9000), 50, {"color": 5})
    edge = space.add_line((100, 200), (2100, 1200, 40), {"color": 3})
    hole = space.add_circle((600, 700), 100, {"color": 3})
    space.add_line((-500, 0), (-400, 0), {"color": 5})
    document.groups.new("MIXED", selectable=False).extend([hole, far])
    document.groups.new("PLATE").extend([edge])
    return document


def content(drawing):
    return ([(entity.dxftype(), entity.dxf.handle) for entity in drawing.modelspace()],
            {name: set(group.handles()) for name, group in drawing.groups})


def slide_colors(path):
    """The colours of a slide that holds only plain lines."""
    data, colors, at = path.read_bytes(), set(), 31
    while data[at + 1] != 0xFC:
        is_color = data[at + 1] == 0xFF
        colors |= {data[at]} if is_color else set()
        at += 2 if is_color else 8
    return colors


class Entries(BlockLibrary):
    def make(self, script):
        """Plays a script on the workpiece, which must come out as it went in."""
        start = workpiece()
        self.assertEqual(content(self.draw(script, start)), content(start))

    def test_an_entry_has_its_size_its_base_point_and_a_slide_of_itself_alone(self):
        corners = {"": (0, 0, 0), "q": (0, 0, 0), "m": (-1000, 0, 0), "Centre": (-1000, -500, 0),
                   "T": (-1000, -500, -40), "600,700": (-500, -500, 0)}
        self.make([line for number, answer in enumerate(corners)
                   for line in ["tkrk", f"!file {self.folder}/p.{number}.dwg", *SELECT, answer]])
        for number, corner in enumerate(corners.values()):
            entry = self.read(f"p.{number}.dwg")
            self.assertEqual([entity.dxftype() for entity in entry.modelspace()], ["LINE", "CIRCLE"] + ["ATTDEF"] * 3)
            self.assertNear(entry.modelspace()[0].dxf.start, corner)
            self.assertEqual(sizes_of(entry), {"XSIZE": "2000.0000", "YSIZE": "1000.0000", "ZSIZE": "40.0000"})
            self.assertEqual(slide_colors(self.folder / f"p.{number}.sld"), {1, 3})
        size = entry.modelspace()[-1].dxf
        self.assertEqual((size.insert, size.height, size.flags, size.prompt), ((0, 0, 0), 0.5, 9, "ZSIZE"))
        self.assertEqual(self.stored(), {"Block": suite_form(self.folder / "p.5.dwg")})
        self.assertEqual(self.stored("Path"), {"Application": suite_form(self.suite) + "\\TuKu\\"})

    def test_only_a_drawings_extension_is_cut_from_the_name(self):
        (self.folder / "M6.dwg").write_text("old")
        names = {"M6.8 螺钉": "M6.8 螺钉", "螺栓 M8x1.25": "螺栓 M8x1.25", "plate.DWG": "plate"}
        self.make([line for name in names for line in ["tkrk", f"!file {self.folder}/{name}", *SELECT, ""]])
        self.assertNotIn("已存在", self.output)
        self.assertEqual((self.folder / "M6.dwg").read_text(), "old")
        for title in names.values():
            with self.subTest(title):
                self.assertEqual(sizes_of(self.read(f"{title}.dwg"))["XSIZE"], "2000.0000")
                self.assertEqual(slide_colors(self.folder / f"{title}.sld"), {1, 3})

        # The question names the drawing that would be replaced, and No leaves it.
        (self.folder / "M6.8 螺钉.dwg").write_text("old")
        self.make(["tkrk", f"!file {self.folder}/M6.8 螺钉", "!click 7"])
        self.assertIn("M6.8 螺钉.dwg 已存在，是否替换？", self.output)
        self.assertEqual((self.folder / "M6.8 螺钉.dwg").read_text(), "old")

    def test_an_entry_made_in_a_ucs_comes_back_where_it_was(self):
        drawing = self.draw(["UCS", "100,200", "tkrk", f"!file {self.library}/平面家具/板", "W", "-50,-50", "2100,1100",
                             "", "500,500", "tkshch", "!click cmdOK", f"!print {SIZE_X}", "!click 1", "500,500", "0"],
                            workpiece())
        self.assertIn(f"{SIZE_X}=2000\n", self.output)
        self.assertNear(next(drawing.modelspace()[-1].virtual_entities()).dxf.start, (100, 200))

    def test_an_entry_remade_from_its_own_reference_can_be_inserted(self):
        path = self.offer("Door")
        insert = ["tkshch", "!click cmdOK", "!click 1", "0,0", "0"]
        drawing = self.draw([*insert, "CIRCLE", "0,0", "9", "tkrk", f"!file {path.parent}/door", "ALL", "", "0,0"])
        self.assertEqual([block.name for block in drawing.blocks if "oor" in block.name], ["Door"])
        self.assertEqual(drawing.modelspace()[0].dxf.name, "Door")

        earlier, circle = self.draw(insert).modelspace()[0].virtual_entities()
        self.assertEqual((len(earlier.block()), circle.dxf.radius), (2, 9))

    def test_a_cancelled_first_entry_leaves_the_browser_starting_in_the_default_folder(self):
        self.play(["tkrk", "!esc", "tkbj", "!print Dir1", "!click cmdCancel"])
        self.assertIn("Dir1=总平面图例\n", self.output)
        self.assertEqual(self.stored(), {"Block": suite_form(self.suite) + "\\TuKu\\总平面图例\\"})

    def test_an_old_entry_is_replaced_only_by_a_new_one_that_was_written(self):
        drawing, slide = self.folder / "old.dwg", self.folder / "old.sld"
        drawing.write_text("old")
        slide.write_text("old")
        self.store("Tuku", "Block", "before")
        start = ["tkrk", f"!file {drawing}"]
        self.make(["tkrk", "!esc", *start, "!esc", *start, "", *start, *SELECT, "!esc", *start, *SELECT, "x"])
        drawing.chmod(0o444)
        self.make([*start, *SELECT, ""])
        self.assertIn(f"{drawing}: 无法保存图形", self.output)
        self.assertEqual((drawing.read_text(), slide.read_text(), self.stored()), ("old", "old", {"Block": "before"}))

        drawing.chmod(0o644)
        self.make([*start, *SELECT, ""])
        self.assertEqual(len(self.read(drawing).modelspace()), 5)
        self.assertEqual(slide_colors(slide), {1, 3})

    def test_added_drawings_get_slides_and_a_damaged_one_costs_nothing(self):
        folder = self.offer("first").parent
        workpiece().saveas(self.folder / "Good.dwg")
        shutil.copy(self.folder / "Good.dwg", self.folder / "last.dwg")
        (self.folder / "bad.dwg").write_text("no drawing")
        files = "|".join(str(self.folder / name) for name in ("Good.dwg", "bad.dwg", "last.dwg"))
        drawing = self.draw(["CIRCLE", "0,0", "7", "tkbj", "!click cmdAddBlock", f"!file {files}"])
        self.assertEqual([circle.dxf.radius for circle in drawing.modelspace()], [7])
        self.assertEqual({slide.name: slide_colors(slide) for slide in folder.glob("*.sld")},
                         {"good.sld": {3, 5}, "last.sld": {3, 5}})
        self.assertEqual(self.stored(), {"Block": suite_form(folder / "last.dwg")})
