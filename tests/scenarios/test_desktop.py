"""The main road as a new user takes it: in a real window, with the mouse and the keyboard."""

from chamfers import Annotation
from desktop import RIGHT, DesktopScenario
from sheets import values

# The menu bar, and the items of an open menu
FILE, SHEET, ANNOTATE, LIBRARY = ((x, 10) for x in (30, 78, 120, 160))
FIRST_ITEM, SAVE_AS = (50, 12), (50, 108)

# The sheet dialog and the browser
A4, SHEET_OK = (230, 35), (73, 345)
A_FOLDER, FIRST_PICTURE = (120, 140), (305, 75)

# The view
OUTLINE = [(400, 200), (600, 200), (630, 230), (630, 330)]
CHAMFER, NOWHERE, LABEL, SHELF, BLOCK = (615, 215), (500, 300), (690, 120), (690, 200), (450, 340)
# The library's first block, dragged to these places, reaches no further right; below the view lies the status bar.
DRAGGED, BEYOND_BLOCK, VIEW_BOTTOM = ((300, 400), (250, 450)), 720, 600


class MainRoad(DesktopScenario):
    def test_from_an_empty_window_to_a_saved_drawing(self):
        self.lay_out_sheet()
        self.draw_outline()
        self.place_chamfer_upright()
        self.edit_chamfer()
        self.insert_library_block()
        self.save_and_quit()

        drawing = self.read("part.dxf")
        space = drawing.modelspace()
        self.assertEqual(values(drawing)["图幅"], "A4")
        self.assertEqual(len(space.query('LINE[layer=="0"]')), 3)
        (chamfer,) = map(Annotation, space.query('INSERT[name ? "VELDA_DJBZ_.*"]'))
        self.assertEqual((chamfer.words, round(chamfer.texts[0].dxf.rotation)), (["C2.5"], 90))
        library = {path.stem for path in self.suite.glob("Tuku/*/*.dwg")}
        (block,) = [insert.dxf for insert in space.query("INSERT") if insert.dxf.name in library]
        self.assertNear((block.xscale, block.rotation), (0.01, 30))
        self.assertNear(block.insert, (68, 94), tolerance=15)

    def lay_out_sheet(self):
        self.choose(SHEET, FIRST_ITEM)
        dialog = self.focus("图纸设置")
        self.click(dialog, A4)
        self.click(dialog, SHEET_OK)
        self.return_to_drawing()
        self.focus("未命名* - Velda")

    def draw_outline(self):
        self.enter("line")
        for corner in OUTLINE:
            self.click(self.main, corner)
        self.click(self.main, NOWHERE, RIGHT)

    def place_chamfer_upright(self):
        self.choose(ANNOTATE, FIRST_ITEM)
        self.return_to_drawing()
        self.click(self.main, CHAMFER)
        self.click(self.main, NOWHERE, RIGHT, times=2)
        self.focus("倒角标注")
        self.enter()
        self.return_to_drawing()
        self.move(self.main, SHELF)
        self.click(self.main, SHELF, RIGHT)
        self.click(self.main, LABEL)

    def edit_chamfer(self):
        self.click(self.main, SHELF, times=2)
        self.focus("倒角标注")
        self.enter("2.5")
        self.return_to_drawing()

    def insert_library_block(self):
        self.choose(LIBRARY, FIRST_ITEM)
        browser = self.focus("图库浏览管理")
        self.click(browser, A_FOLDER)
        self.click(browser, FIRST_PICTURE, times=2)
        self.focus("图块大小尺寸")
        self.enter("0.01")
        self.return_to_drawing()
        # The block follows the cursor, and no band runs from where it waited to be placed.
        here = self.screen_after_move(self.main, DRAGGED[0], None)
        there = self.screen_after_move(self.main, DRAGGED[1], here)
        changed = self.changes(here, there)
        self.assertTrue(changed)
        self.assertEqual([(x, y) for x, y in changed if x > BEYOND_BLOCK and y < VIEW_BOTTOM], [])
        self.click(self.main, BLOCK)
        self.enter("30")

    def save_and_quit(self):
        self.choose(FILE, SAVE_AS)
        self.focus("图形另存为")
        self.enter("part")
        self.return_to_drawing()
        self.focus("part.dxf - Velda")
        self.xdotool("key", "ctrl+q")
        self.assertEndsWell()
