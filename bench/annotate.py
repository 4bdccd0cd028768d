"""Placing a datum symbol or a chamfer annotation costs as much among 200,000 entities as among 20,000,
with inserts and dimensions among them."""

from report import finish, large_drawing, play, report

SYMBOLS = 100
# The letters that a datum may have.
LETTERS = "ABCDGHKNQSTUVWXYZ"
# A part beside the cloud of the large drawing: a shaft's end with a 45° chamfer, and a face for the datums.
# The pick that misses finds the spatial index built, as a drawing on screen has it, in both runs alike.
PART = ["LINE", "-1000,20", "-950,20", "-946,16", "-946,-16", "", "LINE", "-1100,0", "-1100,100", "",
        "ERASE", "-5000,-5000", ""]


def datum(number):
    letter = LETTERS[number % len(LETTERS)]
    return ["pelmar", "!click 27000", f"!type 27009 {letter}", "!click 1", "-1100,50", f"-1120,{number % 90 + 5}"]


def chamfer(number):
    return ["djbz", "-948,18", "", "", "!click 1", f"{-930 + number % 50},{30 + number % 20}"]


def milliseconds_each(drawing, symbol):
    placed = play([*PART, *(line for number in range(SYMBOLS) for line in symbol(number))], drawing, repeat=3)
    bare = play(PART, drawing, repeat=3)
    return (placed.seconds - bare.seconds) * 1000 / SYMBOLS


small, large = large_drawing(20_000, mixed=True), large_drawing(200_000, mixed=True)
for name, symbol in [("datum symbol", datum), ("chamfer annotation", chamfer)]:
    among_small = milliseconds_each(small, symbol)
    among_large = milliseconds_each(large, symbol)
    report(f"one {name} among 20,000 entities", among_small, unit="ms")
    report(f"one {name} among 200,000, against among 20,000", among_large / among_small, 1.5, "x")
finish()
