"""How values are formatted and fitted into the cells that a title-block template describes."""

import ezdxf
from ezdxf.enums import TextEntityAlignment

from sheets import A3, SheetScenario, fill_in, paper_set, references, set_record, values

LEFT, CENTER, RIGHT, FIT = 0, 1, 2, 5
TOO_WIDE = "W" * 30
# About 33 wide at the cells' height 5 and the width 0.707 that a value is shown at, 47 at width 1.
NARROW_AT_0707 = "一二三四五六七八九"


def add_cell(template, tag, justification=FIT, **applications):
    """A cell 40 wide. On an A3 sheet its points 10 and 11 come to x = 290 and 330."""
    definition = template.modelspace().add_attdef(tag, text="template", dxfattribs={"height": 5})
    definition.set_placement((-100, 20), (-60, 20), TextEntityAlignment.FIT)
    definition.dxf.halign = justification
    for application, texts in applications.items():
        if application not in template.appids:
            template.appids.add(application)
        definition.set_xdata(application, [group for item in enumerate(texts, 1) for group in zip((1070, 1000), item)])


class TitleCells(SheetScenario):
    def build(self, template, texts, folder="btl", name="GB标题栏"):
        template.saveas(self.suite / folder / f"{name}.dwg")
        start = ezdxf.new()
        set_record(start, "VL_BTL_BLK", texts)
        return self.draw(paper_set(A3), start)

    def test_a_value_is_squeezed_only_when_it_is_too_wide(self):
        cases = {
            # tag: (cell, value), then justification and the x of points 10 and 11, None where the host places it
            "PLAIN": ({}, "ab", CENTER, None, 310),
            "LEFT": ({"VL_ALIGN": ["left"], "TH_XDATA_ALIGN": ["RIGHT"]}, "ab", LEFT, 290, None),
            "RIGHT": ({"TH_XDATA_ALIGN": ["RIGHT"]}, "ab", RIGHT, None, 330),
            "EMPTY": ({}, "", FIT, 290, 330),
            "NARROW": ({}, NARROW_AT_0707, CENTER, None, 310),
            "WIDE": ({}, TOO_WIDE, FIT, 290, 330),
            "WIDE_LEFT": ({"justification": LEFT}, TOO_WIDE, FIT, 290, 330),
            "WIDE_CENTER": ({"justification": CENTER}, TOO_WIDE, FIT, 310, 350),
            "WIDE_RIGHT": ({"justification": RIGHT}, TOO_WIDE, FIT, 290, 330),
        }
        template = ezdxf.new()
        for tag, (cell, *_) in cases.items():
            add_cell(template, tag, **cell)
        drawing = self.build(template, {tag.lower(): value for tag, (_, value, *_) in cases.items()})

        for tag, (_, value, justification, start, end) in cases.items():
            with self.subTest(tag):
                attribute = references(drawing)["VL_BTL_BLK"].get_attrib(tag).dxf
                self.assertEqual((attribute.text, attribute.halign), (value, justification))
                if start:
                    self.assertAlmostEqual(attribute.insert.x, start)
                if end:
                    self.assertAlmostEqual(attribute.align_point.x, end)
                if justification != FIT:
                    self.assertEqual(attribute.width, 0.707)

    def test_numbers_get_the_decimals_of_their_cell(self):
        cases = [("12", "2", "12.00"), ("Φ20mm", "2", "Φ20.00mm"), ("-1.5", "3", "-1.500"), ("7.8", "", "8"),
                 ("无", "2", "无"), (".5", "2", "0.50"), ("2e3", "1", "2.0e3")]
        template = ezdxf.new()
        for index, (_, decimals, _) in enumerate(cases):
            add_cell(template, f"N{index}", VL_VTYPE=["Number", decimals])
        drawing = self.build(template, {f"N{index}": typed for index, (typed, *_) in enumerate(cases)})
        self.assertEqual(list(values(drawing).values()), [stored for *_, stored in cases])

    def test_an_automatic_field_goes_to_the_cell_with_its_role_or_else_to_its_usual_tag(self):
        template = ezdxf.new()
        add_cell(template, "比例")
        add_cell(template, "RATIO", VL_CODE=["scale"])
        add_cell(template, "图幅")
        # A cell that gets no value keeps the one that its definition gives.
        self.assertEqual(values(self.build(template, {})), {"比例": "template", "RATIO": "1:1", "图幅": "A3"})

    def test_a_column_without_attributes_does_not_touch_the_next_block(self):
        template = ezdxf.new()
        template.modelspace().add_line((0, 0), (60, -14))
        drawing = self.build(template, {"图样名称": "输出轴"}, "dhl", "GB代号栏")
        self.assertEqual(values(drawing)["图样名称"], "输出轴")

    def test_the_code_column_stays_upside_down_inside_its_cell(self):
        drawing = self.draw(paper_set(A3))
        for code, justification, anchor in [(TOO_WIDE, FIT, 1), ("JS-01", CENTER, 30)]:
            fill_in(drawing, "VL_DHL_BLK", {"图样代号": code})
            drawing = self.draw(paper_set(), drawing)
            attribute = references(drawing)["VL_DHL_BLK"].attribs[0].dxf
            self.assertEqual(attribute.halign, justification)
            self.assertNear((attribute.rotation, attribute.align_point.x), (180, anchor))
            self.assertTrue(anchor < attribute.insert.x <= 59)

    def test_a_typed_value_is_centred_or_squeezed_at_once(self):
        drawing = self.draw(paper_set(A3, "!choose 1014 2"))
        for code, justification, anchor in [("JS-01", CENTER, 60), (TOO_WIDE, FIT, 2), ("轴", CENTER, 60)]:
            drawing = self.draw(["ATTEDIT", "60,546", code], drawing)
            attribute = references(drawing)["VL_DHL_BLK"].attribs[0].dxf
            self.assertEqual((attribute.text, attribute.halign), (code, justification))
            self.assertNear((attribute.rotation, attribute.width, attribute.align_point.x), (180, 0.707, anchor))
            self.assertTrue(anchor < attribute.insert.x <= 118)
