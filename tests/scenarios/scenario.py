"""Plays scripts in the real host and reads what it saved with ezdxf."""

import os
import shutil
import subprocess
import tempfile
import textwrap
import unittest
from pathlib import Path

import ezdxf
from ezdxf.entities import DXFGraphic

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("VELDA_BUILD", ROOT / "build"))
VELDA = BUILD / "bin" / "velda"


def _export_with_visibility(entity, writer, export=DXFGraphic.export_acdb_entity):
    export(entity, writer)
    entity.dxf.export_dxf_attribs(writer, "invisible")


# ezdxf 0.18 reads group 60 but does not write it, so a fixture's invisible entities would be visible.
DXFGraphic.export_acdb_entity = _export_with_visibility


def _link_or_copy(source, target):
    if source.endswith(".dll"):
        try:
            return os.link(source, target)
        except OSError:
            pass
    return shutil.copy2(source, target)


class Scenario(unittest.TestCase):
    """Each test has a folder of its own, with its own copy of the suite and its own user settings."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="velda-")))
        self.suite = self.folder / "suite"
        self.config = self.folder / "config" / "velda"
        self.environment = dict(os.environ, XDG_CONFIG_HOME=str(self.config.parent))
        # Whoever has worked in the built suite has left their last choices in these files.
        shutil.copytree(BUILD / "suite", self.suite, copy_function=_link_or_copy,
                        ignore=shutil.ignore_patterns("PaperConfig.txt", "vl_pelmar.cfg"))
        self.runner = []

    def run_as_another_user(self):
        """Where the tests run as the administrator, who may read any file, the host runs as nobody."""
        if os.geteuid() != 0:
            return
        self.config.mkdir(parents=True, exist_ok=True)
        for folder in [self.folder, *(path for path in self.folder.rglob("*") if path.is_dir())]:
            folder.chmod(0o777)
        self.runner = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]

    def run_script(self, script, drawing=None):
        """Plays a script, a text block or a list of lines, and returns the finished process.

        The drawing to start from is a path or an ezdxf document.
        """
        (self.folder / "test.scr").write_text("".join(f"{line}\n" for line in lines(script)), encoding="utf-8")
        if isinstance(drawing, ezdxf.document.Drawing):
            drawing.saveas(self.folder / "start.dxf")
            drawing = "start.dxf"
        command = [*self.runner, VELDA, *([drawing] if drawing else []), "--headless", "--suite", self.suite, "--script", "test.scr"]
        return subprocess.run(command, cwd=self.folder, env=self.environment, capture_output=True,
                              encoding="utf-8", errors="replace", timeout=200)

    def play(self, script, drawing=None):
        """Plays a script that must succeed and returns what the command line showed."""
        process = self.run_script(script, drawing)
        self.assertEqual(process.returncode, 0, process.stdout + process.stderr)
        self.output = process.stdout
        return self.output

    def draw(self, script, drawing=None):
        """Plays a script and returns the drawing that it leaves; `self.output` is what was shown."""
        (self.folder / "result.dxf").unlink(missing_ok=True)
        self.play([*lines(script), "SAVEAS", "result.dxf"], drawing)
        return self.read("result.dxf")

    def read(self, path):
        """A drawing that the host wrote, which must pass the audit without an error or a fix."""
        document = ezdxf.readfile(self.folder / path)
        audit = document.audit()
        self.assertEqual([entry.message for entry in audit.errors + audit.fixes], [])
        return document

    def read_suite_file(self, name):
        return (self.suite / name).read_text(encoding="gb18030")

    def write_suite_file(self, name, text):
        (self.suite / name).write_text(text, encoding="gb18030")

    def assertNear(self, actual, expected, tolerance=1e-6):
        """Compares the coordinates that `expected` has."""
        actual = tuple(actual)
        if any(abs(actual[i] - value) > tolerance for i, value in enumerate(expected)):
            self.fail(f"{actual} is not {tuple(expected)}")


def lines(script):
    """The lines of a script. A text block loses its indentation and its opening line break."""
    if isinstance(script, str):
        return textwrap.dedent(script).removeprefix("\n").splitlines()
    return list(script)


def draw_scale(drawing):
    """The drawing scale as the text that the drawing stores."""
    return drawing.rootdict["VELDA_TZCONFIG_DICTIONARY"]["TZCONFIG"].tags[-1].value
