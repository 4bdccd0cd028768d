"""Maintaining a library folder: adding, deleting, moving and naming blocks."""

from block_library import suite_form
from browser import NOTHING_CHOSEN, Browser, chosen, drawing, print_cells

MOVE = ["!click cmdMoveBlock", "!click 1"]


class Editing(Browser):
    def test_only_what_reached_the_folder_is_reported_as_added(self):
        self.put_blocks(["kept", "locked", "old", "self"])
        (self.library / "locked.dwg").chmod(0o444)
        for name in ["a.b.dwg", "kept.dwg", "locked.dwg", "old.dwg"]:
            (self.folder / name).write_bytes(drawing(99))

        self.browse("!click cmdAddBlock", "!click 2", "!click cmdAddBlock",
                    f"!file a.b.dwg|kept.dwg|locked.dwg|old.dwg|{self.library / 'self.dwg'}", "!click 7", "!click 6",
                    "!click 1", "!click 6")

        self.assertIn(f"无法添加图块：{self.library / 'locked.dwg'}：文件被写保护，或没有写入权限。", self.output)
        self.assertEqual(self.output.count("是否用所选的图形替换它？"), 3)
        self.assertEqual(self.answer(), f",,,{suite_form(self.library)},,,a.b.dwg,,,old.dwg,,,self.dwg")
        self.assertEqual(self.index()[0], "kept.dwg,locked.dwg,old.dwg,self.dwg,a.b.dwg")
        radii = {path.stem: self.read(path).modelspace()[0].dxf.radius for path in self.library.glob("*.dwg")}
        self.assertEqual(radii, {"a.b": 99, "kept": 10, "locked": 10, "old": 99, "self": 10})

    def test_a_drawing_whose_name_holds_the_answers_separator_is_refused(self):
        self.put_blocks(["plain"])
        (self.library / "plain.sld").write_bytes(b"old!")
        (self.folder / "a,,,plain.dwg").write_bytes(drawing(99))

        self.browse("!click cmdAddBlock", "!file a,,,plain.dwg", "!click 1")

        self.assertIn("图形文件“a,,,plain.dwg”的名称含有“,,,”，不能添加到图库。", self.output)
        self.assertNotIn("a,,,", self.answer())
        self.assertEqual(self.files(), ["plain.dwg", "plain.sld"])
        self.assertEqual((self.library / "plain.sld").read_bytes(), b"old!")

    def test_no_drawing_is_added_to_a_folder_whose_name_holds_the_answers_separator(self):
        self.put_blocks(["new"], self.library.parent / "a")
        (self.library.parent / "a" / "new.sld").write_bytes(b"old!")
        (self.library.parent / "a,,,b").mkdir()
        (self.folder / "new.dwg").write_bytes(drawing(99))

        self.browse("!choose Dir1 a,,,b", "!click cmdAddBlock", "!file new.dwg", "!click 1")

        self.assertIn(f"图库文件夹“{self.library.parent / 'a,,,b'}”的名称含有“,,,”，不能添加图块。",
                      self.output)
        self.assertEqual(list((self.library.parent / "a,,,b").glob("*.dwg")), [])
        self.assertEqual((self.library.parent / "a" / "new.sld").read_bytes(), b"old!")

    def test_deleting_takes_the_preview_along_but_a_protected_block_stays_listed(self):
        self.put_blocks("abc")
        for title in "ab":
            (self.library / f"{title}.sld").touch()
        (self.library / "b.dwg").chmod(0o444)

        shown = self.browse("!click cmdDelBlock", "!click 6", "!click cmdDelBlock", "!click shwPictures(0)",
                            "!click cmdDelBlock", "!click 6", "!click 1", "!click shwPictures(1)", "!click cmdDelBlock",
                            "!click 7", *print_cells(3), "!click cmdCancel")

        self.assertIn(f"无法删除图块：{self.library / 'b.dwg'}：文件被写保护，或没有写入权限。", self.output)
        self.assertEqual(self.output.count("是否从图库中删除图块"), 3)
        self.assertEqual(shown[1:], ["c.dwg", ""])
        self.assertEqual(self.files(), ["b.dwg", "b.sld", "c.dwg"])
        self.assertEqual(self.index(), ("b.dwg,c.dwg", None))

    def test_deleting_the_only_block_of_the_last_page_shows_the_page_before(self):
        self.put_blocks("abcdefghij")

        shown = self.browse("!click cmdLastPage", "!click shwPictures(0)", "!click cmdDelBlock", "!click 6",
                            "!print lblBlock", "!print shwPictures(8)", "!click cmdLastPage", "!print shwPictures(8)",
                            "!click cmdCancel")

        self.assertEqual(shown, [NOTHING_CHOSEN, "i.dwg", "i.dwg"])
        self.assertNotIn("j.dwg", self.files())

    def test_a_moved_block_goes_before_the_next_one_clicked_and_is_the_choice(self):
        self.put_blocks("abcdefghijk")

        shown = self.browse(*MOVE, "!click cmdNextPage", "!click shwPictures(1)", *print_cells(2), "!print lblBlock",
                            *MOVE, "!click cmdFirstPage", "!click shwPictures(2)", "!print lblBlock", "!click cmdOK")

        self.assertEqual(shown, ["a.dwg", "k.dwg", chosen("a.dwg"), chosen("a.dwg")])
        self.assertEqual(self.answer(), suite_form(self.library / "a.dwg"))
        self.assertEqual(self.index()[0], ",".join(f"{title}.dwg" for title in "bcadefghijk"))

    def test_a_move_needs_a_block_and_is_given_up_by_another_command(self):
        self.put_blocks("abc")

        self.browse(*MOVE, "!click cmdEnlarge", "!esc", "!click shwPictures(2)",
                    *MOVE, "!choose Dir1 总平面图例", "!click shwPictures(0)",
                    "!choose Dir1 总平面图例", *MOVE, "!click shwPictures(1)", "!click cmdOK")

        self.assertEqual(self.output.count("点取另一个图块后"), 2)
        self.assertEqual(self.output.count("先选择需要移动的图块！"), 1)
        self.assertFalse((self.library / "Blocks.ini").exists())

    def test_names_change_only_by_ok_and_none_is_lost(self):
        self.put_blocks("abcde")
        self.put_index("[ORDER]\nFiles=c.dwg,gone.dwg,a.dwg,b.dwg\n[BLOCK NAME]\na=甲\nb=乙\nc=丙\nd=丁\ngone=无")

        def rename(cell, text, button=1):
            return [f"!click shwPictures({cell})", "!click cmdBlockName", "!print input", f"!type input {text}",
                    f"!click {button}"]

        shown = self.browse(*rename(0, "不存"), "!click cmdCancel", "tkbj", *rename(0, "北"), "!print lblBlock",
                            *rename(1, "不改", 2), *rename(2, ""), *rename(4, "戊"), "!click cmdOK")

        self.assertEqual(shown, ["丙", "丙", chosen("c.dwg", "北"), "甲", "乙", ""])
        # The order is stored with the names, so that a block it did not list shows its name next time.
        self.assertEqual(self.index(), ("c.dwg,a.dwg,b.dwg,d.dwg,e.dwg",
                                        {"a": "甲", "b": "", "c": "北", "d": "丁", "e": "戊", "gone": "无"}))
        self.assertEqual(self.browse("!click shwPictures(4)", "!print lblBlock", "!click cmdCancel"),
                         [chosen("e.dwg", "戊")])

    def test_what_was_given_in_a_folder_is_kept_when_another_is_shown(self):
        self.put_blocks("abc")
        self.put_blocks("d", self.library.parent / "平面门图块")

        shown = self.browse("!click shwPictures(2)", "!click cmdBlockName", "!type input 丙", "!click 1",
                            *MOVE, "!click shwPictures(0)", "!choose Dir1 平面门图块", "!choose Dir1 总平面图例",
                            "!click shwPictures(0)", "!print lblBlock", "!choose Dir1 平面门图块", "!click cmdOK")

        self.assertEqual(shown, [chosen("c.dwg", "丙")])
        self.assertEqual(self.index(), ("c.dwg,a.dwg,b.dwg", {"a": "", "b": "", "c": "丙"}))
        self.assertFalse((self.library.parent / "平面门图块" / "Blocks.ini").exists())

    def test_a_name_that_blocks_ini_cannot_keep_is_refused_when_given(self):
        self.put_blocks([";c", "[x]", "k=v", "plain"])
        self.put_index("[ORDER]\nFiles=;c.dwg,[x].dwg,k=v.dwg,plain.dwg,*\n")
        (self.library / "notes.txt").write_text("notes")

        def rename(cell, text):
            return [f"!click shwPictures({cell})", "!click cmdBlockName", f"!type input {text}", "!click 1"]

        shown = self.browse(*rename(0, "名称0"), "!click 1", *rename(2, "名称2"), "!click 1", *rename(3, "名称3"),
                            *print_cells(5), "!click cmdOK")

        self.assertIn("Blocks.ini 无法记下图块“;c.dwg”的名称“名称0”。", self.output)
        self.assertIn("Blocks.ini 无法记下图块“k=v.dwg”的名称“名称2”。", self.output)
        self.assertEqual(shown, [";c.dwg", "[x].dwg", "k=v.dwg", "plain.dwg", ""])
        self.assertEqual(self.index()[1], {"plain": "名称3"})
        self.assertEqual(self.files(), [";c.dwg", "[x].dwg", "k=v.dwg", "notes.txt", "plain.dwg"])

    def test_names_that_cannot_be_saved_are_reported(self):
        self.put_blocks("ab")
        index = self.library / "Blocks.ini"
        # A protected index that holds every name given, or lacks blank ones only, is used without a word.
        for text in ("[ORDER]\nFiles=a.dwg,b.dwg\n[BLOCK NAME]\na=甲\nb=\n", "[ORDER]\nFiles=a.dwg,b.dwg\n"):
            index.unlink(missing_ok=True)
            self.put_index(text)
            index.chmod(0o444)
            self.browse("!click shwPictures(0)", "!click cmdOK")
            self.assertNotIn("无法保存", self.output)

        self.browse("!click shwPictures(0)", "!click cmdBlockName", "!type input 北向", "!click 1", "!click cmdOK",
                    "!click 1")

        self.assertIn(f"无法保存图块的名称：{index}：文件被写保护，或没有写入权限。", self.output)
        self.assertEqual(self.index(), ("a.dwg,b.dwg", None))

    def test_a_file_of_the_folder_that_links_out_of_it_is_replaced_and_what_it_led_to_stays(self):
        self.put_blocks(["$(id>PWNED)", "甲"])
        outside = self.folder / "bashrc"
        outside.write_bytes(b"# shell settings\n")
        (self.library / "Blocks.ini").symlink_to(outside)
        (self.library / "乙.dwg").symlink_to(outside)
        (self.folder / "乙.dwg").write_bytes(drawing(99))

        self.browse("!click shwPictures(0)", "!click cmdBlockName", "!type input 新名", "!click 1",
                    "!click cmdAddBlock", "!file 乙.dwg", "!click 6")

        self.assertEqual(outside.read_bytes(), b"# shell settings\n")
        self.assertFalse((self.library / "Blocks.ini").is_symlink())
        self.assertEqual(self.index(), ("$(id>PWNED).dwg,乙.dwg,甲.dwg", {"$(id>PWNED)": "新名", "乙": "", "甲": ""}))
        self.assertEqual(self.read(self.library / "乙.dwg").modelspace()[0].dxf.radius, 99)

    def test_an_order_that_cannot_be_saved_is_reported_once(self):
        self.put_blocks("ab")
        index = self.library / "Blocks.ini"
        self.put_index("[ORDER]\nFiles=a.dwg,b.dwg\n")
        index.chmod(0o444)
        swap = ["!click shwPictures(1)", *MOVE, "!click shwPictures(0)"]

        # Moved and moved back: the index already holds that order.
        self.browse(*swap, *swap, "!click cmdCancel")
        self.assertNotIn("无法保存", self.output)

        self.browse(*swap, "!click cmdCancel", "!click 1")
        self.assertEqual(self.output.count("无法保存"), 1)
        self.assertIn(f"无法保存图块的顺序：{index}：文件被写保护，或没有写入权限。", self.output)

        self.browse(*swap, "!click cmdBlockName", "!type input 北向", "!click 1", "!click cmdOK", "!click 1")
        self.assertEqual(self.output.count("无法保存"), 1)
        self.assertIn(f"无法保存图块的顺序和名称：{index}：文件被写保护，或没有写入权限。", self.output)
        self.assertEqual(self.index(), ("a.dwg,b.dwg", None))
