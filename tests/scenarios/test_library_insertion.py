"""tkshch: choosing a library block, sizing it, placing it."""

import re

import ezdxf

from block_library import EXPLODE, KEEP_RATIO, SCALE_X, SCALE_Y, SIZE_X, SIZE_Y, BlockLibrary

CHOOSE = ["tkshch", "!click cmdOK"]
FIELDS = [f"!print {field}" for field in (SIZE_X, SIZE_Y, SCALE_X, SCALE_Y)]


def placement(reference):
    dxf = reference.dxf
    return [round(value, 6) for value in (*dxf.insert.vec2, dxf.xscale, dxf.yscale, dxf.zscale, dxf.rotation)]


class Insertion(BlockLibrary):
    def shown(self):
        """The four fields, each time that they were printed."""
        values = re.findall(r"^120\d\d=(.*)$", self.output, re.M)
        return [" ".join(values[start:start + 4]) for start in range(0, len(values), 4)]

    def test_a_block_is_sized_placed_and_turned_in_one_undo_step(self):
        self.offer("plate", XSIZE=2000, YSIZE=1000, ZSIZE=7)
        drawing = self.draw([
            "SETVAR", "ORTHOMODE", "1", "UCS", "100,0", "UCS", "Z", "90",
            *CHOOSE, f"!click {KEEP_RATIO}", f"!type {SIZE_X} 4000", "!click 1", "10,20", "30", "UCS", "W",
            *CHOOSE, f"!type {SCALE_Y} -3", "!click 1", "5,5", "",
            *CHOOSE, "!click 1", "0,0", "0", "U",
        ])
        self.assertEqual([placement(entity) for entity in drawing.modelspace()],
                         [[80, 10, 2, 2, 1, 120], [5, 5, 1, -3, 1, 0]])
        self.assertEqual(drawing.header["$ORTHOMODE"], 1)
        self.assertIn("_DOT", drawing.blocks)
        self.assertEqual(self.output.count("图中已有块“plate”，沿用其定义。"), 2)
        self.assertEqual(self.output.count("图中已有块“plate”：插入的是图中的这个块，而不是所选的图形“own\\plate.dwg”；"
                                           "尺寸对话框中也是这个块的尺寸。"), 2)

    def test_a_title_that_is_no_block_name_gives_one(self):
        self.offer("M6;8")
        drawing = self.draw([*CHOOSE, "!click 1", "0,0", "0", *CHOOSE, "!click 1", "5,5", "0"])
        self.assertNotIn("不是有效的名称", self.output)
        self.assertEqual([reference.dxf.name for reference in drawing.modelspace()], ["M6_8", "M6_8"])

    def test_the_fields_follow_each_other_but_the_one_in_use_is_left_alone(self):
        self.offer("plate", XSIZE=3000, YSIZE=500)
        steps = [
            ([], "3000 500 1 1"),
            ([f"!type {SIZE_X} 1000"], "1000 500 0.333 1"),
            ([f"!click {KEEP_RATIO}"], "1000 166.5 0.333 0.333"),
            ([f"!type {SCALE_X} 1."], "3000 500 1. 1"),
            ([f"!type {SCALE_X} 1.0005"], "3001.5 500.25 1.0005 1.0005"),
            ([f"!type {SIZE_X} 3015"], "3015 502.5 1.005 1.005"),
            ([f"!type {SIZE_Y} 1000.70"], "6003 1000.70 2.001 2.001"),
            ([f"!type {SCALE_Y} -"], "6003 1000.5 2.001 -"),
            ([f"!click {KEEP_RATIO}", f"!type {SCALE_Y} 4"], "6003 2000 2.001 4"),
        ]
        self.play([*CHOOSE, *(line for lines, _ in steps for line in lines + FIELDS), "!click 2"])
        self.assertEqual(self.shown(), [fields for _, fields in steps])

    def test_a_kept_ratio_gives_both_axes_the_factor_of_the_size_or_scale_given(self):
        self.offer("arrow", XSIZE=2400, YSIZE=2950)
        keep = [*CHOOSE, f"!click {KEEP_RATIO}"]
        drawing = self.draw([*keep, f"!type {SIZE_X} 1000", *FIELDS, "!click 1", "0,0", "0",
                             *keep, f"!type {SIZE_Y} 1000", "!click 1", "0,0", "0",
                             *keep, f"!type {SIZE_X} 1000", f"!type {SCALE_Y} 0.3", "!click 1", "0,0", "0"])
        self.assertEqual(self.shown(), ["1000 1227.2 0.416 0.416"])
        self.assertEqual([(reference.dxf.xscale, reference.dxf.yscale) for reference in drawing.modelspace()],
                         [(1000 / 2400, 1000 / 2400), (1000 / 2950, 1000 / 2950), (0.3, 0.3)])

        # The north arrow of the starter library stays round.
        drawing = self.draw(["tkshch", "!choose Dir1 总平面图例", "!click shwPictures(0)", "!click cmdOK",
                             f"!click {KEEP_RATIO}", f"!type {SIZE_X} 1000", f"!click {EXPLODE}", "!click 1", "0,0", "0"])
        types = [entity.dxftype() for entity in drawing.modelspace()]
        self.assertIn("CIRCLE", types)
        self.assertNotIn("ELLIPSE", types)

    def test_ok_refuses_what_is_no_size_but_takes_a_flat_block_and_measures_one_without_a_size(self):
        self.offer("flat", XSIZE=100, YSIZE=0)
        drawing = self.draw([*CHOOSE, f"!type {SIZE_X} 0", "!click 1", "!click 1", f"!type {SIZE_X} 2x", "!click 1",
                             "!click 1", f"!type {SIZE_X} 200", "!click 1", "0,0", "0"])
        self.assertEqual(re.findall("请输入.*", self.output), ["请输入一个不为 0 的尺寸。", "请输入一个数。"])
        self.assertEqual(placement(drawing.modelspace()[0]), [0, 0, 2, 1, 1, 0])

        # A drawing added to the library as it was carries no size: it is measured, a line and a half circle.
        self.offer("plain")
        drawing = self.draw([*CHOOSE, *FIELDS, f"!type {SIZE_Y} 5", "!click 1", "0,0", "0"])
        self.assertEqual(self.shown(), ["100 50 1 1"])
        self.assertEqual(placement(drawing.modelspace()[0]), [0, 0, 1, 0.1, 1, 0])
        self.offer("half", XSIZE=300)
        self.play([*CHOOSE, *FIELDS, "!click 2"])
        self.assertEqual(self.shown(), ["300 50 1 1"])

    def test_visible_attributes_follow_the_size(self):
        path = self.offer("level", XSIZE=100, YSIZE=50)
        block = ezdxf.readfile(path)
        block.modelspace().add_attdef("LEVEL", (10, 20), "3.000", dxfattribs={"height": 5})
        block.modelspace().add_attdef("UP", (30, 0), "N", dxfattribs={"height": 5, "rotation": 90})
        block.save()
        drawing = self.draw(["UCS", "Z", "90", *CHOOSE, f"!type {SCALE_X} 2", f"!type {SCALE_Y} 4", "!click 1",
                             "0,0", "-90"])
        level, up = (drawing.modelspace()[0].get_attrib(tag).dxf for tag in ("LEVEL", "UP"))
        self.assertNear([*level.insert.vec2, level.height, level.width], (20, 80, 20, 0.5))
        self.assertNear([*up.insert.vec2, up.height, up.width], (60, 0, 10, 2))

    def test_an_exploded_block_keeps_its_shape_and_leaves_no_size_attributes(self):
        self.offer("dome", XSIZE=100, YSIZE=50, NOTE="kept")
        start = ezdxf.new()
        start.modelspace().add_attdef("XSIZE", (0, 0), "the draftsman's own")
        drawing = self.draw([*CHOOSE, f"!type {SCALE_X} 2", f"!click {EXPLODE}", "!click 1", "10,10", "0"], start)
        own, line, arc, note = drawing.modelspace()
        self.assertEqual((own.dxf.tag, note.dxf.tag, arc.dxftype()), ("XSIZE", "NOTE", "ELLIPSE"))
        self.assertNear(line.dxf.end, (210, 10))
        self.assertNear(list(arc.vertices(arc.params(3)))[1], (110, 60))

    def test_giving_up_at_any_step_leaves_nothing(self):
        self.load_caller()
        self.offer("damaged").write_text("no drawing")
        self.offer("plate", XSIZE=100, YSIZE=50)
        sized = ["place", "!click cmdOK", "!click 1"]
        drawing = self.draw(["place", "!click cmdCancel", "place", "!click cmdOK", "!click 2", *sized, "!esc",
                             *sized, "1,1", "!esc", *sized, "2,2", "0", "place", "!double shwPictures(0)"])
        self.assertEqual([status for status, _ in self.answers()], [-5001, 0, 0, 0, 1, -5001])
        self.assertEqual([placement(entity) for entity in drawing.modelspace()], [[2, 2, 1, 1, 1, 0]])

    def test_giving_up_in_the_chooser_is_an_undo_step_of_its_own(self):
        self.offer("plate")
        drawing = self.draw(["LINE", "0,0", "10,0", "", "tkshch", "!click cmdCancel", "U"])
        self.assertEqual([entity.dxftype() for entity in drawing.modelspace()], ["LINE"])
        self.assertIn("已放弃 tkshch。", self.output)

    def test_the_prompts_follow_the_systems_language(self):
        self.offer("plate")
        for locale, prompts in [("de_DE", "选择插入点:0,0\n选择旋转角度:0"),
                                ("zh_TW", "選擇插入點:0,0\n選擇旋轉角度:0"),
                                ("en_GB", "Insert point:0,0\nRotation angle:0")]:
            with self.subTest(locale):
                self.speak(locale)
                self.assertIn(prompts, self.play([*CHOOSE, "!click 1", "0,0", "0"]))
