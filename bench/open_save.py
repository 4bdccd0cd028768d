"""Opening and saving 100,000 entities: a tenth of ezdxf's time, in no more than its memory, and within twice
the floor that any reader and writer of DXF must spend."""

import statistics
import sys

from report import BUILD, WORK, finish, large_drawing, measure, play, report

RESAVE_WITH_EZDXF = "import sys, ezdxf; ezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])"
PAIRS = 5

drawing = large_drawing()
copy = WORK / "resaved.dxf"
theirs = measure([sys.executable, "-c", RESAVE_WITH_EZDXF, drawing, copy])
ours = measure([BUILD / "bin" / "resave", drawing, copy], repeat=3)
copy.unlink()
idle = play([], repeat=3)
whole = play(["SAVEAS", "copy.dxf"], drawing, repeat=3)

report("size of the drawing", drawing.stat().st_size / 2**20, unit="MiB")
report("ezdxf opens and saves it", theirs.seconds)
report("the host's reader and writer alone", ours.seconds, theirs.seconds / 10)
report("velda opens, zooms and saves it, beyond an idle run", whole.seconds - idle.seconds, theirs.seconds / 10)
report("an idle run of velda", idle.seconds)
report("peak memory of ezdxf", theirs.mebibytes, unit="MiB")
report("peak memory of velda", whole.mebibytes, theirs.mebibytes, unit="MiB")

# The floor and velda's whole process run in turns, so that both see the machine alike.
mixed = large_drawing(mixed=True)
ratios = []
for pair in range(PAIRS):
    floor = measure([BUILD / "bin" / "dxf_floor", mixed, copy])
    velda = play(["SAVEAS", "copy.dxf"], mixed)
    ratios.append(velda.seconds / floor.seconds)
    print(f"  pair {pair + 1}: floor {floor.seconds:.3f} s, velda {velda.seconds:.3f} s, {ratios[-1]:.2f} x", flush=True)
copy.unlink()
report("size of the mixed drawing", mixed.stat().st_size / 2**20, unit="MiB")
report("velda opens and saves it, against the floor (median pair)", statistics.median(ratios), 2.0, "x")
finish()
