"""The title block of GB/T 10609.1, 180 x 56, held by its lower right corner."""

from forms import Form, cells, dividers
from sketch import PLAIN, THIN


def names(form):
    """The right part: who made the drawing, what it shows, and how."""
    form.rows(-50, 50, [9, 18, 38], PLAIN)
    form.field("图样名称", (-50, 18, 50, 20), size=7)
    form.field("图样代号", (-50, 9, 50, 9), size=5)
    form.field("单位名称", (-50, 38, 50, 18), size=5)

    row = label, size, _ = cells(-50, 0, [10, 20, 20], 9)
    form.columns(0, 9, dividers(row))
    form.label("图幅", label)
    form.field("图幅", size, role="Format")
    first_angle_symbol(form, -10, 4.5)


def first_angle_symbol(form, x, y):
    """The cone of GB/T 14692 and its view from the left."""
    form.polyline([(x - 7, y - 1.4), (x - 1.4, y - 2.8), (x - 1.4, y + 2.8), (x - 7, y + 1.4)], close=True)
    for radius in (1.4, 2.8):
        form.circle((x + 4, y), radius)
    form.line((x - 8, y), (x + 8, y), THIN)
    form.line((x + 4, y - 3.5), (x + 4, y + 3.5), THIN)


def particulars(form):
    """The middle part: material, stage, weight, scale and sheet count."""
    form.rows(-100, 50, [9, 18, 28], PLAIN)
    form.field("材料1", (-100, 42, 50, 9), size=5)
    form.field("材料2", (-100, 33, 50, 9), size=5)

    headings = cells(-100, 18, [26, 12, 12], 10)
    form.columns(9, 19, dividers(headings))
    for text, cell in zip(["阶段标记", "重量", "比例"], headings):
        form.label(text, cell)
    *stages, weight, scale = cells(-100, 9, [6.5] * 4 + [12, 12], 9)
    form.columns(9, 9, dividers(stages), THIN)
    form.field("重量", weight, decimals=2)
    form.field("比例", scale, role="Scale")
    for number, cell in enumerate(stages, 1):
        form.field(f"阶段标记{number}", cell)

    for x, word, tag in [(-97, "共", "共几张"), (-73, "第", "第几张")]:
        before, count, after = cells(x, 0, [5, 10, 5], 9)
        form.label(word, before)
        form.field(tag, count, decimals=0)
        form.label("张", after)


def signatures(form):
    """The lower left part. The sheet commands date the design."""
    form.rows(-180, 80, [7, 14, 21])
    form.columns(0, 28, dividers(cells(-180, 0, [12, 12, 16] * 2, 7)))
    for duty, x, y in [("设计", -180, 21), ("校对", -180, 14), ("审核", -180, 7), ("工艺", -180, 0),
                       ("标准化", -140, 21), ("批准", -140, 0)]:
        label, name, date = cells(x, y, [12, 12, 16], 7)
        form.label(duty, label)
        form.field(duty, name)
        if duty == "设计":
            form.field("日期", date, size=2.5, role="Date")
        else:
            form.field(f"{duty}日期", date, size=2.5)


def changes(form):
    """The upper left part, filled in from the bottom up when the drawing is revised."""
    form.rows(-180, 80, [28, 35], PLAIN)
    form.rows(-180, 80, [42, 49])
    headings = cells(-180, 28, [10, 10, 16, 16, 12, 16], 7)
    form.columns(28, 28, dividers(headings))
    for text, cell in zip(["标记", "处数", "分区", "更改文件号", "签名", "年、月、日"], headings):
        form.label(text, cell)


with Form("btl/GB标题栏.dwg") as title_block:
    title_block.rectangle(-180, 0, 180, 56)
    title_block.columns(0, 56, [-100, -50])
    for part in (names, particulars, signatures, changes):
        part(title_block)
