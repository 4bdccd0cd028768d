"""Makes the first inputs of each fuzz target: seeds.py FOLDER, after the product has been built."""

import io
import re
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

import ezdxf
import xlrd.compdoc
import xlwt

sys.path.append(str(Path(__file__).resolve().parents[1] / "scenarios"))
from scenario import BUILD, VELDA
from slips import gbk_in_utf8_drawing, slipped_drawings
from test_dxf import plain_drawing, rich_drawing

SUITE = BUILD / "suite"


def printed(document):
    text = io.StringIO()
    document.write(text)
    return document.encode(text.getvalue())


def records(document):
    """The records of each section, each as its text."""
    lines = printed(document).decode().splitlines(keepends=True)
    sections = {}
    for code, value in zip(lines[::2], lines[1::2]):
        if int(code) == 0:
            record = []
            if value == "SECTION\n":
                section = None
            elif value not in ("ENDSEC\n", "EOF\n"):
                section.append(record)
        elif section is None:
            section = sections.setdefault(value.strip(), [])
        record.append(code.lstrip() + value)
    return {name: ["".join(record) for record in section] for name, section in sections.items()}


def small_drawing(**sections):
    sections = "".join(f"0\nSECTION\n2\n{name}\n{''.join(content)}0\nENDSEC\n" for name, content in sections.items())
    return f"{sections}0\nEOF\n".encode()


def drawings():
    """Whole files, and many that hold little, in which a change is likely to hit what matters."""
    old = plain_drawing("R12")
    old.encoding = "gbk"
    yield printed(old)
    yield printed(ezdxf.new("R2000"))

    document = rich_drawing("R2018")
    yield small_drawing(**{name: [record for record in section if len(record) < 350]
                           for name, section in records(document).items()})
    space = document.modelspace()
    space.add_mtext(r"{\fSimSun;\H2x;\W.8;\C1;\LA\l}\P\S1/2;\U+03A6 %%c\~b", {"width": 9, "rotation": 30})
    space.add_text("%%u%%d", dxfattribs={"halign": 5, "align_point": (9, 1), "oblique": 15, "height": 2})
    space.add_solid([(0, 0), (4, 0), (0, 4), (4, 4)])
    space.add_3dface([(0, 0), (4, 0), (4, 4), (0, 4)])
    space.add_point((1, 1))
    space.add_xline((1, 1), (1, 2))
    space.add_circle((4, 3), 2, {"linetype": "CENTER", "ltscale": 2, "extrusion": (0, 1, -1)})
    space.add_spline().set_open_rational([(0, 0), (1, 2), (3, 1), (5, 5)], [1, 2, 2, 1])
    edges = space.add_hatch().paths.add_edge_path()
    edges.add_line((0, 0), (4, 0))
    edges.add_ellipse((2, 0), (2, 0), 0.5, 0, 180)
    edges.add_spline(control_points=[(0, 0), (1, 2), (3, 1), (5, 5)], knot_values=[0, 0, 0, 0, 1, 1, 1, 1])
    space.add_radius_dim((4, 3), radius=2, angle=30)
    space.add_angular_dim_cra((0, 0), 5, 10, 80, 2)
    space.add_blockref("螺钉", (1, 1)).grid((2, 3), (5, 5))
    space.add_ray((1, 1), (0, -1))
    space.add_polyface().append_face([(0, 0, 0), (4, 0, 0), (4, 4, 1)])
    space.add_polymesh(size=(2, 3))
    space.add_lwpolyline([(0, 0, 1, 1, 0.5), (4, 0, 0, 0, 0), (4, 4)], format="xyseb",
                         dxfattribs={"linetype": "CENTER", "flags": 128})
    space.add_mline([(0, 0), (4, 0), (4, 4)])
    space.add_wipeout([(0, 0), (4, 0), (4, 4)])
    space.new_entity("TOLERANCE", {"insert": (1, 1), "content": "{\\Fgdt;j}%%v%%c0.05%%vA^J{\\Fgdt;u}%%v0.01"})
    leader = space.add_multileader_mtext("Standard")
    leader.set_content("M", char_height=2)
    leader.add_leader_line(ezdxf.render.mleader.ConnectionSide.left, [ezdxf.math.Vec2(0, 0)])
    leader.build(insert=ezdxf.math.Vec2(4, 3))
    gradient = space.add_hatch()
    gradient.set_gradient((255, 0, 0), (0, 0, 255), rotation=30)
    gradient.dxf.hatch_style = 1
    gradient.paths.add_polyline_path([(0, 0), (4, 0), (4, 4)])

    all_records = records(document)
    linetype = next(record for record in all_records["TABLES"] if "\n2\nCENTER\n" in record)
    tables = f"0\nTABLE\n2\nLTYPE\n{linetype}0\nENDTAB\n"
    styles = "".join(f"0\nTABLE\n2\n{kind}\n{record}0\nENDTAB\n" for kind in ("STYLE", "DIMSTYLE")
                     for record in all_records["TABLES"] if record.split()[1] == kind and "\n2\nEZDXF\n" in record)
    block = "0\nBLOCK\n2\n螺钉\n70\n0\n10\n0\n20\n0\n0\nLINE\n6\nCENTER\n10\n0\n20\n0\n11\n4\n21\n3\n0\nENDBLK\n"
    entities = []
    for record in all_records["ENTITIES"]:
        if record.split()[1] in ("VERTEX", "ATTRIB", "SEQEND"):
            entities[-1] += record
        else:
            entities.append(record)
    for entity in entities:
        yield small_drawing(HEADER=["9\n$ACADVER\n1\nAC1032\n9\n$LTSCALE\n40\n1\n9\n$PDMODE\n70\n35\n"],
                            TABLES=[tables, styles * ("EZDXF" in entity)], BLOCKS=[block], ENTITIES=[entity])

    # Paragraphs in columns, aligned and indented, with stacks of each kind.
    text = r"{\pxi-1,l2,r1,qc;\H0.5x;\S1#2;x\S+0.1^-0.2;}\P\pxqr,t4;AB\N\S3/4;\P\pq*;技术要求，技术要求\PCD"
    columns = "101\nEmbedded Object\n70\n1\n10\n1\n20\n0\n11\n0\n21\n0\n71\n2\n72\n3\n44\n20\n45\n2\n46\n6\n46\n4\n"
    yield small_drawing(ENTITIES=[f"0\nMTEXT\n10\n0\n20\n0\n40\n2\n41\n20\n46\n6\n71\n5\n1\n{text}\n{columns}"])

    # The slips of other writers, which the reader mends.
    for _, _, slipped, _ in slipped_drawings():
        yield slipped
    yield gbk_in_utf8_drawing()


def slides():
    with tempfile.TemporaryDirectory() as folder:
        entities = ["0\nLINE\n62\n1\n10\n0\n20\n0\n11\n4\n21\n3\n", "0\nSOLID\n11\n2\n21\n0\n12\n0\n22\n2\n"]
        Path(folder, "a.dxf").write_bytes(small_drawing(ENTITIES=entities))
        Path(folder, "a.scr").write_text("MSLIDE\na.sld\n")
        subprocess.run([VELDA, "a.dxf", "--headless", "--script", "a.scr"], cwd=folder, check=True,
                       env={"XDG_CONFIG_HOME": folder}, capture_output=True)
        slide = Path(folder, "a.sld").read_bytes()
    yield slide
    heading = (slide[:slide.index(b"\r")] + b" Library 1.0\r\n\x1a").ljust(32, b"\0")
    entries = [(b"FIRST", 140), (b"SECOND", 140 + len(slide)), (b"", 0)]
    yield heading + b"".join(struct.pack("<32sI", *entry) for entry in entries) + slide + slide


def workbooks():
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("明细")
    for column, value in enumerate(["序号", "bolt", 1, 2, 2.125e-7, True, None, None, xlwt.Formula('A1&"x"')]):
        sheet.write(2, column, value)
    sheet.write_merge(0, 0, 0, 3, "标题")
    sheet.col(1).width = 4000
    sheet.write_rich_text(3, 0, ["a", ("b", xlwt.Font())])
    book.add_sheet("other").write(0, 0, xlwt.Formula("明细!C3+1"))
    file = io.BytesIO()
    book.save(file)
    for content in (file.getvalue(), (SUITE / "template.xlt").read_bytes()):
        yield content
        yield xlrd.compdoc.CompDoc(content).get_named_stream("Workbook").rstrip(b"\0") + bytes(3)


def text_files():
    installed = ("Mechcofig.ini", "LayerDef.dat", "mech.dim", "txtstyle.dat", "paper.txt", "Velda.LIN", "VELDA.PGP")
    for name in installed:
        content = (SUITE / name).read_bytes()
        for number in (rb"\g<0>", b"-1", b"99999999999", b"nan", b"1e999"):
            yield f"{name}\n".encode() + re.sub(rb"(?<=[ ,=])[-.0-9]+", number, content)
    yield "PaperConfig.txt\nPaperName=A3\n标题栏=标题栏1\n".encode("gbk")
    yield b"vl_pelmar.cfg\n; looks\n256,256,3,-3,-3,25,3.5"


for target, seeds in {"dxf": drawings, "slide": slides, "workbook": workbooks, "text_files": text_files}.items():
    corpus = Path(sys.argv[1], target)
    corpus.mkdir(parents=True, exist_ok=True)
    for number, seed in enumerate(seeds()):
        (corpus / f"seed-{number}").write_bytes(seed)
