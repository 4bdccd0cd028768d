"""Drawings that ezdxf wrote, each with one of the slips that other writers make, put in by editing the text."""

import io
import re

import ezdxf


def sound_drawing(version="R2000"):
    """A little of everything, in a code page of its own."""
    document = ezdxf.new(version, setup=["linetypes"])
    document.header["$DWGCODEPAGE"] = "ANSI_936"
    document.layers.add("轮廓线", color=3, linetype="CENTER")
    document.styles.new("仿宋", dxfattribs={"font": "simfang.ttf", "width": 0.7})
    document.dimstyles.get("Standard").dxf.dimtxsty = "仿宋"
    block = document.blocks.new("螺钉", base_point=(1, 2))
    block.add_circle((1, 2), 3)
    space = document.modelspace()
    space.add_line((0, 0), (10, 5), {"layer": "轮廓线"})
    space.add_circle((4, 3), 2, {"linetype": "DASHED"})
    space.add_text("齿轮", dxfattribs={"style": "仿宋", "insert": (3, 4), "height": 2.5})
    if version != "R12":
        space.add_lwpolyline([(0, 0), (9, 0), (9, 9)], close=True)
        document.linetypes.add("燃气", pattern='A,.5,-.2,["GAS",STANDARD,S=.1,X=-0.1,Y=-.05],-.25')
        space.add_leader([(0, 20), (5, 25), (10, 25)])
        picture = document.add_image_def(filename="零件.png", size_in_pixel=(640, 480))
        space.add_image(picture, insert=(30, 0), size_in_units=(6.4, 4.8))
    space.add_blockref("螺钉", (20, 20), {"rotation": 45})
    space.add_linear_dim((0, 12), (0, 9), (9, 9)).render()
    return document


def text_of(document):
    """The file that ezdxf would write, as text."""
    text = io.StringIO()
    document.write(text)
    return text.getvalue()


GEOMETRY = ("start", "end", "center", "radius", "insert", "height", "rotation", "name", "text", "defpoint",
            "defpoint2", "defpoint3", "dimstyle")


def outline(entities):
    """Each entity's type, layer, geometry and texts, rounded."""

    def rounded(value):
        if isinstance(value, (int, float)):
            return round(value, 6)
        if isinstance(value, str):
            return value
        return tuple(round(number, 6) for number in value)

    def geometry(entity):
        values = [(name, rounded(entity.dxf.get(name))) for name in GEOMETRY if entity.dxf.hasattr(name)]
        if entity.dxftype() == "LWPOLYLINE":
            values.append(("points", [rounded(point) for point in entity.get_points("xyb")]))
        return values

    return [(entity.dxftype(), entity.dxf.layer, geometry(entity)) for entity in entities]


def group(code, value):
    return f"{code:>3}\n{value}\n"


def record_span(text, start_pattern):
    """Where the record that begins with the pattern (a regex) starts and ends."""
    start = re.search(start_pattern, text).start()
    end = text.index("\n  0\n", start + 1) + 1
    return start, end


def replace_in_record(text, start_pattern, old, new):
    start, end = record_span(text, start_pattern)
    record = text[start:end]
    assert old in record, (old, record)
    return text[:start] + record.replace(old, new, 1) + text[end:]


def handle_of(entity):
    return entity.dxf.handle


def dimstyle_record(document):
    return rf"  0\nDIMSTYLE\n105\n{handle_of(document.dimstyles.get('Standard'))}\n"


def pointer_names_its_record(document, text):
    style = handle_of(document.styles.get("仿宋"))
    return replace_in_record(text, dimstyle_record(document), group(340, style), group(340, "仿宋"))


def pointer_names_nothing(document, text):
    style = handle_of(document.styles.get("仿宋"))
    return replace_in_record(text, dimstyle_record(document), group(340, style), group(340, "NoSuchStyle"))


def pointers_name_their_records(document, text):
    """A layer's plot style, a linetype's text style, a leader's dimension style and an image's definition."""
    layer = document.layers.get("轮廓线")
    text = replace_in_record(text, rf"  0\nLAYER\n  5\n{handle_of(layer)}\n", group(390, layer.dxf.plotstyle_handle),
                             group(390, "Normal"))
    linetype = document.linetypes.get("燃气")
    text = replace_in_record(text, rf"  0\nLTYPE\n  5\n{handle_of(linetype)}\n",
                             group(340, handle_of(document.styles.get("Standard"))), group(340, "Standard"))
    leader = next(iter(document.modelspace().query("LEADER")))
    text = replace_in_record(text, rf"  0\nLEADER\n  5\n{handle_of(leader)}\n", group(100, "AcDbLeader"),
                             group(100, "AcDbLeader") + group(340, "Standard"))
    image = next(iter(document.modelspace().query("IMAGE")))
    return replace_in_record(text, rf"  0\nIMAGE\n  5\n{handle_of(image)}\n",
                             group(340, image.dxf.image_def_handle), group(340, "零件.png"))


def blocks_name_their_layouts(document, text):
    for name, layout in (("*Model_Space", "Model"), ("*Paper_Space", "Layout1")):
        record = document.block_records.get(name)
        text = replace_in_record(text, rf"  0\nBLOCK_RECORD\n  5\n{handle_of(record)}\n",
                                 group(340, record.dxf.layout), group(340, layout))
    return text


def owners_by_name(document, text):
    """A line that names its block as owner, and a circle that names a block that there is not."""
    line, circle = (next(iter(document.modelspace().query(kind))) for kind in ("LINE", "CIRCLE"))
    text = replace_in_record(text, rf"  0\nLINE\n  5\n{handle_of(line)}\n", group(330, line.dxf.owner),
                             group(330, "*Model_Space"))
    return replace_in_record(text, rf"  0\nCIRCLE\n  5\n{handle_of(circle)}\n", group(330, circle.dxf.owner),
                             group(330, "*Nowhere"))


def layer_twice(document, text):
    """A second record of a layer, of another colour, which the first outweighs."""
    layer = document.layers.get("轮廓线")
    start, end = record_span(text, rf"  0\nLAYER\n  5\n{handle_of(layer)}\n")
    again = text[start:end].replace(group(5, handle_of(layer)), group(5, "FFFF0")).replace(group(62, 3), group(62, 1))
    return text[:end] + again + text[end:]


def stray_end_in_header(document, text):
    at = text.index("  9\n$LTSCALE\n")
    return text[:at] + group(0, "ENDSEC") + text[at:]


def stray_end_in_entities(document, text):
    circle = next(iter(document.modelspace().query("CIRCLE")))
    at = text.index(f"  0\nCIRCLE\n  5\n{handle_of(circle)}\n")
    return text[:at] + group(0, "ENDSEC") + text[at:]


def missing_targets(document, text):
    line = next(iter(document.modelspace().query("LINE")))
    text = replace_in_record(text, rf"  0\nLINE\n  5\n{handle_of(line)}\n", group(330, line.dxf.owner),
                             group(330, "FFFFF"))
    style = handle_of(document.styles.get("仿宋"))
    return replace_in_record(text, dimstyle_record(document), group(340, style), group(340, "FFFFE"))


def duplicate_handles(document, text):
    line, circle = (next(iter(document.modelspace().query(kind))) for kind in ("LINE", "CIRCLE"))
    return text.replace(f"  0\nCIRCLE\n  5\n{handle_of(circle)}\n", f"  0\nCIRCLE\n  5\n{handle_of(line)}\n")


def no_handle_seed(document, text):
    return re.sub(r"  9\n\$HANDSEED\n  5\n[0-9A-F]+\n", "", text)


def small_handle_seed(document, text):
    return re.sub(r"(  9\n\$HANDSEED\n  5\n)[0-9A-F]+\n", r"\g<1>2\n", text)


def no_end_of_file(document, text):
    return text.removesuffix(group(0, "EOF"))


def section_twice(document, text):
    circle = next(iter(document.modelspace().query("CIRCLE")))
    at = text.index(f"  0\nCIRCLE\n  5\n{handle_of(circle)}\n")
    return text[:at] + group(0, "ENDSEC") + group(0, "SECTION") + group(2, "ENTITIES") + text[at:]


def unknown_section(document, text):
    at = text.index(group(0, "EOF"))
    return text[:at] + group(0, "SECTION") + group(2, "ACME_NOTES") + group(1, "无") + group(0, "ENDSEC") + text[at:]


def header_code_unexpected(document, text):
    return re.sub(r"  9\n\$LTSCALE\n 40\n[^\n]*\n", "  9\n$LTSCALE\n  1\nlarge\n", text)


def undefined_records(document, text):
    """Entities that name a linetype and a text style that the tables do not have."""
    circle, label = (next(iter(document.modelspace().query(kind))) for kind in ("CIRCLE", "TEXT"))
    text = replace_in_record(text, rf"  0\nCIRCLE\n  5\n{handle_of(circle)}\n", group(6, "DASHED"), group(6, "点划线"))
    return replace_in_record(text, rf"  0\nTEXT\n  5\n{handle_of(label)}\n", group(7, "仿宋"), group(7, "黑体"))


def no_block_records(document, text):
    """The blocks of a file of R2000 without their table of records, as R12 has them."""
    start = text.index(group(0, "TABLE") + group(2, "BLOCK_RECORD"))
    end = text.index(group(0, "ENDTAB"), start) + len(group(0, "ENDTAB"))
    return text[:start] + text[end:]


def block_without_end(document, text):
    block = document.blocks.get("螺钉")
    start, end = record_span(text, rf"  0\nENDBLK\n  5\n{handle_of(block.block_record.endblk)}\n")
    return text[:start] + text[end:]


def stray_vertex(document, text):
    line = next(iter(document.modelspace().query("LINE")))
    at = text.index(f"  0\nLINE\n  5\n{handle_of(line)}\n")
    return text[:at] + group(0, "VERTEX") + group(8, "0") + group(10, 0) + group(20, 0) + text[at:]


def lower_case_names(document, text):
    return text.replace(group(2, "ENTITIES"), group(2, "entities")).replace(group(0, "CIRCLE"), group(0, "circle"))


def r12_without_handles(document, text):
    text = re.sub(r"\n(  5|105)\n[0-9A-F]+\n", "\n", text)
    text = re.sub(r"  9\n\$HANDSEED\n  5\n[0-9A-F]+\n", "", text)
    return text.replace("  9\n$HANDLING\n 70\n1\n", "  9\n$HANDLING\n 70\n0\n")


def blocks_that_show_themselves(document, text):
    """A block that shows itself, and one that shows a block that shows it."""
    screw = document.blocks.get("螺钉")
    washer = document.blocks.new("垫圈")
    washer.add_blockref("螺钉", (0, 0))
    screw.add_blockref("螺钉", (5, 0))
    screw.add_blockref("垫圈", (0, 5))
    return text_of(document)


# name, version, slip, what the command line says of the mend (None: nothing was wrong enough to tell)
SLIPS = [
    ("pointer_names_its_record", "R2000", pointer_names_its_record, "以名称代替句柄的引用 1 处"),
    ("pointer_names_nothing", "R2000", pointer_names_nothing, "无效的引用 1 处"),
    ("pointers_name_their_records", "R2010", pointers_name_their_records, "以名称代替句柄的引用 4 处"),
    ("blocks_name_their_layouts", "R2000", blocks_name_their_layouts, "以名称代替句柄的引用 2 处"),
    ("owners_by_name", "R2013", owners_by_name, "以名称代替句柄的引用 1 处，无效的引用 1 处"),
    ("layer_twice", "R2000", layer_twice, "重复的表或表记录 1 处"),
    ("stray_end_in_header", "R2000", stray_end_in_header, "多余的段结束 (ENDSEC) 1 处"),
    ("stray_end_in_entities", "R2018", stray_end_in_entities, "多余的段结束 (ENDSEC) 1 处"),
    ("missing_targets", "R2000", missing_targets, "无效的引用 2 处"),
    ("duplicate_handles", "R2007", duplicate_handles, "重复或无效的句柄 1 处"),
    ("no_handle_seed", "R2000", no_handle_seed, "句柄种子 ($HANDSEED) 1 处"),
    ("small_handle_seed", "R2018", small_handle_seed, "句柄种子 ($HANDSEED) 1 处"),
    ("no_end_of_file", "R2000", no_end_of_file, "缺少的文件结束 (EOF) 1 处"),
    ("section_twice", "R2007", section_twice, "重复的段 1 处"),
    ("unknown_section", "R2000", unknown_section, None),
    ("undefined_records", "R2000", undefined_records, None),
    ("header_code_unexpected", "R2000", header_code_unexpected, "无效的系统变量 1 处"),
    ("no_block_records", "R2000", no_block_records, None),
    ("block_without_end", "R2000", block_without_end, "缺少的块结束 (ENDBLK) 1 处"),
    ("stray_vertex", "R2013", stray_vertex, "位置不对的实体 1 处"),
    ("lower_case_names", "R2000", lower_case_names, None),
    ("r12_without_handles", "R12", r12_without_handles, None),
    ("blocks_that_show_themselves", "R2000", blocks_that_show_themselves, "包含自身的块参照 2 处"),
]


def slipped_drawings():
    """Each slip with the sound document that it was made from, and the slipped file's bytes."""
    for name, version, slip, mend in SLIPS:
        document = sound_drawing(version)
        text = slip(document, text_of(document))
        yield name, document, document.encode(text), mend


def gbk_in_utf8_drawing():
    """A text of R2007 in the file's code page, as an older program writes it, not in UTF-8."""
    return r2007_drawing_holding("齿轮".encode("gbk"))


def r2007_drawing_holding(text, code_page="ANSI_936"):
    """A drawing of R2007 in the code page, with a TEXT that holds these bytes."""
    document = ezdxf.new("R2007")
    document.modelspace().add_text("ZZZZ", dxfattribs={"insert": (0, 0), "height": 5})
    # ezdxf writes the code page of its own choice.
    text_of_file = re.sub(r"(\$DWGCODEPAGE\n  3\n)[^\n]*", rf"\g<1>{code_page}", text_of(document))
    return text_of_file.encode("utf-8").replace(b"ZZZZ", text)
