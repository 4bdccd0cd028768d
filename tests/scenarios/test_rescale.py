"""Annotations follow a change of drawing scale. Each fixture is what a module outside the suite would draw."""

import ezdxf
from ezdxf.enums import TextEntityAlignment

from scenario import Scenario

TOP_CENTRE, BOTTOM_CENTRE = 2, 8


def sheet_at(scale):
    return ["PaperSet", "!click 1003", f"!choose 1014 {scale}", "!click 1"]


class Rescaling(Scenario):
    def setUp(self):
        super().setUp()
        self.start = ezdxf.new()
        self.space = self.start.modelspace()

    def rescale(self, scale=2):
        self.result = self.draw(sheet_at(scale), self.start)

    def after(self, entity):
        return self.result.entitydb[entity.dxf.handle]

    def group(self, description, *members):
        self.start.groups.new(description=description).set_data(members)

    def insert(self, name, point, scale=1):
        if name not in self.start.blocks:
            self.start.blocks.new(name).add_circle((0, 0), 1)
        return self.space.add_blockref(name, point).set_scale(scale)

    def text(self, text, point, align=TextEntityAlignment.LEFT):
        return self.space.add_text(text, height=5).set_placement(point, align=align)

    def mtext(self, text, point, attachment):
        return self.space.add_mtext(text, {"char_height": 5}).set_location(point, attachment_point=attachment)

    def mark(self, entity, application, tags):
        if application not in self.start.appids:
            self.start.appids.add(application)
        entity.set_xdata(application, tags)
        return entity

    def test_symbols_take_the_scale_and_their_group_mates_follow(self):
        plain, other_case = self.insert("X_VL_HJ1", (0, 0), 7), self.insert("vl_hj2", (0, 0))
        attributed = self.insert("VELDA_CCD0", (10, 0), 2.5)
        value = attributed.add_attrib("RA", "3.2", (12, 0), {"height": 2})
        grouped, stem = self.insert("VL_PELMAR_0", (50, 0)), self.space.add_line((51, 0), (53, 0))
        self.group("VELDA_PELMAR_3", stem, grouped)
        # A view grouped with its annotations keeps its true size.
        chamfer, outline = self.insert("VELDA_DJBZ_5", (150, 100)), self.space.add_line((50, 100), (150, 100))
        self.group("主视图", outline, chamfer)
        mirrored, stretched = self.insert("VELDA_DJBZ_7", (300, 100)), self.insert("VL_ZXK_1", (300, 150))
        mirrored.dxf.xscale, stretched.dxf.yscale = -1, 2
        self.rescale(5)

        self.assertEqual([self.after(insert).dxf.yscale for insert in (plain, other_case, attributed, grouped)], [5, 1, 5, 5])
        self.assertNear((*self.after(value).dxf.insert.vec2, self.after(value).dxf.height), (14, 0, 4))
        self.assertNear(self.after(stem).dxf.end, (65, 0))
        self.assertNear((*self.after(outline).dxf.start.vec2, *self.after(outline).dxf.end.vec2), (50, 100, 150, 100))
        self.assertEqual(self.after(chamfer).dxf.xscale, 5)
        self.assertEqual([tuple(self.after(insert).dxf.get(key) for key in ("xscale", "yscale", "zscale"))
                          for insert in (mirrored, stretched)], [(-5, 5, 5), (5, 10, 5)])

    def test_a_symbol_seen_from_below_grows_about_its_own_point(self):
        below = {"extrusion": (0, 0, -1)}
        datum = self.insert("VL_PELMAR_5", (-50, 100))
        datum.dxf.extrusion = (0, 0, -1)
        datum.add_attrib("A", "A", (-50, 100), dxfattribs=below)
        datum_stem = self.space.add_line((50, 100), (50, 80))
        self.group("VELDA_PELMAR_1", datum, datum_stem)
        chamfer = self.insert("VELDA_DJBZ_3", (-100, 150))
        chamfer.dxf.extrusion = (0, 0, -1)
        chamfer_stem = self.space.add_line((100, 150), (100, 130))
        self.group("VELDA_DJBZ_G", chamfer, chamfer_stem)
        # Balloons without a leader, alone in their group and in none
        balloons = [self.insert(name, (x, 200)) for name, x in (("VELDA_XH_2", -100), ("VELDA_XH_5", -150))]
        for balloon in balloons:
            balloon.dxf.extrusion = (0, 0, -1)
        self.group("VELDA_XH_GROUP_1", balloons[0])
        self.rescale()

        self.assertNear(self.after(datum).ocs().to_wcs(self.after(datum).dxf.insert), (50, 100))
        places = [self.after(balloon).ocs().to_wcs(self.after(balloon).dxf.insert) for balloon in balloons]
        self.assertEqual([tuple(place) for place in places], [(100, 200, 0), (150, 200, 0)])
        for stem, end in ((datum_stem, (50, 60)), (chamfer_stem, (100, 110))):
            self.assertNear((*self.after(stem).dxf.start.vec2, *self.after(stem).dxf.end.vec2),
                            (*stem.dxf.start.vec2, *end))

    def test_the_suites_own_symbols_follow_there_and_back(self):
        self.space.add_line((0, 0), (10, 10))
        place = ["djbz", "5,5", "", "", "!click 1", "40,20", "pelmar", "!click 1", "5,5", "0,10"]
        heads = []
        for script in (place, place + sheet_at(2), place + sheet_at(2) + sheet_at(1)):
            drawing = self.draw(script, self.start)
            chamfer = drawing.modelspace().query("INSERT[name=='VELDA_DJBZ_0']").first
            datum = drawing.modelspace().query("INSERT[name=='VL_PELMAR_0']").first
            (stem,) = [piece for piece in drawing.groups.get("VELDA_PELMAR_0")
                       if piece.dxftype() == "LINE" and piece.dxf.layer == "7标注层"]
            heads.append((chamfer.dxf.xscale, datum.dxf.xscale, stem.dxf.start.distance(stem.dxf.end)))
        for head, expected in zip(heads, [(1, 1, 5.25), (2, 2, 10.5), (1, 1, 5.25)]):
            self.assertNear(head, expected)

    def test_the_setting_turns_rescaling_off(self):
        self.write_suite_file("Mechcofig.ini", "[PaperConfig]\nScaleSymbol=0\n")
        symbol = self.insert("VL_HJ1", (0, 0))
        self.rescale()
        self.assertEqual(self.after(symbol).dxf.xscale, 1)

    def test_leader_text_and_note_groups(self):
        leaders = [self.space.add_leader([(0, 0), (9, 9)], override=override)
                   for override in (None, {"dimscale": 9, "dimasz": 4})]
        self.group("A_VELDA_POUQIE_1", leaders[0])
        self.group("VELDA_XST_GROUP_1", leaders[1])
        texts = [self.text("a", (0, 0)), self.text("b", (0, 0)), self.text("no heading", (7, 7))]
        for description, text in zip(["velda_text_1", "X_VELDA_TEXT_1", "VELDA_JSYQ_2"], texts):
            self.group(description, text)
        heading, note = self.text("技术要求", (120, 100), TextEntityAlignment.CENTER), self.text("1. 去毛刺", (100, 90))
        self.group("VELDA_JSYQ_1", heading, note)
        self.rescale()

        overrides = [ezdxf.entities.DimStyleOverride(self.after(leader)) for leader in leaders]
        self.assertEqual([overrides[0]["dimscale"], overrides[1]["dimscale"], overrides[1]["dimasz"]], [2, 2, 4])
        self.assertEqual([self.after(text).dxf.height for text in (*texts, heading, note)], [10, 5, 5, 10, 10])
        self.assertNear(self.after(heading).dxf.align_point, (140, 95), 1)
        self.assertNear(self.after(note).dxf.insert - self.after(heading).dxf.align_point, (-40, -20))

    def test_detail_labels_state_their_new_scale(self):
        cases = {"2:1": "1:1", "5:1": "2.5:1", "3:1": "1.5:1", "5.9999998:1": "3:1", "1:1": "1:2", "4:3": "1:1.5",
                 "x:1": "x:1", "2:0": "2:0"}
        labels = {}
        for text in cases:
            labels[text] = (self.mtext("I", (10, 1), BOTTOM_CENTRE), self.space.add_line((0, 0), (20, 0)),
                            self.mtext(text, (10, -3), TOP_CENTRE), self.mtext("9:1", (40, -3), TOP_CENTRE))
            self.group("VELDA_JBFD_1", *labels[text])
        without_line = self.mtext("2:1", (10, -3), TOP_CENTRE)
        self.group("VELDA_JBFD_2", without_line)
        self.rescale()

        self.assertEqual({text: self.after(label[2]).text for text, label in labels.items()}, cases)
        name, line, scale, aside = map(self.after, labels["2:1"])
        self.assertNear((line.dxf.start.x, line.dxf.end.x), (-10, 30))
        self.assertNear((*name.dxf.insert.vec2, *scale.dxf.insert.vec2), (10, 1, 10, -6))
        self.assertEqual([(text.text, text.dxf.char_height) for text in (aside, self.after(without_line))],
                         [("9:1", 10), ("2:1", 5)])

    def test_detail_labels_come_back_when_the_scale_does(self):
        cases = {"5:1": "5:3", "10:1": "10:3", "4:3": "1:2.25", "1:2.5": "1:7.5", "3:1": "1:1", "6:1": "2:1"}
        labels = {}
        for text in cases:
            labels[text] = (self.mtext("I", (10, 1), BOTTOM_CENTRE), self.space.add_line((0, 0), (20, 0)),
                            self.mtext(text, (10, -3), TOP_CENTRE))
            self.group("VELDA_JBFD_1", *labels[text])
        for script, expected in ((sheet_at(1), list(cases)), (sheet_at(3), list(cases.values())),
                                 (sheet_at(3) + sheet_at(1), list(cases))):
            with self.subTest(script):
                self.result = self.draw(script, self.start)
                self.assertEqual([self.after(label[2]).text for label in labels.values()], expected)

    def test_balloons_grow_about_the_end_of_their_leader(self):
        first, second, alone = (self.insert("VELDA_XH_1", (x, 10)) for x in (12, 16, 70))
        leader = self.space.add_leader([(0, 0), (10, 10)])
        self.group("VELDA_XH_GROUP_1", first, leader, second)
        # Without a leader, each balloon grows about its own point.
        lone, left, right = (self.insert(f"VELDA_XH_{n}", (x, 100)) for n, x in ((2, 100), (3, 200), (4, 210)))
        self.group("VELDA_XH_GROUP_2", lone)
        self.group("VELDA_XH_GROUP_3", left, right)
        self.rescale()

        self.assertEqual([(self.after(balloon).dxf.insert.x, self.after(balloon).dxf.xscale)
                          for balloon in (first, second, alone, lone, left, right)],
                         [(14, 2), (22, 2), (70, 2), (100, 2), (200, 2), (210, 2)])
        self.assertNear(self.after(leader).vertices[0], (0, 0))

    def test_the_sheets_own_parts_list_references_are_scaled_once(self):
        self.rescale()
        references = self.result.modelspace().query("INSERT[name ? 'VL_(MXB|MXBTITLE|BTL)_BLK']")
        self.assertEqual([reference.dxf.xscale for reference in references], [2, 2, 2])

    def test_the_parts_list_stays_on_the_title_block(self):
        for has_header in (False, True):
            with self.subTest(has_header=has_header):
                self.start = self.draw(sheet_at(1))
                self.space = self.start.modelspace()
                corner = self.space.query("INSERT[name=='VL_MXBTITLE_BLK']").first.dxf.insert
                # A list with a header of its own is also brought back from where it has strayed.
                place = self.insert("VL_MXBTITLE_BLK", corner + (30, 40)).dxf.insert if has_header else corner
                row = self.space.add_line(place + (-180, 7), place + (0, 7))
                for handle in (row.dxf.handle, "FFFFF"):
                    self.mark(self.insert("VL_MXB_BLK", place), "_VELDA_MXL_", [(1070, 2), (1000, handle)])
                self.rescale()

                for reference in self.result.modelspace().query("INSERT[name ? 'VL_MXB.*']"):
                    self.assertNear((*reference.dxf.insert, reference.dxf.xscale), (*corner * 2, 2))
                self.assertNear(self.after(row).dxf.start, (corner + (-180, 7)) * 2)
                self.assertNear(self.after(row).dxf.end, (corner + (0, 7)) * 2)

    def test_dimensions_and_their_arc_signs(self):
        self.start = self.draw([])
        self.space = self.start.modelspace()
        linear = self.space.add_linear_dim((0, -20), (0, 0), (80, 0), dimstyle="VL_GBDIM").render().dimension
        signs = []
        for flag in ("T", "FT", "?"):
            angular = self.space.add_angular_dim_cra((0, 0), 50, 45, 135, 10, dimstyle="VL_GBDIM").render().dimension
            signs.append(self.mark(self.space.add_arc((1, 1), 1, 0, 90), "VL_HCBZ", [(1000, flag)]))
            self.group("VELDA_GROUP_HCBZ1", signs[-1], angular)
        self.rescale()

        length, angle = (self.after(dimension).get_geometry_block().query("MTEXT").first for dimension in (linear, angular))
        self.assertEqual((length.text, length.dxf.char_height), ("80", 7))
        above, in_front, unknown = (self.after(sign).dxf for sign in signs)
        self.assertNear((*above.center.vec2, above.radius), (*angle.dxf.insert.vec2, 1.268742 * 7))
        self.assertNear((in_front.center.y, in_front.end_angle), (angle.dxf.insert.y - 3.5, 180))
        self.assertLess(in_front.center.x + in_front.radius, -3)
        self.assertEqual(unknown.radius, 1)

    def test_break_symbols_keep_their_lines_attached(self):
        before, after = self.space.add_line((0, 0), (8, 0)), self.space.add_line((12, 0), (20, 0))
        record = [(1070, 1), (1010, (10, 0, 0)), (1070, 2), (1005, before.dxf.handle), (1070, 3), (1005, after.dxf.handle)]
        zigzag = [(8, 0), (9, 3), (11, -3), (12, 0)]
        cut_short = self.mark(self.space.add_lwpolyline(zigzag), "VL_ZDFH", record[:1])
        self.mark(self.space.add_lwpolyline(zigzag), "VL_ZDFH", record)
        self.mark(self.space.add_lwpolyline(zigzag[:3]), "VL_ZDFH", record)
        self.mark(self.space.add_lwpolyline(zigzag), "VL_ZDFH", record[:3] + [(1005, "FFFFF")])
        self.rescale()

        self.assertNear((self.after(before).dxf.end.x, self.after(after).dxf.start.x), (6, 14))
        self.assertNear(self.after(cut_short)[0], (8, 0))
