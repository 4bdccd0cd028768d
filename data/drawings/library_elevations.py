"""The library's blocks for elevations, each based on the middle of its lower edge."""

from library import CYAN, GREEN, OUTLINE, Block, polar


def pane(b, x, y, width, height):
    """A sheet of glass with its gleam."""
    b.color = CYAN
    b.rectangle(x, y, width, height)
    for shift, length in [(0, 0.45), (0.12, 0.25)]:
        start = (x + width * (0.3 + shift), y + height * 0.45)
        b.line(start, polar(min(width, height) * length, 55, start))
    b.color = OUTLINE


FOLDER = "立面门图块"

with Block(FOLDER, "镶板门立面") as b:
    b.rectangle(-450, 0, 900, 2100)
    b.path((-400, 0), (-400, 2050), (400, 2050), (400, 0))
    b.circle((330, 1000), 30)
    b.color = CYAN
    b.frame(-270, 180, 540, 680, 50)
    b.frame(-270, 1080, 540, 820, 50)

with Block(FOLDER, "玻璃门立面") as b:
    b.rectangle(-750, 0, 1500, 2600)
    pane(b, -690, 2160, 1380, 380)
    for x in (-700, 0):
        b.rectangle(x, 0, 700, 2100)
        pane(b, x + 100, 250, 500, 1750)
    b.bars((-50, 50), 850, 1250)

FOLDER = "立面窗图块"

with Block(FOLDER, "推拉窗立面") as b:
    b.rectangle(-750, 0, 1500, 1500)
    pane(b, -690, 1120, 1380, 320)
    for x in (-690, 30):
        pane(b, x, 60, 660, 1000)

with Block(FOLDER, "拱窗立面") as b:
    b.outline((-600, 0), (600, 0), (600, 1200, 1), (-600, 1200))
    for x in (-540, 30):
        pane(b, x, 60, 510, 1110)
    b.color = CYAN
    b.outline((-540, 1230), (540, 1230, 0.945))
    for angle in (45, 90, 135):
        b.line((0, 1230), polar(540, angle, (0, 1200)))

FOLDER = "立面家具"

with Block(FOLDER, "衣柜立面") as b:
    b.rectangle(-750, 0, 1500, 2100)
    b.color = CYAN
    for x in (-720, -240, 240):
        b.rectangle(x, 420, 480, 1650)
        b.rectangle(x, 100, 480, 290)
        b.rungs(x + 170, x + 310, [245])
    b.bars((-290, -190, 290), 1050, 1300)

with Block(FOLDER, "沙发立面") as b:
    for x in (-1050, 870):
        b.rounded(x, 80, 180, 540, 60)
        b.rectangle(x + 60, 0, 60, 80)
    b.rectangle(-870, 80, 1740, 200)
    b.color = CYAN
    for x in (-870, -290, 290):
        b.rounded(x, 280, 580, 150, 50)
        b.rounded(x, 430, 580, 420, 80)

FOLDER = "立面洁具与厨具"

with Block(FOLDER, "坐便器立面") as b:
    b.rounded(-350, 400, 190, 360, 20)
    b.path((-330, 400), (-280, 0), (170, 0, -0.2), (200, 190, 0.25), (350, 400), (-330, 400))
    b.color = CYAN
    b.rounded(-160, 400, 510, 35, 15)
    b.rectangle(-280, 760, 50, 15)

with Block(FOLDER, "橱柜立面") as b:
    b.rectangle(-900, 810, 1800, 40)
    b.outline((150, 1500), (850, 1500), (850, 1560), (620, 1750), (620, 2100), (380, 2100), (380, 1750), (150, 1560))
    b.rectangle(-880, 0, 1760, 810)
    b.color = CYAN
    for x in (-880, -440, 0, 440):
        b.rectangle(x + 20, 100, 400, 690)
        b.rungs(x + 140, x + 300, [710])
    b.path((-450, 850), (-450, 1080, 1), (-610, 1080))
    for x in (250, 550):
        b.rectangle(x, 850, 200, 40)

FOLDER = "立面配景"

with Block(FOLDER, "阔叶树立面") as b:
    b.path((-110, 2250, -0.05), (-220, 0), (220, 0, -0.05), (110, 2250))
    b.path((-900, 3700), (0, 2300), (800, 3900))
    b.line((0, 2300), (-100, 4600))
    b.color = GREEN
    b.cloud((0, 4000), 1800, 14)

with Block(FOLDER, "松树立面") as b:
    b.rectangle(-130, 0, 260, 900)
    b.color = GREEN
    side = [(1600, 900), (600, 2300), (1250, 2300), (400, 3700), (850, 3700)]
    b.outline(*side, (0, 5500), *[(-x, y) for x, y in reversed(side)])

with Block(FOLDER, "路灯立面") as b:
    b.outline((-150, 0), (150, 0), (70, 700), (40, 3600), (-40, 3600), (-70, 700))
    for side in (-1, 1):
        b.color = OUTLINE
        b.path((side * 40, 3600, -side * 0.7), (side * 800, 3600))
        b.color = CYAN
        b.circle((side * 800, 3400), 200)

FOLDER = "立面阳台图块"

with Block(FOLDER, "栏杆阳台") as b:
    b.rectangle(-1800, 0, 3600, 200)
    b.rectangle(-1800, 1240, 3600, 60)
    b.color = CYAN
    b.rungs(-1760, 1760, (300, 1100))
    b.bars(range(-1760, 1761, 110), 200, 1240)

with Block(FOLDER, "玻璃阳台") as b:
    b.rectangle(-1800, 0, 3600, 200)
    b.rounded(-1800, 1240, 3600, 60, 25)
    for x in (-1750, -600, 550, 1700):
        b.rectangle(x, 200, 50, 1040)
    for x in (-1650, -500, 650):
        pane(b, x, 300, 1000, 840)
