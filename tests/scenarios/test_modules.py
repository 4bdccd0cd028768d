"""The life cycle of modules, and the prompts that they call."""

from bare_host import BareHost, command, new_drawing, outline


class LifeCycle(BareHost):
    def test_requests_and_events_from_start_to_end(self):
        self.play(["SAVEAS", "a.dxf", "NEW", "OPEN", "a.dxf", command("OPEN", "a.dxf", "CLOSE", "N")])
        self.assertEqual(self.said(), ["load Puppet", "event 13", "load Puppet", "load Puppet", "norm", "unload Puppet",
                                       "unwound Puppet"])

    def test_modules_load_and_call_each_other_from_inside_a_request(self):
        self.write_suite_file("Broken.dll", "no library")
        self.play("""
            (puppet-invoke "second-double" 2.25)
            (puppet-load "Second.dll")
            (puppet-load "second.DLL")
            (puppet-load "Broken.dll")
            (puppet-invoke "SECOND-double" 2.25)
            (puppet-invoke "puppet-double" 1.0)
            (puppet-double 1.5)
            (second-exit)
            (puppet-invoke "second-double" 2.25)
            (puppet-invoke "acad_colordlg" 3)
            !click 1
            """)
        self.assertEqual(self.results(), ["error", "load Second", "norm", "norm", "error", "norm 4.5", "error",
                                          "unwound Second", "error", "norm 3"])
        self.assertIn("\n3.0\n", self.output)
        self.assertIn("无法加载", self.output)

    def test_module_and_drawing_outlive_an_exception(self):
        drawing = self.draw(["CIRCLE", "0,0", "5", "(puppet-throw)", "(puppet-drag)", "1,-1", "(puppet-word)", "alive"])
        self.assertIn("thrown in a command", self.output)
        self.assertIn("thrown in a drag", self.output)
        self.assertEqual(self.results(), ["norm alive"])
        self.assertEqual(outline(drawing.modelspace()), [("CIRCLE", 0, 0, 5)])

    def test_a_queued_line_runs_after_the_command(self):
        self.play(['(puppet-send "(puppet-word)")', "later"])
        self.assertEqual(self.results(), ["norm", "norm later"])
        self.assertIn("命令: puppet-word\n", self.output)

    def test_the_end_of_the_session_cancels_a_drag(self):
        process = self.run_script(["CIRCLE", "0,0", "5", "(puppet-drag)"])
        self.assertEqual(process.returncode, 1)
        self.assertRegex(process.stdout, r"\[cancel\]\s+\[unload Puppet\]\s+\[unwound Puppet\]")


class Prompts(BareHost):
    def check(self, cases, drawing=None):
        self.play([line for lines, _ in cases for line in lines], drawing)
        self.assertEqual(self.results(), [result for _, result in cases])

    def test_answers_that_do_not_fit_are_asked_for_again(self):
        self.check([
            (['(puppet-real 7 "")', "", "0", "-1", "nan", "inf", "1e999", "1,2", "2x", " +2.5 "], "norm 2.5"),
            (['(puppet-real 0 "Yes No REmove")', "r", "yess", "re"], "keyword REmove"),
            (['(puppet-real 1 "Yes No")', "_n"], "keyword No"),
            (["(puppet-integer)", ""], "none"),
            (["(puppet-integer)", "y", "1.5", "99999999999", "-7"], "norm -7"),
            (["(puppet-integer)", "!esc"], "cancel"),
            (["(puppet-point)", "3，4"], "norm 3,4"),
            (["(puppet-point)", "@2<90"], "norm 3,6"),
            (["(puppet-point)", "m"], "keyword M"),
            (["(puppet-point)", "other"], "keyword other"),
            (["(puppet-point)", "!right"], "none"),
            (["(puppet-word)", "倒角 rest"], "norm 倒角"),
            (["(puppet-word)", ""], "norm"),
        ])

    def test_picks_and_selections(self):
        document, space = new_drawing()
        document.blocks.new("RING").add_circle((0, 0), 5)
        space.add_blockref("RING", (50, 50))
        space.add_line((1, 1), (10, 1))
        space.add_line((10, 10), (30, 10))
        grouped = [space.add_line((0, 80), (10, 80)), space.add_line((0, 90), (10, 90)), space.add_circle((80, 80), 3)]
        document.groups.new("G").extend(grouped)
        self.check([
            (["(puppet-lines)", "5,1", "55,50", "70,20", "20,10", "5,1", ""], "norm 2 1,1 30,10"),
            (["(puppet-lines)", "w", "0,0", "15,15", ""], "norm 1 1,1 10,1"),
            (["(puppet-lines)", "c", "0,0", "15,15", ""], "norm 2 1,1 30,10"),
            (["(puppet-lines)", "all", ""], "norm 4 0,1 30,90"),
            (["(puppet-lines)", "5,80", ""], "norm 2 0,80 10,90"),
            (["SETVAR", "PICKSTYLE", "0", "(puppet-lines)", "5,80", ""], "norm 1 0,80 10,80"),
            (["(puppet-lines)", "L", ""], "error"),
            (["(puppet-lines)", "5,1", "!esc"], "cancel"),
            (['(puppet-lines "W")'], "norm 1 1,1 10,1"),
            (['(puppet-lines "C")'], "norm 2 1,1 30,10"),
            (["(puppet-pick)", "55.2,50"], "norm INSERT CIRCLE 50,50 in INSERT"),
            (["(puppet-pick)", "50,50"], "error 7"),
            (["(puppet-pick)", ""], "error 52"),
            (["(puppet-pick)", "!right"], "error 52"),
            (["(puppet-pick)", "!esc"], "cancel"),
            (["UCS", "100,100", "(puppet-pick)", "-95,-99"], "norm LINE LINE 0,0"),
        ], document)

    def test_a_drag_shows_the_set_and_does_not_move_it(self):
        drawing = self.draw(["CIRCLE", "0,0", "5", "(puppet-drag)", "-1,1", "(puppet-drag)", "!move 20,30", "!right",
                             "(puppet-drag)", "7,8"])
        self.assertEqual(self.results(), ["cursor -1,1", "error", "cursor 20,30", "event 6", "none", "cursor 20,30",
                                          "cursor 7,8", "norm 7,8"])
        self.assertEqual(outline(drawing.modelspace()), [("CIRCLE", 0, 0, 5)])


class CommandLists(BareHost):
    def test_the_user_gives_paused_and_missing_answers(self):
        drawing = self.draw([
            "LINE", "0,0", "10,0", "",
            command("_MOVE", "@all", "", "@0,0", "\\", "._rotate", "@last", "", "@5,5", 90), "5,5",
            command("scale", "@all", "", "@5,5"), "0", "2",
            command("move", "@all", "", "@0,0"), "!esc",
        ])
        self.assertEqual(self.results(), ["norm", "norm", "cancel"])
        self.assertEqual(outline(drawing.modelspace()), [("LINE", 5, 5, 5, 25)])

    def test_a_faulty_list_fails_without_asking_or_changing_anything(self):
        faulty = [("SCALE", "@all", "", "@0,0", 0), ("SCALE", "@all", "", "@0,0", 1e308), ("ERASE", "@stale", ""),
                  ("NOSUCH",), ("-INSERT", "missing", "@0,0", 1, 1, 0), ("OPEN", "missing.dwg"), ("CLOSE", "N"),
                  ("TRIM", "@all", "", "(", "@last"), ("-DIMSTYLE", "R", "missing"), ("-GROUP", "u", "missing")]
        drawing = self.draw(["CIRCLE", "0,0", "5", *(command(*answers) for answers in faulty)])
        self.assertEqual(self.results(), ["error"] * len(faulty))
        self.assertEqual(outline(drawing.modelspace()), [("CIRCLE", 0, 0, 5)])

    def test_leaving_asks_about_a_changed_drawing_under_a_modules_drawing(self):
        new_drawing()[0].saveas(self.folder / "part.dwg")
        yes, no = "!click 6", "!click 7"
        line = ["LINE", "0,0", "9,9", ""]
        under = [*line, command("OPEN", "part.dwg")]
        self.play([*under, "QUIT", yes, f"!file {self.folder}/mine.dxf"])
        self.assertIn("图形“未命名”已修改，是否保存？", self.output)
        self.assertEqual(outline(self.read("mine.dxf").modelspace()), [("LINE", 0, 0, 9, 9)])
        drawing = self.draw([*under, "CIRCLE", "0,0", "1", "NEW", no, no, "CIRCLE", "0,0", "2",
                             *under, "OPEN", no, "mine", "CLOSE", "CLOSE"])
        self.assertEqual(len(drawing.modelspace()), 0)
        self.assertEqual(self.output.count("已修改，是否保存？"), 3)
        self.assertIn("图形“part.dwg”已修改，是否保存？", self.output)

    def test_a_set_is_taken_as_given(self):
        document, space = new_drawing()
        document.groups.new("G").extend([space.add_circle((0, 0), 1), space.add_circle((9, 0), 1, {"invisible": 1})])
        drawing = self.draw([command("MOVE", "@last", "", "@0,0", "@0,4"), command("-group", "u", "g")], document)
        self.assertEqual(outline(drawing.modelspace()), [("CIRCLE", 0, 0, 1), ("CIRCLE", 9, 4, 1)])
        self.assertEqual(len(drawing.groups), 0)

    def test_a_second_drawing_leaves_the_first_untouched(self):
        document, space = new_drawing()
        space.add_line((0, 0), (1, 1))
        document.saveas(self.folder / "other.dwg")
        drawing = self.draw(["CIRCLE", "0,0", "1", "CIRCLE", "0,0", "2",
                             command("OPEN", "other.dwg", "e", "ALL", "", ".ZOOM", "E", "CLOSE", "N"), "U", "U"])
        self.assertEqual(outline(drawing.modelspace()), [("CIRCLE", 0, 0, 1)])
        self.assertEqual(len(self.read("other.dwg").modelspace()), 1)
