"""Dialogs, their data exchange and the ready-made boxes, worked by scripts."""

from probe import ProbeScenario


class Controls(ProbeScenario):
    def test_showing_the_members_notifies_nothing(self):
        prints = [f"!print {control}" for control in (10, 11, 12, 14, 15, 16, 17, 18, 21, 30, 1)]
        self.assertEqual(self.events(["form", *prints, ""]), ["ok 0 -1 1 4 0.3 3 绿"])
        self.assertEqual(self.printed(), ["10=1", "11=0", "12=0", "14=1", "15=4", "16=0.3", "17=3", "18=绿",
                                          "21=第一页", "30=一", "1=确定"])

    def test_each_action_notifies_once_and_reaches_the_members(self):
        events = self.events("""
            form
            !click 11
            !click 13
            !type 16 -1.5e1
            !click 14
            !print 16
            !type 15  +12
            !type 17 2
            !choose 17 10
            !click 18
            !choose 18 蓝
            !choose 21 第二页
            !print 30
            !click 1
            """.rstrip())
        self.assertEqual(events, ["clicked 11", "clicked 13", "clicked 14", "edited 15", "left 15", "edited 17",
                                  "selected 17", "selected 18", "selected 21", "ok 1 1 0 12 -15 10 蓝"])
        self.assertEqual(self.printed(), ["16=-1.5e1", "30=二"])

    def test_a_refused_value_keeps_the_dialog_open(self):
        integer, number = "请输入一个整数。", "请输入一个数。"
        in_range = "请输入一个 2 到 1000 之间的整数。"
        cases = [(15, "", integer), (15, "4.5", integer), (15, "99999999999", integer), (15, "1", in_range),
                 (15, "1001", in_range), (16, "1,5", number), (16, "inf", number), (16, "1e999", number)]
        script = ["form"]
        for control, text, _ in cases:
            script += [f"!type {control} {text}", "!click 1", "!click 1", f"!type {control} 2"]
        self.assertEqual(self.events([*script, "!click 1"])[-1], "ok 0 -1 1 2 2 3 绿")
        self.assertEqual([line for line in self.output.splitlines() if line.startswith("请输入")],
                         [message for _, _, message in cases])

    def test_a_limit_cuts_typed_text_and_refuses_stored_text(self):
        events = self.events(["form", "!type 17 一𠀀三四", "!click 11", "!click 12", "!click 1", "!click 1", "!print 19",
                              "!type 19 短", "!click 1"])
        self.assertIn("请输入不超过 4 个字符。", self.output)
        self.assertEqual(self.printed(), ["19=超过长度限制"])
        self.assertEqual(events[-1], "ok 1 0 1 4 0.3 一𠀀三 绿")

    def test_the_ways_out(self):
        # After the refusal the focus is back in 15, and going from there to Cancel is not leaving it.
        events = self.events(["form", "!esc", "form", "!type 15 x", "", "", "!click 2", "form", "!click 20"])
        self.assertEqual(events, ["cancelled", "edited 15", "left 15", "cancelled", "thrown by a handler"])

    def test_trees_and_custom_widgets_get_real_clicks(self):
        events = self.events(["widgets", "!choose Dir1 b", "!choose Dir1 inner", "!print Dir1", "!click cells(0)",
                              "!double cells(0)", "!esc"])
        self.assertEqual(events, ["b", "innerb", "press", "press", "double"])
        self.assertEqual(self.printed(), ["Dir1=inner"])


class Boxes(ProbeScenario):
    def test_message_and_input_boxes(self):
        events = self.events(["boxes", "!click 7", "!print input", "!type input 新 名", "!click 1",
                              "boxes", "!esc", "!click 2"])
        self.assertEqual(events, ["answer 7", "新 名", "answer 2", "cancelled"])
        self.assertIn("\n第一行\n<b>第二行</b>\n", self.output)
        self.assertEqual(self.printed(), ["input=旧"])

    def test_file_boxes(self):
        (self.folder / "子 目录").mkdir()
        first, second, old = (self.folder / name for name in ("子 目录/b.dwg", "a.dwg", "old.xls"))
        for path in first, second, old:
            path.touch()
        events = self.events(["files", f"!file {first}|a.dwg", "!file new",
                              "files", "!file a.dwg", "!file old.xls",
                              "files", "!esc", "!click 2"])
        self.assertEqual(events, [*map(str, [first, second, self.folder / "new.xls", second, old]), "/cancelled"])

    def test_colour_dialog(self):
        events = self.events(["colour", "!print input", "!click 1042", "!click 1",
                              "colour", "!type input 257", "!click 1", "!click 1", "!click 10", "!click 1",
                              "colour", "!type input 9", "!click 2"])
        self.assertEqual(events, ["colour 42", "colour 256", "cancelled"])
        self.assertEqual(self.printed(), ["input=3"])
