"""Datum symbols: placing them, their dialog, and editing them."""

import math

import ezdxf
from ezdxf.math import Vec3

from scenario import Scenario

STYLE, TABS, EXTRA, LETTER, LABEL, SAVE, HEIGHT = 27000, 27005, 27008, 27009, 27010, 27020, 27024
LEADER_COLOR, SYMBOL_COLOR, TEXT_COLOR, LEADER_WEIGHT, SYMBOL_WEIGHT = range(27013, 27018)
LOOKS_PAGE = f"!choose {TABS} 颜色和线宽设置"
H = 3.5
# How far the middle of each style's head is from its foot, in text heights.
REACH = [1 / 3 + 2.5, 3, 3, 3.8]


def place(*answers, style=0, letter="A", extra=""):
    return ["pelmar", f"!click {STYLE + style}", f"!type {LETTER} {letter}", f"!type {EXTRA} {extra}", "!click 1", *answers]


def add_polyline(layout, kind, vertices):
    """Vertices with their bulges as an LWPOLYLINE, or as the POLYLINE with VERTEXes that older drawings have."""
    if kind == "LWPOLYLINE":
        return layout.add_lwpolyline(vertices, format="xyb")
    return layout.add_polyline2d(vertices, format="xyb")


def part(polylines="LWPOLYLINE"):
    """One element of each kind that a symbol can stand on."""
    drawing = ezdxf.new()
    space = drawing.modelspace()
    space.add_line((0, 0), (0, 100))
    space.add_line((100, 0), (200, 0))
    space.add_circle((300, 50), 40)
    add_polyline(space, polylines, [(400, 0, 0), (500, 0, 1), (500, 100, 0)])
    drawing.blocks.new("WHEEL").add_arc((0, 0), 10, 0, 180)
    space.add_blockref("WHEEL", (700, 0), dxfattribs={"xscale": 3, "yscale": 3})
    space.add_linear_dim(base=(0, 200), p1=(0, 150), p2=(200, 150)).render()
    # A hole and a half-round slot in blocks that are stretched along X: they are drawn as ellipses.
    drawing.blocks.new("HOLE").add_circle((0, 0), 10)
    space.add_blockref("HOLE", (1100, 100), dxfattribs={"xscale": 2, "yscale": 1})
    add_polyline(drawing.blocks.new("SLOT"), polylines, [(10, 0, 1), (-10, 0, 0)])
    space.add_blockref("SLOT", (1300, 100), dxfattribs={"xscale": 2, "yscale": 1})
    return drawing


def on_stretched_hole(degrees, away):
    """The answers that pick the stretched hole at its point of that angle of its own, the point, and the
    direction square to the drawn outline there."""
    angle = math.radians(degrees)
    foot = Vec3(1100 + 20 * math.cos(angle), 100 + 10 * math.sin(angle))
    normal = math.degrees(math.atan2(math.sin(angle) / 10, math.cos(angle) / 20))
    cursor = foot + Vec3.from_deg_angle(normal, away)
    return ([f"{foot.x},{foot.y}", f"{cursor.x},{cursor.y}"], foot, normal if away > 0 else normal + 180)


class Symbol:
    """A placed symbol, found through its group, with the pieces of its head as they are drawn."""

    def __init__(self, drawing, number=0):
        self.members = sorted(drawing.groups.get(f"VELDA_PELMAR_{number}"),
                              key=lambda piece: (piece.dxftype() != "INSERT", int(piece.dxf.handle, 16)))
        self.insert = self.members[0]
        self.foot = self.insert.dxf.insert
        self.head = list(self.insert.virtual_entities())
        self.texts = {piece.dxf.text: piece.dxf for piece in self.head if piece.dxftype() == "TEXT"}
        items = [tag.value for tag in self.insert.get_xdata("VL_PELMAR")[2:-1]]
        self.record = dict(zip(items[::2], items[1::2]))

    def kinds(self):
        return [piece.dxftype() for piece in self.members[1:]], sorted(piece.dxftype() for piece in self.head)


class DatumScenario(Scenario):
    def assertUpright(self, symbol):
        for text in symbol.texts.values():
            self.assertNear(Vec3.from_deg_angle(text.rotation), (1, 0))


class Placing(DatumScenario):
    def test_a_symbol_stands_square_on_every_kind_of_element(self):
        cases = [  # the answers, the foot, the direction
            (["0,50", "20,30"], (0, 30), 0),
            (["150,0", "120,-20"], (120, 0), 270),
            (["340,50", "300,120"], (300, 90), 90),
            (["340,50", "310,50"], (340, 50), 180),
            (["450,0", "460,20"], (460, 0), 90),
            (["550,50", "600,50"], (550, 50), 0),
            (["700,30", "700,80"], (700, 30), 90),
            (["700,30", "690,-50"], (670, 0), 180),  # beyond the arc's ends: at the nearer one
            (["30,200", "40,230"], (40, 200), 90),
            (["900,400", "900,300", "890,300"], (900, 300), 180),
            on_stretched_hole(90, 30),
            on_stretched_hole(0, 30),
            on_stretched_hole(45, 30),
            on_stretched_hole(200, -4),  # from inside, pointing inwards
            (["1300,110", "1300,140"], (1300, 110), 90),
        ]
        script = [line for answers, _, _ in cases for line in place(*answers, extra="2处")]
        # Drawings of older versions have old-style polylines, which draw the same.
        for polylines in ("LWPOLYLINE", "POLYLINE"):
            drawing = self.draw(script, part(polylines))
            for number, (_, foot, degrees) in enumerate(cases):
                with self.subTest(polylines=polylines, foot=foot):
                    symbol = Symbol(drawing, number)
                    letter = Vec3(foot) + Vec3.from_deg_angle(degrees, REACH[0] * H)
                    # The extra text stands under the letter, unless the stem comes from below.
                    points_up = math.sin(math.radians(degrees)) > 0.02
                    self.assertNear(symbol.foot, foot, 1e-4)
                    self.assertNear(symbol.texts["A"].align_point, letter, 1e-4)
                    self.assertNear(symbol.texts["2处"].align_point, letter + (0, 2 * H if points_up else -2 * H), 1e-4)
                    self.assertUpright(symbol)
            self.assertEqual(len(drawing.modelspace().query("TEXT POINT")), 0)

    def test_the_four_styles_at_the_drawing_scale(self):
        script = ["VL_SetDrawScale", "2"]
        for style in range(4):
            script += place("0,50", f"-20,{10 + 25 * style}", style=style, extra="x")
        drawing = self.draw(script, part())

        for style, kinds in enumerate([(["LINE", "LINE"], ["CIRCLE", "TEXT", "TEXT"]),
                                       (["LEADER"], ["CIRCLE", "TEXT", "TEXT"]),
                                       (["LEADER"], ["LINE", "TEXT", "TEXT"]),
                                       (["LEADER"], ["CIRCLE", "LINE", "TEXT", "TEXT"])]):
            symbol = Symbol(drawing, style)
            insert = symbol.insert.dxf
            self.assertEqual(symbol.kinds(), kinds)
            self.assertEqual((insert.name, insert.layer, insert.xscale), (f"VL_PELMAR_{style}", "7标注层", 2))
            self.assertNear(symbol.texts["A"].align_point, (-REACH[style] * 2 * H, 10 + 25 * style - (style == 3) * 1.8 * H))
            self.assertAlmostEqual(symbol.texts["A"].height, 2 * H)
            self.assertEqual([symbol.record[tag] for tag in (90, 300, 301, 302)], [style, "x", "3.5", "A"])
            self.assertTrue(all(piece.has_xdata("VL_PELMAR") for piece in symbol.members))
            self.assertUpright(symbol)

    def test_an_extension_line_reaches_a_symbol_beyond_the_end(self):
        for scale in (1, 10, 0.5):
            with self.subTest(scale=scale):
                drawing = self.draw(["VL_SetDrawScale", str(scale), *place("150,0", "!move 50,9", "215,4")], part())
                (line,) = [line.dxf for line in drawing.modelspace().query("LINE[layer=='8符号标注层']")
                           if not line.has_xdata("VL_PELMAR")]
                self.assertNear((*line.start.vec2, *line.end.vec2), (200, 0, 215 + 2 * H * scale, 0))

    def test_the_extension_line_goes_with_the_symbol(self):
        placed = place("150,0", "215,-20")
        ungroup = ["-GROUP", "U", "VELDA_PELMAR_0"]
        cases = [  # what is done after placing, and where the extension line then ends; none when it is gone
            (["ERASE", "215,-4", ""], None),
            (["MOVE", "215,-4", "", "0,0", "0,-30"], (200, -30, 222, -30)),
            (["!double 215,-4", LOOKS_PAGE, f"!type {HEIGHT} 5", "!click 1"], (200, 0, 225, 0)),
            (["PaperSet", "!click 1003", "!choose 1014 2", "!click 1"], (200, 0, 229, 0)),
            # Without its group the line is known by where it lies, at the head's scale.
            ([*ungroup, "!double 215,-4", LOOKS_PAGE, f"!type {HEIGHT} 5", "!click 1"], (200, 0, 225, 0)),
            (["PaperSet", "!click 1003", "!choose 1014 2", "!click 1", *ungroup, "!double 215,-4", "!click 1"],
             (200, 0, 229, 0)),
        ]
        for answers, ends in cases:
            with self.subTest(command=" ".join(answers)):
                drawing = self.draw([*placed, *answers], part())
                lines = [line.dxf for line in drawing.modelspace().query("LINE[layer=='8符号标注层']")
                         if not line.has_xdata("VL_PELMAR")]
                self.assertEqual(len(lines), 1 if ends else 0)
                if ends:
                    self.assertNear((*lines[0].start.vec2, *lines[0].end.vec2), ends)
                    self.assertEqual(len(Symbol(drawing).members), 4)

    def test_an_extension_line_outside_the_group_goes_with_an_edit(self):
        # As drawings of earlier versions keep it.
        placed = self.draw(place("150,0", "215,-20"), part())
        group = placed.groups.get("VELDA_PELMAR_0")
        group.set_data([piece for piece in group if piece.dxftype() != "LINE" or piece.has_xdata("VL_PELMAR")])
        drawing = self.draw(["!double 215,-4", LOOKS_PAGE, f"!type {HEIGHT} 5", "!click 1"], placed)
        (line,) = [line.dxf for line in drawing.modelspace().query("LINE[layer=='8符号标注层']")
                   if not line.has_xdata("VL_PELMAR")]
        self.assertNear((*line.start.vec2, *line.end.vec2), (200, 0, 225, 0))
        self.assertEqual(len(Symbol(drawing).members), 4)

    def test_a_part_line_where_an_extension_line_would_lie_stays_the_parts(self):
        # The foot is twice the text height short of the line's end, as an extension line would reach past it.
        outline = ezdxf.new()
        outline.modelspace().add_line((0, 0), (37, 0))
        placed = self.draw(place("30,0", "30,-40"), outline)
        edit = ["!double 30,-3", f"!type {LETTER} B", "!click 1"]
        for before in ([], ["-GROUP", "U", "VELDA_PELMAR_0"]):
            with self.subTest(before=" ".join(before)):
                drawing = self.draw([*before, *edit], placed)
                (line,) = [line for line in drawing.modelspace().query("LINE") if not line.has_xdata("VL_PELMAR")]
                self.assertEqual((line.dxf.layer, (*line.dxf.start.vec2, *line.dxf.end.vec2)), ("0", (0, 0, 37, 0)))
                symbol = Symbol(drawing)
                self.assertEqual(sorted(symbol.texts), ["B"])
                self.assertEqual(len(symbol.members), 3)
                self.assertNotIn(line.dxf.handle, [member.dxf.handle for member in symbol.members])

    def test_the_stored_data_that_other_programs_read(self):
        looks = [LOOKS_PAGE, f"!choose {LEADER_COLOR} Red", f"!choose {SYMBOL_COLOR} Blue", f"!choose {TEXT_COLOR} Green"]
        script = ["pelmar", f"!click {STYLE + 1}", f"!type {EXTRA} x", *looks, "!click 1", "0,50", "20,30"]
        symbol = Symbol(self.draw(script, part()))
        transform = [1, 0, 0, 0, 0, 1, 0, 30, 0, 0, 1, 0, 0, 0, 0, 1]
        items = [(90, 1070, 1), (300, 1000, "x"), (301, 1000, "3.5"), (302, 1000, "A"), (93, 1070, 1), (94, 1070, 5),
                 (95, 1070, 3), (96, 1070, -3), (97, 1070, -3), (98, 1070, -3),
                 *((40 + i if i < 8 else 452 + i, 1040, value) for i, value in enumerate(transform))]
        record = [(1000, "DIMDATA"), (1002, "{"), *((code, value) for tag, code, value in items for code, value in
                                                   ((1070, tag), (code, value))), (1002, "}")]
        for piece in symbol.members:
            with self.subTest(piece=piece.dxftype()):
                stored = [(tag.code, round(tag.value, 6) if tag.code == 1040 else tag.value)
                          for tag in piece.get_xdata("VL_PELMAR")]
                self.assertEqual(stored, record)
        (leader,) = [piece for piece in symbol.members if piece.dxftype() == "LEADER"]
        self.assertEqual([(tag.code, tag.value) for tag in leader.get_xdata("ACAD")],
                         [(1000, "DSTYLE"), (1002, "{"), (1070, 176), (1070, 1), (1002, "}")])

    def test_a_polyline_without_a_segment_at_the_pick_is_a_free_point(self):
        self.assertNear(Symbol(self.draw(place("399.9,0", "380,0"), part())).foot, (399.9, 0))

    def test_the_foot_lies_on_the_element_in_a_moved_and_turned_ucs(self):
        script = ["UCS", "100,0", "UCS", "Z", "90", *place("0,-50", "20,-30", style=3)]
        symbol = Symbol(self.draw(script, part()))
        self.assertNear(symbol.foot, (130, 0))
        self.assertNear(symbol.texts["A"].align_point, (130, (3.8 - 0.9) * H))
        self.assertUpright(symbol)

    def test_giving_up_or_taking_back_leaves_nothing(self):
        drawing = self.draw(["pelmar", "!esc", *place("!esc"), *place("900,400", "!esc"),
                             *place("0,50", "!move 9,9", "!esc", style=3, extra="x"),
                             *place("0,50", "!move 9,9", "!right", extra="x"), *place("0,50", "9,9"), "U"], part())
        self.assertEqual(len(drawing.modelspace()), len(part().modelspace()))
        self.assertEqual(len(drawing.groups), 0)
        self.assertNotIn("VL_PELMAR_0", drawing.blocks)


class Dialog(DatumScenario):
    def test_the_next_letter_is_proposed(self):
        cases = [("C", "D"), ("Z", "A"), ("AB", "AC"), ("AZ", "AA"), ("A1", "A1"), ("", "B"), ("E", "A")]
        script = ["pelmar", f"!print {LETTER}"]
        for typed, _ in cases:
            warning = ["!click 1"] if typed == "E" else []
            script += [f"!type {LETTER} {typed}", "!click 1", *warning, "!esc", "pelmar", f"!print {LETTER}"]
        output = self.play([*script, f"!click {STYLE + 3}", f"!print {LABEL}", "!esc"])

        shown = [line.partition("=")[2] for line in output.splitlines() if line.startswith(f"{LETTER}=")]
        self.assertEqual(shown, ["A", *(proposed for _, proposed in cases)])
        self.assertEqual(output.count("GB/T 1182-1996"), 1)
        self.assertIn(f"{LABEL}=基准目标范围:", output)

    def test_the_looks_reach_the_pieces_and_the_settings_file(self):
        self.write_suite_file("Mechcofig.ini", "[PELMAR]\nJZXColor=5\n")
        self.write_suite_file("LayerDef.dat", self.read_suite_file("LayerDef.dat").replace("7 CONTINUOUS -3", "7 CONTINUOUS 70"))
        self.write_suite_file("vl_pelmar.cfg", ";comment\n\n1,2,3,25,35,50,7\n42,,300\n")
        drawing = self.draw(["pelmar", LOOKS_PAGE, f"!print {LEADER_COLOR}", f"!print {SYMBOL_COLOR}",
                             f"!choose {SYMBOL_COLOR} Red", f"!choose {TEXT_COLOR} Select Color...", "!esc",
                             f"!choose {LEADER_WEIGHT} 0.18 mm", f"!type {HEIGHT} 5", f"!click {SAVE}", "!click 1",
                             "0,50", "20,50"], part())

        self.assertIn(f"{LEADER_COLOR}=Color 42\n{SYMBOL_COLOR}=White", self.output)
        self.assertEqual(self.read_suite_file("vl_pelmar.cfg"), "42,1,3,18,35,50,5")
        symbol = Symbol(drawing)
        self.assertEqual([(piece.dxf.color, piece.dxf.lineweight) for piece in symbol.members[1:] + symbol.head],
                         [(5, 70), (42, 18), (1, 35), (3, 50)])
        self.assertEqual(symbol.texts["A"].height, 5)

    def test_odd_settings_still_give_a_whole_symbol(self):
        self.write_suite_file("vl_pelmar.cfg", "1,2,3,25,99999,-4,-5")
        # A height that is not a positive number is refused at OK, and the dialog stays open for a better one.
        refused = ["!click 1", LOOKS_PAGE, f"!type {HEIGHT} 2,5", f"!click {SAVE}", "!click 1", f"!type {HEIGHT} inf",
                   "!click 1", f"!type {HEIGHT} nan", "!click 1", f"!type {HEIGHT} 2.5"]
        symbol = Symbol(self.draw(["pelmar", *refused, "!click 1", "0,50", "20,50"], part()))
        self.assertEqual(self.output.count("文字高度应为正数"), 4)
        self.assertEqual(symbol.kinds(), (["LINE", "LINE"], ["CIRCLE", "TEXT"]))
        # The datum line is thick, though the outline layer sets no weight.
        self.assertEqual([piece.dxf.lineweight for piece in symbol.members[1:]], [50, 25])
        self.assertEqual([symbol.record[tag] for tag in (96, 97, 98, 301)], [25, -3, -3, "2.5"])
        self.assertEqual([piece.dxf.radius for piece in symbol.head if piece.dxftype() == "CIRCLE"], [2.5])
        self.assertEqual(self.read_suite_file("vl_pelmar.cfg"), "1,2,3,25,-3,-3,2.5")

    def test_settings_that_cannot_be_saved_still_place_the_symbol(self):
        (self.suite / "vl_pelmar.cfg").mkdir()
        drawing = self.draw(["pelmar", LOOKS_PAGE, f"!type {HEIGHT} 5", f"!click {SAVE}", "!click 1", "0,50", "20,50"], part())
        self.assertIn("无法保存设置文件 vl_pelmar.cfg", self.output)
        self.assertEqual(Symbol(drawing).texts["A"].height, 5)

    def test_a_datum_line_colour_that_is_no_whole_number_is_the_symbols(self):
        for value, color in (("", 1), ("red", 1), ("300", 1), ("5", 5), ("0", 0)):
            with self.subTest(value=value):
                self.write_suite_file("Mechcofig.ini", f"[PELMAR]\nJZXColor={value}\n")
                drawing = self.draw(["pelmar", LOOKS_PAGE, f"!choose {SYMBOL_COLOR} Red", "!click 1", "0,50", "20,50"], part())
                (datum_line,) = [piece for piece in Symbol(drawing).members if piece.dxf.layer == "8符号标注层"]
                self.assertEqual(datum_line.dxf.color, color)

    def test_a_colour_from_the_hosts_dialog_joins_the_list(self):
        script = ["pelmar", LOOKS_PAGE, f"!choose {TEXT_COLOR} Select Color...", "!type input 42", "!click 1",
                  f"!choose {TEXT_COLOR} Red", f"!choose {TEXT_COLOR} Color 42", "!click 1", "0,50", "20,50"]
        self.assertEqual(Symbol(self.draw(script, part())).texts["A"].color, 42)


class Editing(DatumScenario):
    def test_any_piece_edits_the_symbol_after_saving_and_opening(self):
        self.draw(place("340,50", "200,-50", style=1, letter="B", extra="x"), part())
        (self.folder / "result.dxf").rename(self.folder / "placed.dxf")
        before = Symbol(self.read("placed.dxf"))
        on_leader = before.foot + Vec3.from_deg_angle(225, 6)

        for opening in (["dopelmaredit", f"{on_leader.x},{on_leader.y}"], [f"!double {on_leader.x},{on_leader.y}"],
                        [f'(c:dopelmaredit "{before.insert.dxf.handle}")']):
            drawing = self.draw([*opening, f"!print {LETTER}", f"!type {LETTER} C", f"!click {STYLE + 3}", "!click 1"],
                                "placed.dxf")
            self.assertIn(f"{LETTER}=B", self.output)
            symbol = Symbol(drawing)
            centre = before.foot + Vec3.from_deg_angle(225, 3.8 * H)
            (divider,) = [piece.dxf for piece in symbol.head if piece.dxftype() == "LINE"]
            self.assertNear(divider.start, centre - (1.8 * H, 0))
            self.assertNear(symbol.texts["x"].align_point, centre + (0, 0.9 * H))
            self.assertEqual(sorted(symbol.texts), ["C", "x"])
            self.assertUpright(symbol)
            self.assertEqual((len(drawing.groups), len(drawing.modelspace())), (1, len(part().modelspace()) + 2))

        undone = self.draw([*opening, f"!type {LETTER} C", "!click 1", "U"], "placed.dxf")
        self.assertEqual((Symbol(undone).insert.dxf.handle, sorted(Symbol(undone).texts)),
                         (before.insert.dxf.handle, ["B", "x"]))

    def test_one_u_takes_back_an_edit_by_double_click_and_the_next_the_symbol(self):
        drawing = self.draw([*place("150,0", "215,-20"), "!double 215,-4", "!click 1", "U", "U"], part())
        self.assertEqual(len(drawing.modelspace()), len(part().modelspace()))
        self.assertIn("已放弃 dopelmaredit。\n命令: U\n已放弃 pelmar。", self.output)

    def test_a_moved_symbol_is_rebuilt_where_it_stands(self):
        script = [*place("0,50", "20,50"), "MOVE", "ALL", "", "0,0", "0,500", "!double 4,550", "!click 1"]
        self.assertNear(Symbol(self.draw(script, part())).texts["A"].align_point, (REACH[0] * H, 550))

    def test_a_turned_or_mirrored_symbol_is_rebuilt_square_on_its_element(self):
        corner = ezdxf.new()
        corner.modelspace().add_line((60, 0), (0, 0))
        corner.modelspace().add_line((0, 0), (0, 40))
        turned = self.draw([*place("30,0", "30,-20"), "ROTATE", "ALL", "", "0,0", "90"], corner)
        mirrored = self.draw([*place("30,0", "30,-20"), "ROTATE", "ALL", "", "0,0", "90"], corner)
        # Only the head is mirrored, so that its stem is still there to be picked.
        Symbol(mirrored).insert.dxf.yscale = -1
        for drawing, side in ((turned, 1), (mirrored, -1)):
            # The second edit starts from the record that the first one wrote.
            edited = drawing
            for pick in ("4,30", f"{4 * side},30"):
                edited = self.draw([f"!double {pick}", "!click 1"], edited)
                symbol = Symbol(edited)
                self.assertNear(symbol.foot, (0, 30))
                self.assertNear(symbol.texts["A"].align_point, (side * REACH[0] * H, 30))
                (stem,) = [piece.dxf for piece in symbol.members[1:] if piece.dxf.layer == "7标注层"]
                self.assertNear((stem.start.y, stem.end.y), (30, 30))
                self.assertUpright(symbol)

    def test_another_group_keeps_its_members(self):
        placed = self.draw(place("0,50", "20,50"), part())
        insert, line = Symbol(placed).insert, placed.modelspace()[0]
        placed.groups.delete("VELDA_PELMAR_0")
        placed.groups.new("MINE", description="mine").set_data([line, insert])

        drawing = self.draw([f'(c:dopelmaredit "{insert.dxf.handle}")', "!click 1"], placed)
        self.assertEqual([member.dxf.handle for member in drawing.groups.get("MINE")], [line.dxf.handle])

    def test_a_symbol_that_has_lost_its_group_is_replaced_whole(self):
        ungrouped = self.draw([*place("0,50", "20,50"), "-GROUP", "U", "VELDA_PELMAR_0"], part())
        drawing = self.draw(["!double 4,50", f"!type {LETTER} B", "!click 1"], ungrouped)
        self.assertEqual(sorted(Symbol(drawing).texts), ["B"])
        self.assertEqual((len(drawing.groups), len(drawing.modelspace())), (1, len(part().modelspace()) + 3))

        # A copy carries the same record, so that it is no longer known which pieces belong together.
        for piece in list(ungrouped.modelspace().query("*[layer!='0']")):
            ungrouped.modelspace().add_entity(piece.copy().translate(0, 100, 0))
        drawing = self.draw(["!double 4,50", "!esc"], ungrouped)
        self.assertIn("无法确定要修改哪一个", self.output)
        self.assertEqual(len(drawing.modelspace()), len(ungrouped.modelspace()))

    def test_a_damaged_record_is_refused(self):
        placed = self.draw(place("0,50", "20,50"), part())
        insert = Symbol(placed).insert
        tags = list(insert.get_xdata("VL_PELMAR"))
        for damaged in (tags[:3] + [(1070, 4)] + tags[4:], tags[:7] + tags[-1:], tags[:23] + [(1040, math.pi)] + tags[24:]):
            insert.set_xdata("VL_PELMAR", damaged)
            drawing = self.draw([f'(c:dopelmaredit "{insert.dxf.handle}")', "(c:dopelmaredit 7)"], placed)
            self.assertIn("数据已损坏", self.output)
            self.assertEqual(Symbol(drawing).insert.dxf.handle, insert.dxf.handle)
