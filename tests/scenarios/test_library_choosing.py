"""The engine's choosers, what they remember and log, and the starter library that they show."""

import configparser
import shutil

from ezdxf import bbox

from block_library import BlockLibrary, sizes_of, suite_form

CATEGORIES = {
    "CYTYCD": "常用体育场地", "FTYDT": "扶梯与电梯", "PMCTK": "平面窗图块", "PMJJ": "平面家具", "PMJJYCJ": "平面洁具与厨具",
    "PMMTK": "平面门图块", "PMPJ": "平面配景", "PMZTK": "平面柱图块", "ZPMTL": "总平面图例", "WMJYKDY": "屋面及檐口大样",
    "LMCTK": "立面窗图块", "LMJJ": "立面家具", "LMJJYCJ": "立面洁具与厨具", "LMMTK": "立面门图块", "LMPJ": "立面配景",
    "LMYTTK": "立面阳台图块", "PMMCTK": "剖面门窗图块", "PMWJDY": "剖面屋架大样",
}
EXPORTS = {
    "Win": "PMCTK", "Door": "PMMTK", "Col": "PMZTK", "Toilet": "PMJJYCJ", "WinE": "LMCTK", "EWindow": "LMCTK",
    "DoorE": "LMMTK", "EDoor": "LMMTK", "ECook": "LMJJYCJ", "EToilet": "LMJJYCJ", "EFurniture": "LMJJ",
    "EMatch": "LMPJ", "EBalcony": "LMYTTK", "SDoorAndWin": "PMMCTK", "SFrame": "PMWJDY",
}


def browsing(start, result):
    return ["CTukuDialog::DoModal", "CoInitialize result = 0", "CreateDispatch return = 1  ",
            f"Ostrel.DoModal({start}) ", f"Ostrel.DoModal result = {result}", "iPos = strTemp.Find(strFlag) == -1"]


class Choosing(BlockLibrary):
    def setUp(self):
        super().setUp()
        self.root = suite_form(self.library) + "\\"
        self.load_caller()

    def first_of(self, code):
        return suite_form(min((self.library / CATEGORIES[code]).glob("*.dwg")))

    def test_a_choice_is_remembered_under_its_code_and_logged(self):
        self.store("Path", "Application", "C:\\elsewhere\\")
        first, chosen = self.first_of("PMZTK"), self.root + "平面柱图块\\方柱.dwg"
        self.play(['(c:choose "pmztk")', "!click shwPictures(0)", "!click cmdOK"])
        self.assertEqual(self.answers(), [(5100, chosen)])
        self.assertEqual(self.logged(), [
            f"apppath = {self.root}", f"apppath2 = {self.root}平面柱图块\\*.dwg", f"apppath4 = {first}",
            f"apppath5 = {first}", f"CTukuDialog initial para:{first}", *browsing(first, chosen),
            f"在注册表中保存最近一次选择的图块全路径名{chosen}"])

        self.play(['(c:category "Col")', "!click cmdOK", '(c:category "Col")', "!click shwPictures(1)", "!esc",
                   '(c:choose "Block")', "!click cmdOK"])
        self.assertEqual(self.answers(), [(5100, chosen), (5100, "null"), (5100, "null")])
        self.assertEqual(self.stored(), {"pmztk": chosen, "Block": self.root})
        self.assertIn(f"apppath3 = {self.root}", self.logged())

    def test_maintenance_starts_at_the_site_plan_symbols_and_then_at_the_last_choice(self):
        first, chosen = self.first_of("ZPMTL"), self.root + "总平面图例\\室内标高.dwg"
        self.play(["tkbj", "!click cmdLastPage", "!click shwPictures(0)", "!click cmdOK", "tkbj", "!click cmdCancel"])
        opening = ["ManageBlock", self.root + "总平面图例\\*.dwg"]
        self.assertEqual(self.logged(),
                         [*opening, first, *browsing(first, chosen), *opening, chosen, *browsing(chosen, "")])
        self.assertEqual((self.stored(), self.stored("Path")), ({"Block": chosen}, {}))

    def test_a_choice_made_in_another_copy_of_the_suite_leaves_that_copy_alone(self):
        own, other = self.suite, self.folder / "other"
        shutil.copytree(own, other)
        self.suite = other
        self.play(["tkbj", "!click cmdFirstPage", "!click shwPictures(2)", "!click cmdOK"])
        self.suite = own
        self.assertEqual(self.stored(), {"Block": suite_form(other / "Tuku/总平面图例/原有建筑物.dwg")})
        self.logged()
        theirs, first = sorted((other / "Tuku/总平面图例").iterdir()), self.first_of("ZPMTL")

        self.play(["tkbj", "!click cmdDelBlock", "!click 6", "!click cmdOK", "tkshch", "!click cmdCancel",
                   '(c:choose "Block")', "!click cmdCancel"])
        self.assertEqual(sorted((other / "Tuku/总平面图例").iterdir()), theirs)
        deleted = first.rpartition("\\")[2].removesuffix(".dwg")
        self.assertEqual([path.name for path in (self.library / "总平面图例").iterdir() if path.stem == deleted], [])
        self.assertEqual([line for line in self.logged() if line.startswith("Ostrel.DoModal(")],
                         [f"Ostrel.DoModal({first}) ", *[f"Ostrel.DoModal({self.root}) "] * 2])

    def test_only_maintenance_offers_the_editing_buttons_and_each_has_its_grid(self):
        for command, cells, editing in (("tkshch", 24, False), ("tkbj", 9, True)):
            opening = [command, "!choose Dir1 总平面图例"]
            self.play([*opening, f"!print shwPictures({cells - 1})", "!click cmdCancel"])
            for step, refusal in ((f"!print shwPictures({cells})", "is missing"),
                                  *((f"!click {button}", None if editing else "is hidden")
                                    for button in ("cmdAddBlock", "cmdDelBlock", "cmdMoveBlock", "cmdBlockName"))):
                with self.subTest(command=command, step=step):
                    process = self.run_script([*opening, step, "!esc", "!esc", "!esc"])
                    failure = process.stdout + process.stderr
                    if refusal:
                        self.assertIn(f"{step.split()[1]} {refusal}", failure)
                    else:
                        self.assertNotIn("is hidden", failure)

    def test_each_code_and_export_has_its_folder_and_does_without_the_browser(self):
        (self.suite / "Tessary.dll").unlink()
        self.play([*(f'(c:choose "{code}")' for code in CATEGORIES), *(f'(c:category "{name}")' for name in EXPORTS)])
        log = self.logged()
        self.assertEqual([line.partition(":")[2] for line in log if line.startswith("CTukuDialog initial para:")],
                         [self.first_of(code) for code in [*CATEGORIES, *EXPORTS.values()]])
        self.assertEqual([line for line in log if line.startswith("Get")], ["GetWinBlock", "GetDoorBlock"])
        self.assertEqual(set(self.answers()), {(5100, "null")})
        self.assertIn("CreateDispatch return = 0  ", log)
        self.assertEqual(self.output.count("无法启动图库浏览组件 Tessary.dll，图库没有打开。"),
                         len(CATEGORIES) + len(EXPORTS))

    def test_stored_paths_are_logged_whole_and_a_missing_log_stops_nothing(self):
        (self.suite / "Tessary.dll").unlink()
        long_path = self.root + "%s%n长\\" * 400
        for stored, expected in [(long_path, [long_path, long_path]), ("", ["C:\\", "c:\\"])]:
            self.store("Tuku", "Block", stored)
            self.play(["tkbj", "tkshch"])
            log = self.logged()
            self.assertEqual([log[2], log[10].removeprefix("CTukuDialog initial para:")], expected)

        (self.folder / "logging.log").mkdir()
        self.assertEqual(self.play(["tkbj", "!click 1", "tkshch", "tkbj"]).count("Can't open log file 'logging.log'."), 1)

    def test_every_starter_block_is_listed_named_and_measured_and_has_a_slide(self):
        # A block takes its file's name in the drawing, so no two may share one.
        titles = [path.stem for path in self.library.glob("*/*.dwg")]
        self.assertEqual(len(titles), len(set(titles)))
        for folder in CATEGORIES.values():
            index = configparser.ConfigParser()
            index.read_string(self.read_suite_file(f"Tuku/{folder}/Blocks.ini"))
            drawings = list((self.library / folder).glob("*.dwg"))
            self.assertCountEqual(index["ORDER"]["Files"].split(","), [path.name for path in drawings])
            for path in drawings:
                with self.subTest(path.name):
                    self.assertTrue(index["BLOCK NAME"][path.stem])
                    self.assertGreater(path.with_suffix(".sld").stat().st_size, 60)
                    drawing = self.read(path)
                    outline = bbox.extents(drawing.modelspace().query("* !ATTDEF"))
                    self.assertNear(map(float, sizes_of(drawing).values()), outline.size, 0.5)
