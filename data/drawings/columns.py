"""The columns in the other corners of a sheet, and the parts list above its title block."""

from forms import Form, cells, dividers
from sketch import PLAIN

# The drawing's code once more, to be read when the sheet lies upside down. Held by its upper left corner.
with Form("dhl/GB代号栏.dwg") as form:
    cell = (0, -14, 60, 14)
    form.rectangle(*cell)
    form.field("图样代号", cell, size=5, turned=True)

# The archive's entries in the binding margin, each under its heading. Held by its lower right corner.
with Form("fjl/GB附加栏.dwg") as form:
    headings = ["借(通)用件登记", "描图", "描校", "旧底图总号", "底图总号", "签字", "日期"]
    top = 13 * len(headings)
    form.rectangle(-25, 0, 25, top)
    for heading in headings:
        form.label(heading, (-25, top - 6, 25, 6))
        form.rows(-25, 25, [top - 6])
        form.field(heading.replace("(通)", ""), (-25, top - 13, 25, 7))
        top -= 13
        if top:
            form.rows(-25, 25, [top], PLAIN)

# The data of a cylindrical gear, after GB/T 4459.2. Held by its upper right corner.
with Form("csl/齿轮参数表.dwg") as form:
    # Name, symbol, and the decimals of a value that is always a plain number.
    parameters = [("法向模数", "mn", None), ("齿数", "z", 0), ("齿形角", "α", None), ("齿顶高系数", "ha*", None),
                  ("螺旋角", "β", None), ("螺旋方向", "", None), ("径向变位系数", "x", None), ("精度等级", "", None),
                  ("中心距及其极限偏差", "a±fa", None), ("配对齿轮图号", "", None), ("配对齿轮齿数", "z2", 0)]
    height = 7 * len(parameters)
    form.rectangle(-90, -height, 90, height)
    form.rows(-90, 90, range(-7, -height, -7))
    form.columns(-height, height, [-55, -40])
    for row, (name, symbol, decimals) in enumerate(parameters, 1):
        name_cell, symbol_cell, value_cell = cells(-90, -7 * row, [35, 15, 40], 7)
        form.label(name, name_cell)
        if symbol:
            form.label(symbol, symbol_cell)
        form.field(name, value_cell, decimals=decimals)

# The parts list of GB/T 10609.2: its header, and one row of its body. Each is held by its lower right corner.
PARTS_LIST = {"序号": 8, "代号": 40, "名称": 44, "数量": 8, "材料": 38, "单件": 10, "总计": 12, "备注": 20}

with Form("mxb/GB明细栏.dwt") as form:
    form.rectangle(-180, 0, 180, 14)
    for heading, (x, y, width, height) in zip(PARTS_LIST, cells(-180, 0, PARTS_LIST.values(), 14)):
        if heading in ("单件", "总计"):
            y, height = 7, 7
        form.label(heading, (x, y, width, height))
    form.columns(0, 14, [-172, -132, -88, -80, -42, -20])
    form.columns(7, 7, [-32])
    form.rows(-42, 22, [7], PLAIN)
    form.label("重量", (-42, 0, 22, 7))

with Form("mxb/GB明细栏.dwg") as form:
    row = cells(-180, 0, PARTS_LIST.values(), 7)
    form.rows(-180, 180, [7])
    form.columns(0, 7, [-180, *dividers(row), 0])
    for tag, cell in zip(PARTS_LIST, row):
        form.field(tag, cell, align="LEFT" if tag in ("代号", "名称", "材料", "备注") else "CENTER",
                   decimals={"数量": 0, "单件": 2, "总计": 2}.get(tag))
