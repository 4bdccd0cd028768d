"""What one mouse move of a drag costs, painting included, with 100,000 entities on screen and with none."""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from report import VELDA, finish, large_drawing, report

MOVES = 2000
START, STOP = "5000.5,5000.5", "6000.5,6000.5"


def milliseconds_per_move(drawing):
    # The two circles give both drawings the same view. The picture makes sure that it has been painted.
    script = ["CIRCLE", "5050,5050", "5100", "CIRCLE", "5000,5000", "300", "ZOOM", "E", "MOVE", "L", "",
              "!shot before.png", START, *(f"!move {3000 + move * 2},{4000 + move}" for move in range(MOVES)), STOP]
    echoed = {}
    with tempfile.TemporaryDirectory(prefix="velda-") as folder:
        Path(folder, "drag.scr").write_text("\n".join(script), encoding="utf-8")
        # Unlike --headless, the off-screen platform paints all that a display would show.
        environment = dict(os.environ, XDG_CONFIG_HOME=folder, QT_QPA_PLATFORM="offscreen",
                           QT_LOGGING_RULES="default.warning=false")
        with subprocess.Popen([VELDA, *([drawing] if drawing else []), "--script", "drag.scr"], cwd=folder,
                              env=environment, stdout=subprocess.PIPE, encoding="utf-8") as process:
            for line in process.stdout:
                echoed[line.strip()[-len(START):]] = time.perf_counter()
    if process.returncode != 0:
        sys.exit("the drag script failed")
    return (echoed[STOP] - echoed[START]) * 1000 / MOVES


empty = min(milliseconds_per_move(None) for _ in range(3))
report("One move of a drag in an empty drawing", empty, unit="ms")
large = min(milliseconds_per_move(large_drawing()) for _ in range(3))
report("One move of a drag among 100,000 entities", large, 1.5 * empty, unit="ms")
finish()
