"""The library's blocks for floor plans. Doors and windows sit in a 240 wall, based on the middle of the opening."""

from library import CYAN, OUTLINE, Block, polar


def door_leaf(b, hinge, width):
    """A leaf that stands open. A negative width closes it to the left."""
    b.color = OUTLINE
    b.rectangle(hinge, 0, 40 if width > 0 else -40, abs(width))
    b.color = CYAN
    b.arc((hinge, 0), abs(width), *((0, 90) if width > 0 else (90, 180)))


FOLDER = "平面门图块"

with Block(FOLDER, "单扇平开门") as b:
    door_leaf(b, -450, 900)

with Block(FOLDER, "双扇平开门") as b:
    door_leaf(b, -750, 750)
    door_leaf(b, 750, -750)

with Block(FOLDER, "推拉门") as b:
    b.bars((-900, 900), -120, 120)
    b.rectangle(-900, 0, 950, 40)
    b.rectangle(-50, -40, 950, 40)
    b.color = CYAN
    b.path((-700, 120), (-250, 120), (-350, 160))
    b.path((700, -120), (250, -120), (350, -160))

FOLDER = "平面窗图块"

with Block(FOLDER, "四线窗") as b:
    b.rectangle(-750, -120, 1500, 240)
    b.color = CYAN
    b.rungs(-750, 750, (-40, 40))

with Block(FOLDER, "凸窗") as b:
    b.rectangle(-900, -120, 1800, 240)
    b.color = CYAN
    for step in (0, 50, 100):
        b.path((-900 - step, 120), (-900 - step, 620 + step), (900 + step, 620 + step), (900 + step, 120))
    b.rungs(-1000, -900, [120])
    b.rungs(900, 1000, [120])

FOLDER = "平面柱图块"

with Block(FOLDER, "方柱") as b:
    b.cut_rectangle(50, -250, -250, 500, 500)

with Block(FOLDER, "圆柱") as b:
    b.cut(50, (-250, 0, 1), (250, 0, 1))

with Block(FOLDER, "工字钢柱") as b:
    half = [(-150, -200), (150, -200), (150, -184), (5, -184), (5, 184), (150, 184)]
    b.cut(12, *half, *[(-x, -y) for x, y in half])

FOLDER = "平面家具"

with Block(FOLDER, "双人床") as b:
    b.rectangle(0, 0, 1500, 2000)
    b.rectangle(0, 1940, 1500, 60)
    b.color = CYAN
    for x in (120, 800):
        b.rounded(x, 1550, 580, 330, 80)
    b.path((0, 1450), (1100, 1450), (1500, 1050), (1100, 1050), (1100, 1450))

with Block(FOLDER, "三人沙发") as b:
    b.path((180, 0), (0, 0), (0, 850), (2100, 850), (2100, 0), (1920, 0), (1920, 660), (180, 660), (180, 0))
    b.color = CYAN
    for x in (180, 760, 1340):
        b.rounded(x, 0, 580, 660, 70)

with Block(FOLDER, "圆餐桌") as b:
    b.circle((0, 0), 650)
    b.color = CYAN
    b.circle((0, 0), 380)
    for angle in range(0, 360, 60):
        seat = polar(900, angle)
        b.circle(seat, 190)
        b.arc(seat, 240, angle - 70, angle + 70)

with Block(FOLDER, "办公桌椅") as b:
    b.rectangle(0, 0, 1400, 700)
    b.color = CYAN
    b.rectangle(450, 480, 500, 50)
    b.rectangle(480, 150, 440, 150)
    b.rounded(470, -520, 460, 440, 100)
    b.rounded(450, -600, 500, 80, 35)

FOLDER = "平面洁具与厨具"

with Block(FOLDER, "坐便器") as b:
    b.rounded(-220, -200, 440, 200, 30)
    b.path((-130, -200), (-185, -400), (-185, -515, 1), (185, -515), (185, -400), (130, -200))
    b.color = CYAN
    b.oval((0, -470), 260, 360)
    b.circle((0, -100), 25)

with Block(FOLDER, "洗脸盆") as b:
    b.rounded(-300, -460, 600, 460, 50)
    b.color = CYAN
    b.oval((0, -260), 480, 320)
    b.circle((0, -260), 22)
    b.rounded(-18, -160, 36, 130, 15)

with Block(FOLDER, "浴缸") as b:
    b.rectangle(0, 0, 1700, 750)
    b.color = CYAN
    b.path((1330, 70, 1), (1330, 680), (110, 660, 0.15), (110, 90), (1330, 70))
    b.circle((260, 375), 30)

with Block(FOLDER, "双眼灶") as b:
    b.rounded(0, 0, 750, 430, 20)
    b.color = CYAN
    for centre in [(190, 240), (560, 240)]:
        b.circle(centre, 110)
        b.circle(centre, 45)
        for angle in range(45, 360, 90):
            b.line(polar(70, angle, centre), polar(145, angle, centre))
    b.circle((330, 60), 22)
    b.circle((420, 60), 22)

FOLDER = "扶梯与电梯"

with Block(FOLDER, "客梯") as b:
    b.cut(120, (550, 0), (1300, 0), (1300, 2600), (-1300, 2600), (-1300, 0), (-550, 0), (-550, 200), (-1100, 200),
          (-1100, 2400), (1100, 2400), (1100, 200), (550, 200))
    b.color = CYAN
    b.rectangle(-800, 380, 1600, 1500)
    b.cross(-800, 380, 1600, 1500)
    b.rectangle(-500, 2050, 1000, 200)
    b.rectangle(-550, 250, 1100, 60)

with Block(FOLDER, "自动扶梯") as b:
    b.rectangle(0, -800, 11000, 1600)
    for y in (-700, 500):
        b.rounded(700, y, 9600, 200, 90)
    b.path((3000, 0), (8000, 0))
    b.filled((8700, 0), (8000, 180), (8000, -180))
    b.color = CYAN
    b.bars(range(1500, 9600, 400), -500, 500)

with Block(FOLDER, "双跑楼梯") as b:
    b.rectangle(0, 0, 4000, 2600)
    b.frame(-60, 1200, 2920, 200, 50)
    b.path((0, 600), (3400, 600), (3400, 2000), (500, 2000))
    b.filled((200, 2000), (500, 2080), (500, 1920))
    b.color = CYAN
    for y in (0, 1400):
        b.bars(range(280, 2801, 280), y, y + 1200)
