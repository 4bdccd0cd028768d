"""The program on a display of its own, worked with real mouse and key events."""

import os
import struct
import subprocess
import time

from scenario import VELDA, Scenario

LEFT, RIGHT = 1, 3
PATIENCE = 120  # seconds, which only a failure uses up


class DesktopScenario(Scenario):
    """There is no window manager, so the test moves the focus. Places are pixels from a window's upper left."""

    def setUp(self):
        super().setUp()
        inherited = {name: value for name, value in self.environment.items() if not name.startswith("QT_")}
        self.environment = dict(inherited, DISPLAY=self.start_display(), QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8",
                                XDG_RUNTIME_DIR=str(self.folder), DBUS_SESSION_BUS_ADDRESS="disabled:")
        self.program = self.start(VELDA, "--suite", self.suite)
        self.main = self.focus("未命名 - Velda")

    def start(self, *command, **options):
        with open(self.folder / "errors.txt", "ab") as errors:
            process = subprocess.Popen(command, cwd=self.folder, env=self.environment, stderr=errors, **options)
        self.addCleanup(process.wait)
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        """The server finds a free display, and tells its number once it is ready."""
        reading, writing = os.pipe()
        self.start("Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x900x24", "-dpi", "96", "-noreset",
                   "-nolisten", "tcp", "-fbdir", self.folder, pass_fds=[writing])
        os.close(writing)
        with open(reading, encoding="ascii") as pipe:
            number = pipe.readline().strip()
        self.assertTrue(number, self.errors())
        return f":{number}"

    def screen(self, window):
        """The window's rows of pixels, 4 bytes each (blue, green, red, unused), from the server's frame buffer."""
        data = (self.folder / "Xvfb_screen0").read_bytes()
        fields = (0, 4, 5, 12, 19)
        size, width, height, stride, colours = (struct.unpack_from(">I", data, 4 * field)[0] for field in fields)
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        left, top = int(geometry["X"]), int(geometry["Y"])
        right, bottom = min(width, left + int(geometry["WIDTH"])), min(height, top + int(geometry["HEIGHT"]))
        start = size + 12 * colours
        return [data[start + y * stride + 4 * left:start + y * stride + 4 * right] for y in range(top, bottom)]

    @staticmethod
    def changes(one, other):
        """The places of the pixels that differ between two pictures of a window."""
        return [(x // 4, y) for y, (first, second) in enumerate(zip(one, other)) if first != second
                for x in range(0, len(first), 4) if first[x:x + 4] != second[x:x + 4]]

    def screen_after_move(self, window, place, before):
        """The window once it has shown the cursor at the place: changed from before, and the same twice in a row."""
        self.move(window, place)
        deadline = time.monotonic() + 5
        last = None
        while (shown := self.screen(window)) != last or shown == before:
            if time.monotonic() > deadline:
                break
            last = shown
            time.sleep(0.1)
        return shown

    def errors(self):
        return (self.folder / "errors.txt").read_text(encoding="utf-8", errors="replace")

    def xdotool(self, *arguments, check=True):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, capture_output=True,
                              encoding="utf-8", check=check, timeout=PATIENCE).stdout.strip()

    def windows(self):
        """The titles of the visible windows, menus included, by id. One may close while it is asked."""
        ids = self.xdotool("search", "--onlyvisible", "--class", "Velda", check=False).split()
        return {window: self.xdotool("getwindowname", window, check=False) for window in ids}

    def wait_for(self, what, find):
        """Returns what `find` makes of the windows, as soon as that is anything."""
        deadline = time.monotonic() + PATIENCE
        while not (found := find(windows := self.windows())):
            if self.program.poll() is not None or time.monotonic() > deadline:
                self.fail(f"waited in vain for {what}; the windows are {windows}\n{self.errors()}")
            time.sleep(0.02)
        return found

    def focus(self, title):
        """Waits for a window and gives it the keyboard."""
        window = self.wait_for(title, lambda windows: next((w for w in windows if windows[w] == title), None))
        self.xdotool("windowfocus", "--sync", window)
        return window

    def return_to_drawing(self):
        self.wait_for("the dialog to close", lambda windows: list(windows) == [self.main])
        self.xdotool("windowfocus", "--sync", self.main)

    def move(self, window, place):
        self.xdotool("mousemove", "--window", window, *place)

    def click(self, window, place, button=LEFT, times=1):
        self.xdotool("mousemove", "--window", window, *place, "click", "--repeat", times, "--delay", 1, button)

    def enter(self, text=""):
        self.xdotool("type", f"{text}\r")

    def choose(self, menu, item):
        self.click(self.main, menu)
        (popup,) = self.wait_for("a menu", lambda windows: windows.keys() - {self.main})
        self.click(popup, item)

    def assertEndsWell(self):
        self.assertEqual(self.program.wait(PATIENCE), 0, self.errors())
