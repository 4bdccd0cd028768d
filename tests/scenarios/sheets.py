"""What the tests of the drawing sheets share: the dialogs' controls and ways to look into a sheet."""

from scenario import Scenario

OK, CANCEL = "!click 1", "!click 2"

# The sheet-setup dialog
A0, A1, A2, A3, A4, LENGTHENED, CUSTOM = (f"!click {control}" for control in range(1000, 1007))
PORTRAIT = "!click 1011"
ZONES, BINDING, CENTRING = "!click 1015", "!click 1017", "!click 1018"
TITLE_BLOCK, ADD_COLUMN, CODE_COLUMN, PARAM_COLUMN = (f"!click {control}" for control in range(1019, 1023))

CONFIG = "VELDA_TZCONFIG_DICTIONARY"


def paper_set(*gestures):
    return ["PaperSet", *gestures, OK]


def record(document, name):
    """A record of text pairs in the suite's dictionary."""
    texts = [tag.value for tag in document.rootdict[CONFIG][name].tags]
    return dict(zip(texts[::2], texts[1::2]))


def set_record(document, name, pairs):
    dictionary = document.rootdict.get_required_dict(CONFIG)
    dictionary.discard(name)
    dictionary.add_xrecord(name).reset([(300, text) for pair in pairs.items() for text in pair])


def dimension_scales(document):
    return [style.dxf.dimscale for style in document.dimstyles if style.dxf.name.startswith("VL_")]


def members(document, kind=None):
    """The entities of the sheet's group, in drawing order."""
    group = document.groups.get("VL_PAPER_DIC")
    return [entity for entity in document.modelspace() if entity in group and kind in (None, entity.dxftype())]


def references(document):
    """The block references of the sheet, by block name."""
    return {insert.dxf.name: insert for insert in members(document, "INSERT")}


def values(document, block="VL_BTL_BLK"):
    """The attributes of one of the sheet's blocks that are not empty."""
    return {attrib.dxf.tag: attrib.dxf.text for attrib in references(document)[block].attribs if attrib.dxf.text}


def fill_in(document, block, texts):
    for tag, text in texts.items():
        references(document)[block].get_attrib(tag).dxf.text = text


def segments(document, layer):
    """The sheet's lines on a layer, each as (x1, y1, x2, y2)."""
    return [tuple(round(value, 4) for value in (*line.dxf.start.vec2, *line.dxf.end.vec2))
            for line in members(document, "LINE") if line.dxf.layer == layer]


def rectangle(left, bottom, right, top):
    return [(left, bottom, right, bottom), (left, top, right, top), (left, bottom, left, top),
            (right, top, right, bottom)]


class SheetScenario(Scenario):
    def set_option(self, key, value):
        """Changes a key that Mechcofig.ini has; None removes it."""
        lines = self.read_suite_file("Mechcofig.ini").splitlines()
        place = next(index for index, line in enumerate(lines) if line.startswith(f"{key}="))
        lines[place:place + 1] = [] if value is None else [f"{key}={value}"]
        self.write_suite_file("Mechcofig.ini", "\n".join(lines) + "\n")

    def pairs_in(self, name):
        return dict(line.split("=", 1) for line in self.read_suite_file(name).splitlines() if "=" in line)

    def forget_last_sheet(self):
        (self.suite / "PaperConfig.txt").unlink(missing_ok=True)

    def assertShown(self, *texts):
        """The command line showed these texts in this order."""
        rest = self.output
        for text in texts:
            self.assertIn(text, rest)
            rest = rest.split(text, 1)[1]

    def assertPlaces(self, document, places):
        """The sheet has just these blocks, unturned, at these points."""
        inserts = references(document)
        self.assertEqual(inserts.keys(), places.keys())
        for name, point in places.items():
            self.assertNear(inserts[name].dxf.insert, point)
            self.assertEqual(inserts[name].dxf.rotation, 0)
