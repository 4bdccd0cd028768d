"""A PaperSet that changes the scale of a large drawing with grouped symbols, against opening and saving it,
and against opening a drawing with dimensions too."""

from report import WORK, finish, large_drawing, play, report

ROUNDS = 10


def with_symbols(count, symbols=None, dimensions=0):
    """The large drawing with grouped symbols, by default one for each fifty entities, and rendered dimensions."""
    import ezdxf

    symbols = count // 50 if symbols is None else symbols
    path = WORK / f"symbols-{count}-{symbols}-{dimensions}.dxf"
    if not path.exists():
        document = ezdxf.readfile(large_drawing(count))
        space = document.modelspace()
        for number in range(dimensions):
            x, y = 50 + 100 * (number % 100), 75 + 100 * (number // 100)
            space.add_linear_dim(base=(x, y + 10), p1=(x, y), p2=(x + 40, y)).render()
        for number in range(symbols):
            document.blocks.new(f"VL_PELMAR_{number}").add_circle((10, 0), 3.5)
            x, y = 100 * (number % 100), 100 * (number // 100)
            document.groups.new(f"VELDA_PELMAR_{number}").set_data(
                [space.add_blockref(f"VL_PELMAR_{number}", (x, y)), space.add_line((x, y), (x + 6.5, y))])
        document.saveas(path)
    return path


def paper_set_cost(drawing):
    script = [line for turn in range(ROUNDS)
              for line in ("PaperSet", "!click 1003", f"!choose 1014 {2 + turn % 2}", "!click 1")]
    return (play(script, drawing, repeat=3).seconds - play([], drawing, repeat=3).seconds) / ROUNDS


small, large = with_symbols(10_000), with_symbols(100_000)
open_and_save = play(["SAVEAS", "saved.dxf"], large, repeat=5).seconds - play([], repeat=5).seconds
small_cost, large_cost = paper_set_cost(small), paper_set_cost(large)
report("PaperSet to a new scale among 10,000 entities with 200 symbols", small_cost)
report("among 100,000 with 2,000, against opening and saving", large_cost, open_and_save)
report("ten times the drawing", large_cost / small_cost, 12, "x")

dimensioned = with_symbols(100_000, symbols=500, dimensions=2000)
opening = play([], dimensioned, repeat=5).seconds - play([], repeat=5).seconds
report("with 500 symbols and 2,000 dimensions, against half an opening", paper_set_cost(dimensioned), opening / 2)
finish()
