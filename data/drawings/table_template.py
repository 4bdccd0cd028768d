"""template.xlt, the workbook that an exported parts list starts from. The table goes in from row 3."""

import xlwt

from sketch import installed

# Each heading, the width of its column in digits, and the alignment of the cells below it.
COLUMNS = [("序号", 7, "center"), ("图号", 22, "left"), ("名称", 26, "left"), ("单位", 7, "center"),
           ("数量", 7, "center"), ("材料", 20, "left"), ("单重", 9, "center"), ("总量", 9, "center"),
           ("备注", 22, "left")]
DIGIT = 256
POINT = 20


def style(points, align, more=""):
    return xlwt.easyxf(f"font: name 宋体, height {points * POINT}; align: horiz {align}, vert center; {more}")


book = xlwt.Workbook()
sheet = book.add_sheet("mxb")
sheet.header_str = sheet.footer_str = b""
sheet.portrait = False
sheet.write_merge(0, 0, 0, len(COLUMNS) - 1, "明细表", style(16, "center", "font: bold on"))

heading = style(11, "center", "font: bold on; borders: left thin, right thin, top thin, bottom thin; "
                              "pattern: pattern solid, fore_colour gray25")
for index, (text, width, align) in enumerate(COLUMNS):
    sheet.write(1, index, text, heading)
    sheet.col(index).width = width * DIGIT
    sheet.col(index).set_style(style(11, align))

for index, points in enumerate((30, 20)):
    sheet.row(index).height = points * POINT
    sheet.row(index).height_mismatch = True

book.save(installed("template.xlt"))
