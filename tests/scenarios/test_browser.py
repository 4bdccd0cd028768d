"""Choosing a block: pages, folders and previews."""

import os
import struct

from block_library import suite_form
from browser import NOTHING_CHOSEN, Browser, chosen, print_cells


def slide_library(slides):
    signature = next(iter(slides.values()))[:13] + b" Library 1.0\r\n\x1a"
    directory, offset = b"", 32 + 36 * (len(slides) + 1)
    for name, slide in slides.items():
        directory += struct.pack("<32sI", name.encode(), offset)
        offset += len(slide)
    return signature.ljust(32, b"\0") + directory + bytes(36) + b"".join(slides.values())


class Choosing(Browser):
    def test_paging_and_the_next_browse_starts_at_the_choice(self):
        self.put_blocks("abcdefghijklmnopqrs")
        turns = ["Prev", "Next", "Last", "Next", "Prev", "First", "Last"]

        shown = self.browse(*(step for turn in turns for step in (f"!click cmd{turn}Page", *print_cells(1))),
                            "!double shwPictures(1)", "!print lblBlock", "!click cmdPrevPage", "!double shwPictures(4)")

        self.assertEqual(shown, [*(f"{title}.dwg" for title in "ajssjas"), chosen("a.dwg")])
        self.assertEqual(self.answer(), suite_form(self.library / "n.dwg"))
        self.assertEqual(self.browse(*print_cells(1), "!print lblBlock", "!esc"), ["j.dwg", chosen("n.dwg")])
        self.assertEqual(self.answer(), "")

    def test_the_folder_list_leads_beside_below_and_above(self):
        doors = self.library.parent / "门"
        self.put_blocks("a")
        self.put_blocks("bc", doors)
        self.put_blocks("d", doors / "双扇")

        shown = self.browse("!print Dir1", "!choose Dir1 门", "!print lblBlock", *print_cells(2), "!choose Dir1 双扇",
                            *print_cells(2), "!choose Dir1 Tuku", *print_cells(1), "!choose Drive1 c:",
                            "!choose Dir1 门", "!click shwPictures(1)", "!click cmdOK")

        self.assertEqual(shown, ["总平面图例", NOTHING_CHOSEN, "b.dwg", "c.dwg", "d.dwg", "", ""])
        self.assertEqual(self.answer(), suite_form(doors / "c.dwg"))
        self.play(["tkshch", "!choose Dir1 Tuku", "!click cmdCancel"])
        self.assertEqual(list(self.folder.rglob("Blocks.ini")), [])

    def test_a_folder_whose_name_would_lead_out_of_the_library_is_not_listed(self):
        outside = self.folder / "lib"
        self.put_blocks("a", outside)
        (self.library.parent / "..\\..\\lib").mkdir()

        process = self.run_script(["tkbj", "!choose Dir1 ..\\..\\lib", "!click shwPictures(0)", "!click cmdDelBlock",
                                   "!click cmdOK"])

        self.assertIn('control Dir1 has no entry "..\\..\\lib"', process.stdout + process.stderr)
        self.assertEqual(sorted(path.name for path in outside.iterdir()), ["a.dwg"])

    def test_a_drawing_whose_name_cannot_be_listed_is_named_in_a_message(self):
        symbols = self.library.parent / "符号"
        self.put_blocks(["plain", " 垫片", "尾 "], symbols)
        (symbols / "垫圈.dwg ").write_bytes((symbols / "plain.dwg").read_bytes())
        (symbols / " notes.txt").write_text("notes")

        shown = self.browse("!choose Dir1 符号", "!click 1", *print_cells(3), "!click cmdCancel")

        self.assertIn("没有列出：\n“ 垫片.dwg”\n“垫圈.dwg ”\n", self.output)
        self.assertEqual(shown, ["plain.dwg", "尾 .dwg", ""])

    def test_a_missing_folder_shows_and_writes_nothing(self):
        self.library.rmdir()

        self.assertEqual(self.browse(*print_cells(1), "!click cmdLastPage", "!click cmdDelBlock", "!click cmdOK"), [""])

        self.assertEqual((self.answer(), list(self.folder.rglob("Blocks.ini"))), ("", []))

    def test_a_slide_library_serves_its_blocks_and_outlives_them(self):
        self.put_blocks(["door", "gate(2)", "lost"])
        self.play(["CIRCLE", "0,0", "5", "ZOOM", "E", "MSLIDE", "circle"])
        slide = (self.folder / "circle.sld").read_bytes()
        (self.library / "L(1).slb").write_bytes(slide_library({"DOOR": slide, "GATE(2)": slide}))

        shown = self.browse(*print_cells(3), "!click shwPictures(1)", "!print lblBlock", "!click cmdEnlarge",
                            "!print ShwPicture", "!esc", "!click cmdDelBlock", "!click 6", "!click cmdOK")

        gate = "L(1).slb(gate(2)).slb"
        self.assertEqual(shown, ["L(1).slb(door).slb", gate, "显示图片文件出错：", chosen("gate(2).dwg"), gate])
        self.assertEqual(self.files(), ["L(1).slb", "door.dwg", "lost.dwg"])

    def test_a_damaged_preview_shows_an_error_and_its_block_can_be_chosen(self):
        damaged = ["a.sld", "b.jpg", "c.wmf", "d.bmp", "e.gif", "f.emf", "g.dwg"]
        self.put_blocks("abcdefgh")
        for name in [*damaged, "i.dxf"]:
            (self.library / name).write_bytes(bytes(range(256)))

        shown = self.browse(*print_cells(9), "!double shwPictures(2)")

        self.assertEqual(shown[7:], ["h.dwg", "i.dxf"])
        for name in damaged:
            self.assertIn(f"=显示图片文件出错：\n{name}\n", self.output)
        self.assertEqual(self.answer(), suite_form(self.library / "c.dwg"))

    def test_a_preview_file_far_too_large_spoils_only_its_own_cell(self):
        self.put_blocks("ab")
        # Sparse: it costs no disk.
        with open(self.library / "a.jpg", "wb") as huge:
            os.truncate(huge.fileno(), 1 << 40)

        shown = self.browse(*print_cells(2), "!click shwPictures(0)", "!click cmdOK")

        self.assertEqual(shown, ["显示图片文件出错：", "b.dwg"])
        self.assertIn("=显示图片文件出错：\na.jpg\n", self.output)
        self.assertEqual(self.answer(), suite_form(self.library / "a.dwg"))
