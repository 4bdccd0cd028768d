"""OT: how a drawn table becomes cells, and that the drawing stays as it was."""

import ezdxf

from drawn_table import DONE, MText, TableScenario, rows_of, table_drawing


class TableReading(TableScenario):
    def setUp(self):
        super().setUp()
        self.remove_template()

    def test_texts_arrive_as_texts_in_either_order(self):
        drawing = table_drawing([[MText(r"GB/T 5782\PM8×20"), "%%u名称%%U 100%%%", MText("%%C8 30%%d%%p1")],
                                 ["007", "=1+1", "%%c20%%P0.1 45%%D"],
                                 [MText(r"{\fSimSun|b1;深沟球}\P轴承"), MText("hex head bolt and nut"),
                                  MText(r"材料\P{\L说明}%%o上%%k划%%O")]])
        expected = [["GB/T 5782 M8×20", "名称 100%", "Φ8 30°±1"], ["007", "=1+1", "Φ20±0.1 45°"],
                    ["深沟球轴承", "hex head bolt and nut", "材料说明上划"]]
        orders = {"enter.xls": "", "yes.xls": "y", "no.xls": "N", "other.xls": "yes"}
        self.play([line for name, order in orders.items() for line in self.export_lines(name, order)], drawing)

        self.assertEqual([rows_of(self.workbook(name).sheet_by_name("mxb")) for name in orders],
                         [expected, expected, expected[::-1], expected[::-1]])

    def test_which_lines_and_texts_count(self):
        drawing = table_drawing([["a", "b"], ["c", "d"]])
        space = drawing.modelspace()
        space.add_line((160, 100), (160, 112))  # a piece of a line that is there already
        space.add_line((160.001, 124), (160, 112))  # another, not quite in line
        space.add_line((110, 105), (110, 105))  # a dot, and a stroke too short to lean either way
        space.add_line((140, 103), (140.03, 103.03))
        space.add_line((100, 112.00005), (220, 112.00005))
        space.add_line((280, 100, 5), (280.03, 124, 5))  # nearly vertical, and at another elevation
        space.add_line((130, 100), (130.06, 124))  # slanted
        space.add_lwpolyline([(190, 100), (190, 124)])
        space.add_text("2", dxfattribs={"insert": (110, 118), "height": 2.5})
        space.add_text("across", dxfattribs={"insert": (216, 102), "height": 2.5})

        self.assertEqual(rows_of(self.export(drawing).sheet_by_index(0)),
                         [["a2", "b", ""], ["c", "dacross", "across"]])

    def test_a_stack_stays_in_its_row(self):
        drawing = table_drawing([["", "shaft"], ["", ""]])
        space = drawing.modelspace()
        space.add_mtext(r"%%c20\S+0.021^0;", dxfattribs={"insert": (190, 106), "char_height": 2.5,
                                                         "attachment_point": 5})
        space.add_mtext(r"A\S1/2;", dxfattribs={"insert": (102, 111.8), "char_height": 2.5})

        self.assertEqual(rows_of(self.export(drawing).sheet_by_index(0)), [["", "shaft"], ["A1/2", "Φ20+0.021 0"]])

    def test_the_drawing_its_ucs_and_its_variables_stay(self):
        drawing = table_drawing([[MText(r"甲\P乙"), MText("")], ["丙", MText("丁")]], left=-2, bottom=-22)
        drawing.modelspace().add_text("last", dxfattribs={"insert": (500, 500)})
        settings = ["UCS", "O", "7,300", "UCS", "Z", "30",
                    "SETVAR", "ATTREQ", "0", "SETVAR", "ATTDIA", "1", "SETVAR", "BLIPMODE", "1"]
        queries = [line for name in ("CMDECHO", "BLIPMODE", "ATTDIA", "ATTREQ", "PICKFIRST")
                   for line in ("SETVAR", name, "")]
        after = self.draw([*settings, "SAVEAS", "before.dxf", *queries, *self.export_lines("out.xls"), *queries],
                          drawing)
        before = self.read("before.dxf")

        self.assertEqual(rows_of(self.workbook("out.xls").sheet_by_index(0)), [["甲乙", ""], ["丙", "丁"]])
        self.assertEqual([entity.dxfattribs() for entity in after.modelspace()],
                         [entity.dxfattribs() for entity in before.modelspace()])
        for name in ("$UCSORG", "$UCSXDIR"):
            self.assertEqual(after.header[name], before.header[name])
        shown = [[line for line in part.splitlines() if "<" in line] for part in self.output.split(DONE)]
        self.assertEqual(shown[0][-6:-1], shown[1][:5])

    def test_an_export_leaves_the_drawing_unchanged(self):
        output = self.play([*self.export_lines("out.xls"), "QUIT"], table_drawing([["a"]]))
        self.assertIn(DONE, output)
        self.assertNotIn("图形已修改", output)

    def test_cancelling_writes_nothing(self):
        output = self.play(["OT", "!esc", "OT", "", "OT", "ALL", "", "!esc", "OT", "ALL", "", "", "!esc",
                            "HelloVelda"], table_drawing([["a"]]))

        self.assertEqual(output.count("请选择组成表格的直线和文字(LINE,TEXT,MTEXT):"), 4)
        self.assertEqual(output.count("是否按照从上到下的顺序输出表格[是(Y)/否(N)]<是>:"), 2)
        self.assertNotIn("正在导出", output)
        self.assertIn("Function HelloVelda called", output)

    def test_a_selection_without_cells_asks_for_no_file(self):
        drawing = ezdxf.new("R2007")
        space = drawing.modelspace()
        space.add_line((0, 0), (10, 0))
        space.add_lwpolyline([(0, 0), (60, 0), (60, 20), (0, 20)], close=True)
        space.add_line((30, 0), (30, 20))
        space.add_text("A", dxfattribs={"insert": (2, 13), "height": 2.5})
        space.add_line((100, 0), (130, 30))  # a table turned by 45°
        space.add_line((100, 0), (130, -30))
        (self.folder / "out.xls").write_bytes(b"kept")

        output = self.play(["OT", "ALL", "", ""], drawing)
        self.assertIn("所选对象中没有表格线：表格要用水平和竖直的直线画出，每个方向至少两条。", output)
        self.assertNotIn(DONE, output)
        self.assertEqual((self.folder / "out.xls").read_bytes(), b"kept")
