"""The command line as a draftsman's hands expect it, in a real window with real keys."""

import time

from desktop import RIGHT, DesktopScenario

# Places in the view, far enough apart that no snap joins them
A, B, C, D, E, F, G, H, TEXT = ((x, y) for x, y in ((300, 150), (500, 150), (300, 250), (500, 250), (300, 350),
                                                  (500, 350), (700, 150), (700, 350), (800, 250)))


class Habits(DesktopScenario):
    def key(self, *keys):
        self.xdotool("key", "--delay", 20, *keys)

    @staticmethod
    def settle():
        """Ctrl+Z cancels what runs, and a blank means Enter until a text is asked for: neither waits its turn."""
        time.sleep(2)

    def test_enter_space_and_the_right_button_repeat_and_ctrl_z_undoes(self):
        self.enter("line")
        self.click(self.main, A)
        self.click(self.main, B)
        self.click(self.main, B, RIGHT)
        self.key("Return")
        self.click(self.main, C)
        self.click(self.main, D)
        self.key("space")
        self.click(self.main, D, RIGHT)
        self.click(self.main, E)
        self.click(self.main, F)
        self.key("Escape")
        self.settle()
        self.key("ctrl+z")
        self.key("Up", "Return")
        self.click(self.main, G)
        self.click(self.main, H)
        self.key("Return")
        self.enter("text")
        self.click(self.main, TEXT)
        self.key("space")
        self.enter("0")
        self.settle()
        self.enter("a b")
        self.enter("saveas")
        self.settle()
        self.enter("my part")
        self.focus("my part.dxf - Velda")
        self.key("ctrl+q")
        self.assertEndsWell()

        space = self.read("my part.dxf").modelspace()
        first, second, last = (line.dxf for line in space.query("LINE"))
        # A to B, C to D, and G to H; E to F was taken back.
        self.assertEqual((first.end.y, second.end.y, last.start.y), (first.start.y, second.start.y, first.start.y))
        self.assertLess(second.start.y, first.start.y)
        self.assertEqual(last.end.x, last.start.x)
        (text,) = space.query("TEXT")
        self.assertEqual((text.dxf.text, text.dxf.height), ("a b", 2.5))

    def test_enter_after_a_typo_repeats_the_last_command_that_ran(self):
        for line in ("line", "0,0", "1,0", "", "lien", "", "0,0", "5,5", ""):
            self.enter(line)
        self.enter("saveas")
        self.settle()
        self.enter("typo")
        self.focus("typo.dxf - Velda")
        self.key("ctrl+q")
        self.assertEndsWell()
        ends = [(line.dxf.start.vec2, line.dxf.end.vec2) for line in self.read("typo.dxf").modelspace().query("LINE")]
        self.assertEqual(ends, [((0, 0), (1, 0)), ((0, 0), (5, 5))])
