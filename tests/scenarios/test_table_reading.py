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

    def test_the_texts_of_a_cell_are_read_from_the_top_line_and_from_the_left(self):
        drawing = ezdxf.new("R2007")
        space = drawing.modelspace()
        for x in range(0, 161, 40):
            space.add_line((x, 0), (x, 21))
        space.add_line((0, 0), (160, 0))
        space.add_line((0, 21), (160, 21))
        # Each cell's texts are drawn last line first, and right to left.
        for x, y, text, height in [(2, 2, "M8×20", 3.5), (2, 9, "GB/T 5782", 3.5), (60, 4, "名称", 3.5),
                                   (42, 4, "零件", 3.5), (92, 9, "×20", 2.5), (82, 9, "M8", 5), (82, 2, "3.5", 3.5),
                                   (122, 2, "乙", 3.5), (122, 9, "甲", 3.5)]:
            space.add_text(text, dxfattribs={"insert": (x, y), "height": height})
        space.add_mtext(r"GB/T\P276", dxfattribs={"insert": (122, 20), "char_height": 2.5})

        self.assertEqual(rows_of(self.export(drawing).sheet_by_index(0)),
                         [["GB/T 5782 M8×20", "零件名称", "M8×20 3.5", "GB/T 276 甲乙"]])

    def test_each_special_code_reads_as_the_drawing_shows_it(self):
        cells = {"45%%127": "45°", "%%12920%%1280.1": "Φ20±0.1", "%%176 %%177": "° ±", "%%0651": "A1",
                 "%%C8%%D": "Φ8°", "%%%%12": "%%12", "%%007x": " x", "%%u名称%%U%%k": "名称"}
        self.assertEqual(rows_of(self.export(table_drawing([list(cells)])).sheet_by_index(0)), [list(cells.values())])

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
        space.add_lwpolyline([(190, 100), (190, 124)])  # a polyline's straight piece
        space.add_lwpolyline([(165, 115, 0, 0, 1), (185, 115)], format="xyseb")  # and its arc, which is none
        space.add_text("2", dxfattribs={"insert": (110, 118), "height": 2.5})
        space.add_text("across", dxfattribs={"insert": (216, 102), "height": 2.5})

        self.assertEqual(rows_of(self.export(drawing).sheet_by_index(0)),
                         [["a2", "b", "", ""], ["c", "d", "across", "across"]])

    def test_a_frame_drawn_as_a_polyline_bounds_the_table(self):
        rows = [["3", "齿轮", "1", "45"], ["2", "轴", "1", "40Cr"], ["1", "箱体", "1", "HT200"]]
        frame = [(0, 0), (120, 0), (120, 21), (0, 21)]
        frames = {
            "lightweight": lambda space: space.add_lwpolyline(frame, close=True, dxfattribs={"const_width": 0.7}),
            "turned over": lambda space: space.add_lwpolyline([(-x, y) for x, y in frame], close=True,
                                                              dxfattribs={"extrusion": (0, 0, -1)}),
            "old style": lambda space: space.add_polyline2d(frame, close=True, dxfattribs={
                "default_start_width": 0.7, "default_end_width": 0.7}),
            "3-D": lambda space: space.add_polyline3d([(x, y, 0) for x, y in frame], close=True),
            "open, and drawn round": lambda space: space.add_lwpolyline([*frame, (0, 0)]),
        }
        for name, draw_frame in frames.items():
            with self.subTest(name):
                drawing = ezdxf.new("R2007")
                space = drawing.modelspace()
                draw_frame(space)
                for x in (15, 60, 90):
                    space.add_line((x, 0), (x, 21))
                for y in (7, 14):
                    space.add_line((0, y), (120, y))
                for row, texts in enumerate(rows):
                    for column, text in enumerate(texts):
                        space.add_text(text, dxfattribs={"insert": ((0, 15, 60, 90)[column] + 2, 16 - 7 * row),
                                                         "height": 3.5})
                self.assertEqual(rows_of(self.export(drawing).sheet_by_index(0)),
                                 [[3.0, "齿轮", 1.0, 45.0], [2.0, "轴", 1.0, "40Cr"], [1.0, "箱体", 1.0, "HT200"]])

    def test_a_stack_stays_in_its_row(self):
        drawing = table_drawing([[MText(r"G1\S1/2; 1\S3#4;"), "shaft"], ["", ""]])
        space = drawing.modelspace()
        space.add_mtext(r"%%c20\S+0.021^0;", dxfattribs={"insert": (190, 106), "char_height": 2.5,
                                                         "attachment_point": 5})
        space.add_mtext(r"A\S1/2;", dxfattribs={"insert": (102, 111.8), "char_height": 2.5})

        self.assertEqual(rows_of(self.export(drawing).sheet_by_index(0)),
                         [["G1 1/2 1 3/4", "shaft"], ["A 1/2", "Φ20+0.021 0"]])

        # Sized by a factor, as other programs write it, in a parts list's row of 7.
        drawing = ezdxf.new("R2007")
        space = drawing.modelspace()
        for x in (0, 40, 80):
            space.add_line((x, 0), (x, 14))
        for y in (0, 7, 14):
            space.add_line((0, y), (80, y))
        space.add_text("名称", dxfattribs={"insert": (42, 9), "height": 3.5})
        space.add_mtext(r"%%c20{\H0.7x;\S+0.021^0;}", dxfattribs={"insert": (20, 3.5), "char_height": 3.5,
                                                                  "attachment_point": 5})
        self.assertEqual(rows_of(self.export(drawing, "sized.xls").sheet_by_index(0)),
                         [["", "名称"], ["Φ20+0.021 0", ""]])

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
        space.add_lwpolyline([(0, 0, 0, 0, 1), (60, 0, 0, 0, 1)], format="xyseb", close=True)  # a circle
        space.add_line((30, 0), (30, 20))
        space.add_text("A", dxfattribs={"insert": (2, 13), "height": 2.5})
        space.add_line((100, 0), (130, 30))  # a table turned by 45°
        space.add_line((100, 0), (130, -30))
        (self.folder / "out.xls").write_bytes(b"kept")

        output = self.play(["OT", "ALL", "", ""], drawing)
        self.assertIn("所选对象中没有表格线：表格要用水平和竖直的直线画出，每个方向至少两条。", output)
        self.assertNotIn(DONE, output)
        self.assertEqual((self.folder / "out.xls").read_bytes(), b"kept")
