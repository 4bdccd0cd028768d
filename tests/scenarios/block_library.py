"""What the tests of the library's engine and commands share."""

import re
import shutil

import ezdxf

from scenario import BUILD, Scenario

SIZE_X, SIZE_Y, SCALE_X, SCALE_Y, KEEP_RATIO, EXPLODE = 12006, 12007, 12008, 12009, 12001, 12002
SETTINGS = r"[HKEY_CURRENT_USER\Software\青衡云栈\青衡机械"


def suite_form(path):
    return "C:" + str(path).replace("/", "\\")


def sizes_of(drawing):
    return {size.dxf.tag: size.dxf.text for size in drawing.modelspace().query("ATTDEF")}


class BlockLibrary(Scenario):
    def setUp(self):
        super().setUp()
        self.library = self.suite / "Tuku"
        self.speak("C")

    def speak(self, locale):
        self.environment.update(LC_ALL="", LC_MESSAGES="", LANG=f"{locale}.UTF-8")

    def load_caller(self):
        shutil.copy(BUILD / "tests/LibraryCaller.dll", self.suite)
        self.write_suite_file("velda.sds", "Corvane.dll\nLibraryCaller.dll\n")

    def answers(self):
        """The status and the path of each call that the caller module made."""
        return [(int(status), path) for status, path in re.findall(r"^\[(-?\d+) (.*)\]$", self.output, re.M)]

    def store(self, key, name, text):
        self.config.mkdir(parents=True, exist_ok=True)
        with open(self.config / "registry.txt", "a", encoding="utf-8") as registry:
            registry.write(f'{SETTINGS}\\{key}]\n"{name}"="' + text.replace("\\", "\\\\") + '"\n')

    def stored(self, key="Tuku"):
        text = (self.config / "registry.txt").read_text(encoding="utf-8")
        section = text.partition(f"{SETTINGS}\\{key}]")[2].partition("\n[")[0]
        return dict(re.findall(r'"(.*)"="(.*)"', section.replace("\\\\", "\\")))

    def logged(self):
        """The messages since the last call; each line must open with its time."""
        log = self.folder / "logging.log"
        lines = log.read_text(encoding="gb18030").splitlines()
        log.unlink()
        return [re.fullmatch(r"\d{8} \d\d:\d\d:\d\d\.\d{3} (.*)", line)[1] for line in lines]

    def offer(self, name, **sizes):
        """Makes a block in a folder of the library, a line and a half circle, the one at which the browser opens."""
        document = ezdxf.new()
        document.modelspace().add_line((0, 0), (100, 0))
        document.modelspace().add_lwpolyline([(100, 0, 1), (0, 0, 0)], format="xyb")
        for tag, size in sizes.items():
            document.modelspace().add_attdef(tag, (0, 0), str(size), dxfattribs={"flags": 9})
        path = self.library / "own" / f"{name}.dwg"
        path.parent.mkdir(exist_ok=True)
        document.saveas(path)
        self.store("Tuku", "Block", suite_form(path))
        return path
