"""Showing a library folder costs no more than in proportion to its blocks."""

import io
import tempfile
from pathlib import Path

import ezdxf

from report import BUILD, finish, measure, report


def milliseconds(count, indexed, gone=False):
    """No block has a preview of its own, so every kind of preview is searched for. With `gone`, the order
    names only drawings that are no longer there."""
    document, text = ezdxf.new("R12"), io.StringIO()
    document.modelspace().add_circle((0, 0), 10)
    document.write(text)
    titles = [f"图块{number}" for number in range(count)]
    with tempfile.TemporaryDirectory(prefix="velda-") as folder:
        for title in titles:
            Path(folder, f"{title}.dwg").write_text(text.getvalue())
        if indexed:
            order = ",".join(f"{title}{'旧' if gone else ''}.dwg" for title in reversed(titles))
            lines = ["[ORDER]", "Files=" + order,
                     "[BLOCK NAME]", *(f"{title}=名称{title}" for title in titles)]
            Path(folder, "Blocks.ini").write_text("\n".join(lines), encoding="gb18030")
        return float(measure([BUILD / "bin" / "show_folder", folder]).output)


for indexed, index in ((False, "without"), (True, "with")):
    small = milliseconds(200, indexed)
    report(f"show 200 blocks {index} Blocks.ini", small, unit="ms")
    report(f"show 2,000 blocks {index} Blocks.ini (target: 12 x 200)", milliseconds(2_000, indexed), 12 * small, "ms")
report("show 2,000 blocks whose order names only drawings that are gone (target: 12 x 200)",
       milliseconds(2_000, True, gone=True), 12 * small, "ms")
finish()
