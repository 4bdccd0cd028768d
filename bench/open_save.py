"""Opening and saving 100,000 entities: a tenth of ezdxf's time, in no more than its memory."""

import sys

from report import BUILD, WORK, finish, large_drawing, measure, play, report

RESAVE_WITH_EZDXF = "import sys, ezdxf; ezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])"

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
finish()
