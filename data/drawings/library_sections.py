"""The library's blocks for sections and details. Walls are 240 thick."""

from library import CYAN, Block

FOLDER = "剖面门窗图块"

with Block(FOLDER, "窗剖面") as b:
    b.cut_rectangle(50, -120, 1500, 240, 180)
    b.cut(50, (-180, -80), (120, -80), (120, 0), (-120, 0), (-180, -20))
    b.bars((-120, 120), 0, 1500)
    b.color = CYAN
    b.bars((-30, 30), 0, 1500)

with Block(FOLDER, "门剖面") as b:
    b.cut_rectangle(50, -120, 2100, 240, 180)
    b.rectangle(-120, 0, 240, 2100)
    b.color = CYAN
    b.rectangle(-45, 2040, 90, 60)
    b.rectangle(-20, 10, 40, 2030)

FOLDER = "剖面屋架大样"

with Block(FOLDER, "三角形屋架") as b:
    b.outline((-6000, 0), (6000, 0), (0, 3000))
    b.outline((-5360, 150), (5360, 150), (0, 2830))
    b.color = CYAN
    b.line((0, 150), (0, 2830))
    for side in (-1, 1):
        b.path((0, 150), (side * 2000, 1830), (side * 2000, 150), (side * 4000, 830), (side * 4000, 150))

with Block(FOLDER, "梯形屋架") as b:
    b.outline((-9000, 0), (9000, 0), (9000, 2000), (0, 2900), (-9000, 2000))
    b.outline((-8850, 150), (8850, 150), (8850, 1865), (0, 2750), (-8850, 1865))
    b.color = CYAN
    for side in (-1, 1):
        knots = [0, 1500, 3000, 4500, 6000, 7500, 8850]
        b.path(*[(side * x, 2750 - x / 10 if knot % 2 else 150) for knot, x in enumerate(knots)])
    for x in range(-6000, 6001, 3000):
        b.line((x, 150), (x, 2750 - abs(x) / 10))

FOLDER = "屋面及檐口大样"

with Block(FOLDER, "挑檐沟") as b:
    b.cut(50, (0, -300), (240, -300), (240, 0), (1000, 0), (1000, 120), (0, 120), (0, -60), (-420, -60), (-420, 200),
          (-500, 200), (-500, -140), (0, -140))
    b.rectangle(0, -700, 240, 400)
    b.color = CYAN
    b.path((1000, 220), (-25, 190), (-25, -35), (-395, -35), (-395, 225), (-500, 225))

with Block(FOLDER, "女儿墙") as b:
    b.cut(50, (0, -300), (240, -300), (240, 0), (1200, 0), (1200, 120), (0, 120))
    b.rectangle(0, 120, 240, 600)
    b.cut(50, (-40, 720), (300, 720), (300, 780), (-40, 810))
    b.color = CYAN
    b.path((1200, 240), (365, 220, -0.4), (265, 320), (265, 500), (240, 500))
    b.line((240, 180), (1200, 180))

with Block(FOLDER, "坡屋面檐口") as b:
    b.cut(50, (0, -300), (240, -300), (240, 120), (1200, 600), (1200, 730), (-500, -120), (-500, -250), (0, 0))
    b.rectangle(0, -700, 240, 400)
    b.color = CYAN
    for x in range(-560, 1000, 290):
        y = 170 + x / 2
        b.outline((x, y + 30), (x + 330, y + 150), (x + 322, y + 172), (x - 8, y + 52))
