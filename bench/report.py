"""What the benchmarks share: measuring a process, printing a figure beside its target, and a large drawing."""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
BUILD = Path(os.environ.get("VELDA_BUILD", ROOT / "build"))
VELDA = BUILD / "bin" / "velda"
WORK = BUILD / "bench"

_missed = []


def report(name, value, target=None, unit="s"):
    """Prints a figure and the most that it may be. Without a target it is only for comparison."""
    line = f"{name:<62}{value:>10.3f} {unit:<4}"
    if target is not None:
        line += f" target {target:>9.3f} {unit:<4} {'met' if value <= target else 'MISSED'}"
        if value > target:
            _missed.append(name)
    print(line.rstrip(), flush=True)


def finish():
    """Ends the benchmark, with a failure when a target was missed."""
    sys.exit(1 if _missed else 0)


@dataclass
class Measurement:
    seconds: float
    mebibytes: float
    output: str


def measure(command, repeat=1, **options):
    """Runs a command, which must succeed, and gives the time, peak memory and output of its fastest run."""
    return min((_measure_once(command, options) for _ in range(repeat)), key=lambda run: run.seconds)


def _measure_once(command, options):
    start = time.perf_counter()
    with subprocess.Popen(command, stdout=subprocess.PIPE, encoding="utf-8", **options) as process:
        output = process.stdout.read()
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{output}\n{command[0]} failed with status {process.returncode}")
    return Measurement(time.perf_counter() - start, usage.ru_maxrss / 1024, output)


def play(lines, drawing=None, repeat=1):
    """Measures the host, from start to exit, playing a script in a folder and with user settings of its own.

    Each run has a fresh folder, so that a file that the script saves is new each time and is not asked about.
    """
    return min((_play_once(lines, drawing) for _ in range(repeat)), key=lambda run: run.seconds)


def _suite():
    """A copy of the built suite folder, made afresh for each benchmark, for commands store their settings there."""
    global _suite_copy
    if _suite_copy is None:
        _suite_copy = WORK / "suite"
        shutil.rmtree(_suite_copy, ignore_errors=True)
        shutil.copytree(BUILD / "suite", _suite_copy, symlinks=True)
    return _suite_copy


_suite_copy = None


def _play_once(lines, drawing):
    with tempfile.TemporaryDirectory(prefix="velda-") as folder:
        Path(folder, "bench.scr").write_text("".join(f"{line}\n" for line in lines), encoding="utf-8")
        command = [VELDA, *([drawing] if drawing else []), "--suite", _suite(), "--headless", "--script", "bench.scr"]
        return measure(command, cwd=folder, env=dict(os.environ, XDG_CONFIG_HOME=folder))


def large_drawing(count=100_000, mixed=False):
    """The path of a drawing of lines, arcs, circles, polylines and texts within (0, 0) to (10100, 10100).

    A mixed drawing is an R2018 file that also holds, in equal numbers, inserts with two attributes and
    linear dimensions with their picture blocks.
    """
    path = WORK / f"{'mixed' if mixed else 'large'}-{count}.dxf"
    if not path.exists():
        WORK.mkdir(parents=True, exist_ok=True)
        # A child begins with the peak memory of its parent, so this process must stay small.
        command = [sys.executable, "-B", __file__, str(count), path.with_suffix(".part"), *(["mixed"] if mixed else [])]
        subprocess.run(command, check=True)
        path.with_suffix(".part").rename(path)
    return path


def _make_large_drawing(count, path, mixed):
    import ezdxf

    document = ezdxf.new("R2018" if mixed else "R2007")
    space = document.modelspace()
    uniform = random.Random(1).uniform
    makers = [
        lambda x, y: space.add_line((x, y), (x + uniform(-40, 40), y + uniform(-40, 40))),
        lambda x, y: space.add_arc((x, y), uniform(2, 30), uniform(0, 360), uniform(0, 360)),
        lambda x, y: space.add_circle((x, y), uniform(2, 30)),
        lambda x, y: space.add_lwpolyline([(x, y), (x + 30, y), (x + 30, y + 20), (x, y + 20)], close=True),
        lambda x, y: space.add_text(f"零件 {x:.0f}", dxfattribs={"insert": (x, y), "height": 3.5}),
    ]
    if mixed:
        part = document.blocks.new("PART")
        part.add_circle((0, 0), 5)
        part.add_attdef("NAME", (6, 0), dxfattribs={"height": 2.5})
        part.add_attdef("COUNT", (6, -4), dxfattribs={"height": 2.5})

        def add_part(x, y):
            space.add_blockref("PART", (x, y)).add_auto_attribs({"NAME": f"零件 {x:.0f}", "COUNT": "2"})

        def add_dimension(x, y):
            space.add_linear_dim(base=(x, y + 10), p1=(x, y), p2=(x + uniform(5, 60), y)).render()

        makers += [add_part, add_dimension]
    for index in range(count):
        makers[index % len(makers)](uniform(50, 10050), uniform(50, 10050))
    document.saveas(path)


if __name__ == "__main__":
    _make_large_drawing(int(sys.argv[1]), sys.argv[2], sys.argv[3:] == ["mixed"])
