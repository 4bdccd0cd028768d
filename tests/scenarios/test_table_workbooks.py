"""OT: the workbooks that it makes, those that it finds, and what it refuses."""

import xlrd
import xlwt

from drawn_table import DONE, FAILED, TableScenario, rows_of, table_drawing

TABLE = [["1", "GB/T 276", "轴承"], ["2", "", "轴"]]
# What the workbook holds of it: a number is a number.
SHOWN = [[1.0, "GB/T 276", "轴承"], [2.0, "", "轴"]]
HEADINGS = ["序号", "图号", "名称", "单位", "数量", "材料", "单重", "总量", "备注"]
FORMULA = 0x0006


def formulas_of(path):
    """The stored formula records of a workbook, of which xlrd shows only the results."""
    stream = xlrd.compdoc.CompDoc(path.read_bytes()).get_named_stream("Workbook")
    formulas = []
    while stream:
        end = 4 + int.from_bytes(stream[2:4], "little")
        if int.from_bytes(stream[:2], "little") == FORMULA:
            formulas.append(stream[:end])
        stream = stream[end:]
    return formulas


class TableWorkbooks(TableScenario):
    def save_workbook(self, name, protect=False, costs="成本"):
        """A workbook of someone else's, which shows its second sheet."""
        book = xlwt.Workbook()
        costs, shown = book.add_sheet(costs), book.add_sheet("旧表")
        for row in range(600):
            costs.write(row, 0, f"零件的名称 {row}")
            costs.write(row, 1, row * 1.5)
            costs.write(row, 2, xlwt.Formula(f"B{row + 1}*2"))
        shown.write_merge(0, 1, 0, 1, "merged")
        shown.write(9, 5, "old")
        shown.col(0).width = 5000
        shown.protect = protect
        book.active_sheet = 1
        book.save(self.folder / name)
        return self.folder / name

    def assertRefused(self, name, reason, drawing=None):
        """The export fails, says why and leaves the file as it was, or leaves none."""
        path = self.folder / name
        before = path.read_bytes() if path.exists() else None
        output = self.play(self.export_lines(name), drawing or table_drawing(TABLE))
        self.assertIn(f"{FAILED}: {reason}", output)
        self.assertNotIn(DONE, output)
        self.assertEqual(path.read_bytes() if path.exists() else None, before)

    def test_the_template_gives_headings_widths_and_formats(self):
        self.save_workbook("out.xls")
        book = self.export(table_drawing(TABLE))
        sheet, template = book.sheet_by_index(0), self.workbook(self.suite / "template.xlt").sheet_by_index(0)

        self.assertEqual(book.sheet_names(), ["mxb"])
        self.assertEqual(rows_of(sheet), [["明细表", *[""] * 8], HEADINGS, *[row + [""] * 6 for row in SHOWN]])
        self.assertEqual(sheet.merged_cells, [(0, 1, 0, 9)])
        for column in range(9):
            self.assertEqual(sheet.colinfo_map[column].width, template.colinfo_map[column].width)
            self.assertEqual(sheet.cell_xf_index(1, column), template.cell_xf_index(1, column))
        self.assertEqual(sheet.cell_xf_index(2, 0), template.colinfo_map[0].xf_index)

    def test_a_text_that_reads_as_a_plain_number_is_a_number(self):
        cells = {"2": 2.0, "2.5": 2.5, "0.5": 0.5, "-3": -3.0, "+4.": 4.0, "10": 10.0, "007": "007", "00.5": "00.5",
                 "1.2.3": "1.2.3", "1e5": "1e5", "1,000": "1,000", " 6": " 6", "GB/T 276": "GB/T 276", "=1+1": "=1+1",
                 "%%c20": "Φ20", "123456789012345": 123456789012345.0, "1234567890123456": "1234567890123456",
                 "0.00000000000000012": 1.2e-16}
        book = self.export(table_drawing([list(cells)]))
        sheet, template = book.sheet_by_index(0), self.workbook(self.suite / "template.xlt").sheet_by_index(0)

        numbers = [column for column, value in enumerate(cells.values()) if isinstance(value, float)]
        self.assertEqual([sheet.cell(2, column).value for column in range(len(cells))], list(cells.values()))
        self.assertEqual([column for column in range(len(cells)) if sheet.cell_type(2, column) == xlrd.XL_CELL_NUMBER],
                         numbers)
        self.assertEqual(sheet.cell_xf_index(2, 0), template.colinfo_map[0].xf_index)

    def test_without_a_template_only_the_shown_sheet_is_replaced(self):
        self.remove_template()
        # A sheet of the name that a new workbook gets is no different, but its rows are backed up.
        for costs, sheets in [("成本", ["成本", "旧表"]), ("mxb", ["mxb", "旧表", "CSpreadSheetBackup"])]:
            with self.subTest(costs):
                path = self.save_workbook("a;b'c}.xls", costs=costs)
                rows, formulas = rows_of(self.workbook(path).sheet_by_name(costs)), formulas_of(path)
                book = self.export(table_drawing(TABLE), path.name)
                shown = book.sheet_by_name("旧表")

                self.assertEqual(book.sheet_names(), sheets)
                self.assertEqual((rows_of(shown), shown.merged_cells, shown.colinfo_map[0].width),
                                 (SHOWN, [], 5000))
                self.assertEqual(rows_of(book.sheet_by_name(costs)), rows)
                self.assertEqual((len(formulas), formulas_of(path)), (600, formulas))

    def test_without_a_template_a_new_file_may_have_any_extension(self):
        self.remove_template()
        self.assertEqual(rows_of(self.export(table_drawing(TABLE), "M8x1.25").sheet_by_name("mxb")), SHOWN)

    def test_the_file_dialog_names_the_workbooks_in_chinese(self):
        lines = self.export_lines("out.xls")
        self.play([*lines[:-1], "!print fileTypeCombo", lines[-1]], table_drawing(TABLE))
        self.assertIn("fileTypeCombo=XLS 文件 (*.xls)\n", self.output)

    def test_a_second_export_keeps_the_first_in_a_backup_sheet(self):
        self.remove_template()
        first = [["x", "", "x"], ["", "", ""], ["it's", "a\",;.?\"b", "[]"]]
        self.export(table_drawing(first))
        book = self.export(table_drawing(TABLE))

        self.assertEqual({sheet.name: rows_of(sheet) for sheet in book.sheets()},
                         {"mxb": SHOWN, "CSpreadSheetBackup": first})

    def test_a_failed_export_with_a_template_leaves_the_file(self):
        path = self.save_workbook("out.xls")
        self.assertRefused("out.xls", "The table has 257 columns and 1 rows; a sheet holds 256 columns and 65536 rows.",
                           table_drawing([["x"] * 257]))
        path.chmod(0o444)
        self.assertRefused("out.xls", "Cannot write")

        template = self.suite / "template.xlt"
        template.write_bytes(template.read_bytes()[:2000])
        self.assertRefused("new.xls", "The workbook is damaged.")

    def test_a_failed_export_without_a_template_leaves_the_file(self):
        self.remove_template()
        self.save_workbook("protected.xls", protect=True)
        self.assertRefused("protected.xls", "The sheet is protected.")
        for name in ("letter.xls", "letter.txt"):
            (self.folder / name).write_text("no workbook\n")
            self.assertRefused(name, "The workbook is damaged.")
        self.assertRefused("new.xls", "The text is too long for a cell.", table_drawing([["长" * 40000]]))
