"""Works the block browser through tkbj, on a library that the test makes itself."""

import configparser
import io
import shutil

import ezdxf

from scenario import Scenario

NOTHING_CHOSEN = "当前选择的图块名称为：" + " " * 15 + "文件名称为："


def chosen(file, name=""):
    return f"当前选择的图块名称为：{name}  文件名称为：{file}"


def drawing(radius=10):
    document, text = ezdxf.new("R12"), io.StringIO()
    document.modelspace().add_circle((0, 0), radius)
    document.write(text)
    return text.getvalue().encode()


def print_cells(count):
    return [f"!print shwPictures({cell})" for cell in range(count)]


class Browser(Scenario):
    """The browser first opens in `self.library`, on its first drawing."""

    def setUp(self):
        super().setUp()
        shutil.rmtree(self.suite / "Tuku", ignore_errors=True)
        self.library = self.suite / "Tuku" / "总平面图例"
        self.library.mkdir(parents=True)

    def put_blocks(self, titles, folder=None):
        folder, content = folder or self.library, drawing()
        folder.mkdir(parents=True, exist_ok=True)
        for title in titles:
            (folder / f"{title}.dwg").write_bytes(content)

    def put_index(self, text):
        (self.library / "Blocks.ini").write_text(text, encoding="gb18030")

    def index(self, folder=None):
        """The order and the names that Blocks.ini holds."""
        parser = configparser.ConfigParser()
        parser.optionxform = str
        parser.read((folder or self.library) / "Blocks.ini", encoding="gb18030")
        return parser["ORDER"]["Files"], dict(parser["BLOCK NAME"]) if "BLOCK NAME" in parser else None

    def files(self):
        return sorted(path.name for path in self.library.iterdir() if path.name != "Blocks.ini")

    def browse(self, *steps):
        """Returns what the steps printed of the browser's controls."""
        shown = self.play(["tkbj", *steps]).splitlines()
        return [line.split("=", 1)[1] for line in shown if line.startswith(("shw", "Shw", "lbl", "Dir1", "input="))]

    def answer(self):
        """What the browser last returned to the engine."""
        log = (self.folder / "logging.log").read_text(encoding="gb18030")
        return log.rsplit("DoModal result = ", 1)[1].splitlines()[0]
