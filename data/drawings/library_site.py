"""The library's blocks for site plans. Symbols without a real size are drawn for a plan at 1:100."""

from library import CYAN, GREEN, Block, polar

FOLDER = "总平面图例"

with Block(FOLDER, "指北针") as b:
    b.circle((0, 0), 1200)
    b.filled((0, 1200), (-150, -1190), (150, -1190))
    b.path((-140, 1350), (-140, 1750), (140, 1350), (140, 1750))

with Block(FOLDER, "新建建筑物") as b:
    b.frame(0, 0, 24000, 12000, 300)
    b.filled((12000, -300), (11000, -2000), (13000, -2000))
    for storey in range(3):
        b.circle((19000 + 1500 * storey, 10000), 400)

with Block(FOLDER, "原有建筑物") as b:
    b.color = CYAN
    b.outline((0, 0), (24000, 0), (24000, 16000), (15000, 16000), (15000, 9000), (0, 9000))

with Block(FOLDER, "拆除建筑物") as b:
    b.color = CYAN
    b.rectangle(0, 0, 18000, 9000)
    for x, y in [(4500, 0), (13500, 0), (4500, 9000), (13500, 9000), (0, 4500), (18000, 4500)]:
        b.cross(x - 700, y - 700, 1400, 1400)

with Block(FOLDER, "围墙及大门") as b:
    for side in (-1, 1):
        b.rectangle(side * 2300, -300, side * 600, 600)
        b.rectangle(side * 2900, -120, side * 3100, 240)
    b.color = CYAN
    b.bars((-2300, 2300), 300, 2300)
    b.arc((-2300, 0), 2300, 0, 90)
    b.arc((2300, 0), 2300, 90, 180)

with Block(FOLDER, "水池") as b:
    b.frame(0, 0, 10000, 6000, 300)
    b.color = CYAN
    for x, y in [(1500, 4200), (5500, 3300), (2500, 1800)]:
        b.path(*[(x + 750 * wave, y, 0.4 * (-1) ** wave) for wave in range(5)])

with Block(FOLDER, "烟囱") as b:
    b.circle((0, 0), 1500)
    b.circle((0, 0), 1000)
    b.color = CYAN
    for start in range(0, 360, 30):
        b.arc((0, 0), 2500, start - 10, start + 10)

with Block(FOLDER, "停车位") as b:
    b.rectangle(0, 0, 10000, 5300)
    b.bars((2500, 5000, 7500), 0, 5300)
    b.color = CYAN
    for x in range(0, 10000, 2500):
        b.line((x, 0), (x + 2500, 5300))

with Block(FOLDER, "桥梁") as b:
    for side in (-1, 1):
        b.path((-7500, side * 5500), (-6000, side * 4000), (6000, side * 4000), (7500, side * 5500))
    b.color = CYAN
    b.rungs(-10000, 10000, (-3500, 3500))

with Block(FOLDER, "室内标高") as b:
    b.path((1500, 300), (-300, 300), (0, 0), (300, 300))

with Block(FOLDER, "室外标高") as b:
    b.filled((0, 0), (-300, 300), (300, 300))
    b.line((300, 300), (1500, 300))

with Block(FOLDER, "草坪") as b:
    b.rounded(0, 0, 8000, 5000, 1000)
    b.color = GREEN
    for row, y in enumerate((800, 2200, 3600)):
        for x in range(1300 + 900 * (row % 2), 7000, 1800):
            b.path(polar(550, 125, (x, y)), (x, y), polar(550, 55, (x, y)))
            b.line((x, y), (x, y + 650))

FOLDER = "常用体育场地"

with Block(FOLDER, "篮球场") as b:
    b.rectangle(-14000, -7500, 28000, 15000)
    b.line((0, -7500), (0, 7500))
    b.color = CYAN
    b.circle((0, 0), 1800)
    for end in (-1, 1):
        b.rectangle(end * 14000, -2450, -end * 5800, 4900)
        b.circle((end * 8200, 0), 1800)
        b.circle((end * 12425, 0), 225)
        b.path((end * 14000, 6600), (end * 11010, 6600, end * 0.808), (end * 11010, -6600), (end * 14000, -6600))

with Block(FOLDER, "羽毛球场") as b:
    b.rectangle(-6700, -3050, 13400, 6100)
    b.line((0, -3350), (0, 3350))
    b.color = CYAN
    b.rungs(-6700, 6700, (-2590, 2590))
    b.bars((-5940, -1980, 1980, 5940), -3050, 3050)
    for end in (-1, 1):
        b.line((end * 1980, 0), (end * 6700, 0))

with Block(FOLDER, "田径场") as b:
    for lane in range(0, 9, 2):
        radius = 36500 + 1220 * lane
        b.outline((-42195, -radius), (42195, -radius, 1), (42195, radius), (-42195, radius, 1))
    b.color = GREEN
    b.rectangle(-50000, -32000, 100000, 64000)
    b.line((0, -32000), (0, 32000))
    b.circle((0, 0), 9150)
    for end in (-1, 1):
        b.rectangle(end * 50000, -20160, -end * 16500, 40320)
        b.rectangle(end * 50000, -9160, -end * 5500, 18320)

FOLDER = "平面配景"

with Block(FOLDER, "阔叶树") as b:
    b.circle((0, 0), 120)
    b.color = GREEN
    b.cloud((0, 0), 1850, 12)
    for angle in range(15, 360, 60):
        b.line(polar(120, angle), polar(1550, angle))
        b.path(polar(1400, angle - 17), polar(800, angle), polar(1400, angle + 17))

with Block(FOLDER, "针叶树") as b:
    b.circle((0, 0), 100)
    b.color = GREEN
    for radius in (1500, 800):
        b.outline(*[polar(radius * (0.7 if tip % 2 else 1), tip * 11.25) for tip in range(32)])

with Block(FOLDER, "小汽车") as b:
    b.rounded(-2300, -900, 4600, 1800, 450)
    b.color = CYAN
    b.outline((1100, -750, 0.25), (1100, 750), (500, 620, -0.15), (500, -620))
    b.outline((-1600, -700, -0.2), (-1600, 700), (-1100, 600, 0.1), (-1100, -600))
    for side in (-1, 1):
        b.outline((850, side * 800), (400, side * 680), (-1000, side * 680), (-1350, side * 800))
        b.oval((2080, side * 560), 160, 300)
