"""What the view shows of drawings that other programs wrote, counted in the pixels of its picture."""

import ezdxf
from ezdxf.math import Vec2
from PIL import Image

from scenario import Scenario


def framed():
    """A drawing with a 100 x 60 frame, so that ZOOM E shows the same box each time."""
    document = ezdxf.new("R2018", setup=True)
    style = document.dimstyles.get("Standard")
    style.dxf.dimtxt, style.dxf.dimasz = 3.5, 3
    space = document.modelspace()
    space.add_lwpolyline([(0, 0), (100, 0), (100, 60), (0, 60)], close=True)
    return document, space


def lit(colour):
    return sum(colour) > 150


class Picture:
    """What the view shows, measured in drawing units by the frame's place in a picture of the frame alone."""

    def __init__(self, image, frame):
        self.pixels = image.load()
        self.frame = frame

    def count(self, box, wanted=lit):
        """How many pixels within the box are `wanted`."""
        left, right, top, bottom = self.frame
        across, down = (right - left) / 100, (bottom - top) / 60
        x0, x1, y0, y1 = box
        return sum(wanted(self.pixels[x, y])
                   for y in range(round(bottom - y1 * down), round(bottom - y0 * down) + 1)
                   for x in range(round(left + x0 * across), round(left + x1 * across) + 1))


class View(Scenario):
    INSIDE = (1, 99, 1, 59)
    _frame = None

    def image(self, drawing):
        self.play(["ZOOM", "E", "!shot view.png"], drawing)
        return Image.open(self.folder / "view.png").convert("RGB")

    def shown(self, drawing):
        """The view of a drawing, an ezdxf document or a file's name."""
        if View._frame is None:
            image = self.image(framed()[0])
            pixels = image.load()
            found = [(x, y) for y in range(30, image.height - 200) for x in range(image.width) if lit(pixels[x, y])]
            View._frame = (min(x for x, _ in found), max(x for x, _ in found),
                           min(y for _, y in found), max(y for _, y in found))
        return Picture(self.image(drawing), View._frame)

    def test_every_kind_of_entity_is_drawn(self):
        def mesh(space):
            grid = space.add_polymesh(size=(3, 3))
            for i in range(3):
                for j in range(3):
                    grid.set_mesh_vertex((i, j), (30 + 20 * i, 15 + 15 * j, 0))

        def multileader(space):
            leader = space.add_multileader_mtext("Standard")
            leader.set_content("MLEADER", char_height=5)
            leader.add_leader_line(ezdxf.render.mleader.ConnectionSide.left, [Vec2(20, 15)])
            leader.build(insert=Vec2(40, 35))

        # A table carries its picture in a block, as a dimension does. The file holds it as another program
        # writes it: a reference to the block, then the table's own rows and columns.
        def table(space):
            grid = space.doc.blocks.new_anonymous_block("T")
            for y in (0, 5, 10):
                grid.add_line((0, -y), (40, -y))
            for x in (0, 20, 40):
                grid.add_line((x, 0), (x, -10))
            handle = space.add_blockref(grid.name, (0, 0)).dxf.handle
            space.doc.saveas(self.folder / "table.dxf")
            text = (self.folder / "table.dxf").read_text()
            start = text.rindex("\n  0\nINSERT\n")
            end = text.index("\n  0\n", start + 1)
            tags = [(0, "ACAD_TABLE"), (5, handle), (330, space.block_record.dxf.handle), (100, "AcDbEntity"),
                    (8, "0"), (100, "AcDbBlockReference"), (2, grid.name), (10, 20), (20, 45), (30, 0),
                    (100, "AcDbTable"), (280, 0), (343, grid.block_record.dxf.handle), (11, 1), (21, 0), (31, 0),
                    (90, 22), (91, 2), (92, 2), (141, 5), (141, 5), (142, 20), (142, 20)]
            table = "".join(f"{code}\n{value}\n" for code, value in tags)
            (self.folder / "table.dxf").write_text(text[:start + 1] + table + text[end + 1:])
            return "table.dxf"

        cases = {
            "XLINE": lambda space: space.add_xline((50, 30), (0, 1)),
            "RAY": lambda space: space.add_ray((50, 30), (0, -1)),
            "polyface": lambda space: space.add_polyface().append_face(
                [(30, 20, 0), (70, 20, 0), (70, 40, 0), (30, 40, 0)]),
            "polygon mesh": mesh,
            "ARC_DIMENSION": lambda space: space.add_arc_dim_3p(
                base=(50, 45), center=(50, 10), p1=(70, 10), p2=(30, 10), dimstyle="Standard").render(),
            "ACAD_TABLE": table,
            "TOLERANCE": lambda space: space.new_entity(
                "TOLERANCE", {"dimstyle": "Standard", "insert": (30, 30), "content": "{\\Fgdt;j}%%v%%c0.05%%vA"}),
            "MULTILEADER": multileader,
            "MLINE": lambda space: space.add_mline([(20, 20), (80, 20), (80, 40)], dxfattribs={"scale_factor": 5}),
        }
        for name, add in cases.items():
            with self.subTest(name):
                document, space = framed()
                saved = add(space)
                self.assertGreater(self.shown(saved if isinstance(saved, str) else document).count(self.INSIDE), 300)

    def test_a_multileader_takes_the_colours_that_it_names(self):
        document, space = framed()
        leader = space.add_multileader_mtext("Standard")
        leader.set_content("MLEADER", char_height=5, color=(0, 255, 0))
        leader.set_leader_properties(color=(255, 0, 0))
        leader.add_leader_line(ezdxf.render.mleader.ConnectionSide.left, [Vec2(20, 15)])
        leader.build(insert=Vec2(40, 35))
        shown = self.shown(document)
        self.assertGreater(shown.count((15, 35, 10, 35), lambda colour: colour[0] > 150 > 80 > colour[1]), 100)
        self.assertGreater(shown.count((40, 90, 28, 45), lambda colour: colour[1] > 150 > 80 > colour[0]), 1000)

    def test_a_wipeout_covers_what_was_drawn_before_it(self):
        document, space = framed()
        space.add_line((10, 30), (90, 30))
        space.add_wipeout([(30, 20), (70, 20), (70, 40), (30, 40)])
        shown = self.shown(document)
        self.assertEqual(shown.count((40, 60, 27, 33)), 0)
        self.assertGreater(shown.count((10, 25, 27, 33)), 100)

    def test_a_construction_line_is_picked_and_stays_out_of_the_extents(self):
        document, space = framed()
        space.add_line((0, 0), (100, 50))
        space.add_xline((20, 0), (0, 1))
        space.add_ray((20, 0), (1, 0))
        drawing = self.draw(["ERASE", "20,40", "", "ZOOM", "E"], document)
        self.assertIn("找到 1 个", self.output)
        self.assertEqual([entity.dxftype() for entity in drawing.modelspace()], ["LWPOLYLINE", "LINE", "RAY"])
        self.assertEqual((drawing.header["$EXTMIN"], drawing.header["$EXTMAX"]), ((0, 0, 0), (100, 60, 0)))

    def test_a_polyface_hides_the_edges_that_its_face_marks(self):
        document, space = framed()
        mesh = space.add_polyface()
        mesh.append_face([(30, 20, 0), (70, 20, 0), (70, 40, 0), (30, 40, 0)])
        face = next(vertex for vertex in mesh.vertices if vertex.is_face_record)
        face.dxf.vtx0 = -face.dxf.vtx0
        shown = self.shown(document)
        self.assertEqual(shown.count((40, 60, 17, 23)), 0)
        self.assertGreater(shown.count((40, 60, 37, 43)), 100)

    def test_a_face_hides_the_edges_that_its_flags_name(self):
        document, space = framed()
        space.add_3dface([(20, 10), (80, 10), (80, 50), (20, 50)], dxfattribs={"invisible": 1 + 4})
        shown = self.shown(document)
        edges = {"first": (30, 70, 7, 13), "second": (77, 83, 20, 40), "third": (30, 70, 47, 53),
                 "fourth": (17, 23, 20, 40)}
        self.assertEqual({name: shown.count(box) > 100 for name, box in edges.items()},
                         {"first": False, "second": True, "third": False, "fourth": True})

    def test_a_hatch_fills_the_rings_that_its_island_style_asks_for(self):
        # Which of the outer ring, the middle ring and the innermost loop are filled.
        expected = {0: (True, False, True), 1: (True, False, False), 2: (True, True, True)}
        for style, rings in expected.items():
            for pattern in (None, "ANSI31"):
                with self.subTest(style=style, pattern=pattern):
                    document, space = framed()
                    hatch = space.add_hatch(color=2)
                    if pattern:
                        hatch.set_pattern_fill(pattern, scale=0.2)
                    hatch.dxf.hatch_style = style
                    for corners in ((10, 5, 90, 55), (25, 15, 75, 45), (40, 25, 60, 35)):
                        left, bottom, right, top = corners
                        hatch.paths.add_polyline_path([(left, bottom), (right, bottom), (right, top), (left, top)])
                    shown = self.shown(document)
                    probes = ((13, 17, 28, 32), (30, 34, 28, 32), (48, 52, 28, 32))
                    self.assertEqual(tuple(shown.count(box) > 100 for box in probes), rings)

    def test_a_dashed_polyline_stays_dashed_across_short_segments_and_when_wide(self):
        cases = {
            # With bit 128 of its flags the pattern runs on across the vertices.
            "zigzag": lambda space, linetype: space.add_lwpolyline(
                [(10 + 2 * i, 30 + 2 * (i % 2)) for i in range(41)], dxfattribs={"linetype": linetype, "flags": 128}),
            "wide": lambda space, linetype: space.add_lwpolyline(
                [(10, 30), (90, 30)], dxfattribs={"linetype": linetype, "const_width": 3}),
        }
        for name, add in cases.items():
            with self.subTest(name):
                lit_pixels = {}
                for linetype in ("GAPPY", "Continuous"):
                    document, space = framed()
                    document.linetypes.add("GAPPY", pattern=[6.0, 2.0, -4.0])
                    add(space, linetype)
                    lit_pixels[linetype] = self.shown(document).count((5, 95, 20, 40))
                self.assertLess(lit_pixels["GAPPY"], 0.7 * lit_pixels["Continuous"])

    def test_a_gradient_runs_from_its_first_colour_to_its_second(self):
        document, space = framed()
        hatch = space.add_hatch()
        hatch.set_gradient((255, 0, 0), (0, 0, 255))
        hatch.paths.add_polyline_path([(20, 10), (80, 10), (80, 50), (20, 50)])
        shown = self.shown(document)
        fill = (25, 75, 15, 45)
        coloured = shown.count(fill, lambda colour: max(colour) - min(colour) > 60)
        self.assertGreater(coloured, shown.count(fill, lambda colour: True) / 2)
        # Red on the left, blue on the right.
        self.assertGreater(shown.count((22, 26, 28, 32), lambda colour: colour[0] > 2 * colour[2]), 100)
        self.assertGreater(shown.count((74, 78, 28, 32), lambda colour: colour[2] > 2 * colour[0]), 100)

    def test_a_mesh_alone_has_extents(self):
        document = ezdxf.new("R2018")
        document.modelspace().add_polyface().append_face([(30, 20, 0), (70, 20, 0), (70, 40, 0)])
        drawing = self.draw(["ZOOM", "E"], document)
        self.assertEqual((drawing.header["$EXTMIN"], drawing.header["$EXTMAX"]), ((30, 20, 0), (70, 40, 0)))
