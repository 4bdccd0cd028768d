"""MSLIDE writes what the view shows."""

import struct

from bare_host import BareHost, new_drawing


class Slides(BareHost):
    def test_the_slide_holds_the_visible_lines_in_their_colours(self):
        document, space = new_drawing()
        space.add_line((0, 0), (100, 100), dxfattribs={"color": 3})
        space.add_line((0, 100), (100, 0), dxfattribs={"invisible": 1})
        (self.folder / "folder.sld").mkdir()

        self.play(["MSLIDE", "M8x1.25", "MSLIDE", "folder.sld"], document)

        slide = (self.folder / "M8x1.25.sld").read_bytes()
        width, height = struct.unpack_from("<2H", slide, 19)
        colour, x1, y1, x2, y2, end = struct.unpack("<6H", slide[31:])
        self.assertEqual((colour, end), (0xFF03, 0xFC00))
        self.assertNear((x1 + x2, y1 + y2, x2 - x1), (width, height, y2 - y1), tolerance=1)
        self.assertGreater(y2 - y1, 0.9 * min(width, height))
        self.assertIn("无法写入", self.output)
