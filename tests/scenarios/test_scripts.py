"""The program's options, the lines of a script and the exit statuses."""

import subprocess

from probe import ProbeScenario
from scenario import VELDA, Scenario


class Options(ProbeScenario):
    def start(self, *arguments):
        environment = {name: value for name, value in self.environment.items()
                       if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        return subprocess.run([VELDA, *arguments], cwd=self.folder, env=environment, capture_output=True,
                              encoding="utf-8", timeout=100)

    def test_runs_that_need_no_script(self):
        for arguments, shown in [(["--help"], "--script FILE"), (["--version"], r"^velda \d+\.\d+\.\d+\n$"),
                                 (["--headless", "--suite", "suite"], "命令")]:
            with self.subTest(arguments):
                process = self.start(*arguments)
                self.assertEqual((process.returncode, process.stderr), (0, ""))
                self.assertRegex(process.stdout, shown)

    def test_a_start_that_fails_says_why(self):
        # A folder of that name as the suite form reads it is another folder.
        for folder in ("copy\\suite", "copy/suite"):
            (self.folder / folder).mkdir(parents=True)
        for arguments, status, named in [(["--fast"], 2, "--fast"), (["--script"], 2, "--script"),
                                         (["a.dxf", "b.dxf"], 2, "b.dxf"), ([], 1, "--headless"),
                                         (["--headless", "--script", "none.scr"], 1, "none.scr"),
                                         (["--headless", "--suite", "nowhere"], 1, "nowhere"),
                                         (["--headless", "--suite", "copy\\suite"], 1, "copy\\suite"),
                                         (["--headless", "none.dxf"], 1, "none.dxf")]:
            with self.subTest(arguments):
                process = self.start(*arguments)
                self.assertEqual(process.returncode, status)
                self.assertIn(named, process.stderr.splitlines()[0])


class Installing(Scenario):
    def test_the_browser_is_registered_at_first_and_after_the_suite_has_moved(self):
        browse = ["tkbj", "!click cmdCancel"]
        self.play(browse)
        self.suite = self.suite.rename(self.folder / "moved")
        self.play(browse)


class Lines(ProbeScenario):
    def test_typed_lines_reach_the_command_line_exactly(self):
        drawing = self.draw(["\ufeff; a comment\r", "SETVAR", "OSMODE", "7", "line\r", "0,0", "100,0", "\r",
                             "LINE", "100.01,0", "!move 50,0", "50,0.01", "!right", "CIRCLE", "!esc"])
        self.assertEqual([(tuple(line.dxf.start), tuple(line.dxf.end)) for line in drawing.modelspace()],
                         [((0, 0, 0), (100, 0, 0)), ((100.01, 0, 0), (50, 0.01, 0))])
        self.assertNotIn("a comment", self.output)
        self.assertRegex(self.output, r"(?m)^命令.*line$")

    def test_the_mouse_works_in_the_ucs_and_outside_the_view(self):
        events = self.events(["CIRCLE", "0,0", "5", "UCS", "O", "100,50", "drag", "!move 1.25,-7000", "3,4",
                              "drag", "!right"])
        self.assertEqual(events[:3], ["at 1.250000,-7000.000000", "at 3.000000,4.000000", "drag 5100"])
        self.assertEqual(events[-1], "drag 5000")

    def test_pictures_of_the_window_and_of_a_dialog(self):
        self.play(["!shot empty.png", "CIRCLE", "100,100", "50", "!shot circle.png", "form", "!shot form.png", "!esc"])
        pictures = {(self.folder / f"{name}.png").read_bytes() for name in ("empty", "circle", "form")}
        self.assertEqual([picture[1:4] for picture in pictures], [b"PNG"] * 3)

    def test_the_end_of_a_script_saves_nothing(self):
        self.play(["SAVEAS", "kept.dxf", "CIRCLE", "0,0", "5"])
        self.assertEqual(len(self.read("kept.dxf").modelspace()), 0)


class Failures(ProbeScenario):
    def test_a_failure_names_its_line_and_stops_the_script(self):
        cases = [
            (["; comment", "nonsense"], "nonsense"),
            (["!jump"], "!jump"),
            (["!move 1;2"], "not a point"),
            (["!click 1"], "no dialog"),
            (["!file a.dwg"], "no file dialog"),
            (["!shot nowhere/a.png"], "cannot write"),
            (["OPEN", "none.dxf"], "none.dxf"),
            (["SAVEAS", "nowhere/a.dxf"], "a.dxf"),
            (["form", "!click 99"], "missing"),
            (["form", "!click 14", "!type 16 1"], "disabled"),
            (["form", "!type 18 红"], "takes no text"),
            (["form", "!choose 17 3"], "no entry"),
            (["form", "LINE"], "dialog"),
            (["files", "!file none.dwg"], "refuses"),
        ]
        for script, reason in cases:
            with self.subTest(script):
                self.assertFails([*script, "SAVEAS", "later.dxf"], len(script), reason)
                self.assertFalse((self.folder / "later.dxf").exists())

    def test_nothing_may_be_open_at_the_end(self):
        for script in [["LINE", "0,0"], ["CIRCLE", "0,0", "5", "drag"], ["form", "!type 15 x", ""], ["stubborn"]]:
            with self.subTest(script):
                self.assertFails(script, len(script), "still open")

    def assertFails(self, script, line, reason):
        process = self.run_script(script)
        self.assertEqual(process.returncode, 1, process.stdout + process.stderr)
        self.assertRegex(process.stderr, rf"(?i)\Atest\.scr:{line}: .*{reason}.*\n\Z")
