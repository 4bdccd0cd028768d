"""The base module: what a drawing gets when it is opened, and the module's nine commands."""

from collections import Counter

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader

from chamfers import Annotation, djbz, shaft
from scenario import Scenario, draw_scale


def scale_record(texts):
    """A drawing whose scale record holds these texts."""
    drawing = ezdxf.new()
    drawing.rootdict.add_new_dict("VELDA_TZCONFIG_DICTIONARY").add_xrecord("TZCONFIG").reset(
        (300, text) for text in texts)
    return drawing


def record_texts(drawing):
    return [tag.value for tag in drawing.rootdict["VELDA_TZCONFIG_DICTIONARY"]["TZCONFIG"].tags]


def repeated_groups(path, kind="DIMSTYLE"):
    """The group codes, other than the subclass markers, that a saved record of that kind holds twice, by name."""
    records, record = {}, None
    with open(path, encoding="utf-8", errors="replace") as file:
        for tag in ascii_tags_loader(file):
            if tag.code == 0:
                record = [] if tag.value == kind else None
                if record is not None:
                    records[len(records)] = record
            elif record is not None:
                record.append(tag)
    repeated = {}
    for tags in records.values():
        counts = Counter(tag.code for tag in tags if tag.code != 100)
        twice = sorted(code for code, count in counts.items() if count > 1)
        if twice:
            repeated[next((tag.value for tag in tags if tag.code == 2), "")] = twice
    return repeated


# Name: colour, linetype, frozen.
STANDARD_LAYERS = {
    "1轮廓实线层": (7, "CONTINUOUS", False), "2细线层": (4, "CONTINUOUS", False), "轮廓虚线层": (7, "DASHED", False),
    "4虚线层": (6, "DASHED", False), "3中心线层": (1, "CENTER", False), "9双点划线层": (6, "PHANTOM", False),
    "7标注层": (4, "CONTINUOUS", False), "参考圆": (1, "CONTINUOUS", False), "5剖面线层": (2, "CONTINUOUS", False),
    "6文字层": (3, "CONTINUOUS", False), "8符号标注层": (31, "CONTINUOUS", False),
    **{f"用户自定义{number}": (7, "CONTINUOUS", False) for number in range(1, 10)},
    "图框层": (7, "CONTINUOUS", False), "消隐层": (5, "CONTINUOUS", True),
}


class StartUp(Scenario):
    def test_a_new_drawing_has_the_standard_layers_and_styles(self):
        drawing = self.draw([])

        self.assertEqual({layer.dxf.name: (layer.color, layer.dxf.linetype.upper(), layer.is_frozen())
                          for layer in drawing.layers if layer.dxf.name not in ("0", "Defpoints")}, STANDARD_LAYERS)

        text = drawing.styles.get("VL_TEXTSTYLE").dxf
        self.assertEqual((text.font, text.width), ("仿宋_GB2312.ttf", 0.707))
        gb = drawing.dimstyles.get("VL_GBDIM").dxf
        self.assertEqual((gb.dimtxt, gb.dimtad, gb.dimscale, gb.dimtxsty, gb.dimldrblk),
                         (3.5, 1, 1, "VL_TEXTSTYLE", "VL_ARROW"))
        self.assertIn("VL_XUHAO", drawing.dimstyles)
        self.assertEqual((drawing.header["$TEXTSTYLE"], drawing.header["$DIMSTYLE"]), ("VL_TEXTSTYLE", "VL_GBDIM"))
        self.assertIn("_DOT", drawing.blocks)
        self.assertEqual(len(drawing.modelspace()), 0)

    def test_an_opened_drawing_keeps_its_own_layers_and_styles_until_reinitstyle(self):
        start = ezdxf.new()
        start.layers.add("2细线层", color=200)
        start.styles.new("VL_TEXTSTYLE", dxfattribs={"width": 1.5})
        start.dimstyles.new("VL_GBDIM", dxfattribs={"dimtxt": 9, "dimscale": 4})
        start.header["$DIMSTYLE"], start.header["$DIMTXT"] = "VL_GBDIM", 9

        def values(drawing):
            gb = drawing.dimstyles.get("VL_GBDIM").dxf
            return (drawing.layers.get("2细线层").color, drawing.styles.get("VL_TEXTSTYLE").dxf.width, gb.dimtxt,
                    gb.dimscale, drawing.header["$DIMTXT"])

        self.assertEqual(values(self.draw([], start)), (200, 1.5, 9, 4, 9))
        # The current dimension settings follow the style that was restored.
        self.assertEqual(values(self.draw(["reinitstyle"], start)), (200, 0.707, 3.5, 4, 3.5))

    def test_without_the_style_switch_a_drawing_opened_later_keeps_its_own_styles(self):
        self.write_suite_file("Mechcofig.ini", "[INITSET]\nAutoInitLayer=1\nAutoInitStyle=0\n")
        own = ezdxf.new()
        own.styles.new("VL_TEXTSTYLE", dxfattribs={"font": "own.shx", "width": 1.5})
        own.dimstyles.new("VL_GBDIM", dxfattribs={"dimtxt": 9})
        own.saveas(self.folder / "own.dxf")

        def values(drawing):
            text = drawing.styles.get("VL_TEXTSTYLE").dxf
            return text.font, text.width, drawing.dimstyles.get("VL_GBDIM").dxf.dimtxt

        opening = ["OPEN", "own.dxf"]
        for start, script in [(None, opening), (None, ["NEW", *opening]), ("own.dxf", ["NEW", *opening]),
                              ("own.dxf", [])]:
            drawing = self.draw([*script, "VL_SetDrawScale", "2"], start)
            self.assertEqual(values(drawing), ("own.shx", 1.5, 9), (start, script))
        # A new drawing still has what its draftsman made in it overwritten.
        drawing = self.draw(["-STYLE", "VL_TEXTSTYLE", "own.shx", "0", "1.5", "0", "N", "N", "VL_SetDrawScale", "2"])
        self.assertEqual(values(drawing), ("仿宋_GB2312.ttf", 0.707, 3.5))

    def test_the_style_pass_leaves_the_current_text_style(self):
        self.write_suite_file("Mechcofig.ini", "[INITSET]\nAutoInitLayer=0\nAutoInitStyle=1\n")
        drawing = self.draw(["TEXT", "0,0", "", "0", "abc"])
        self.assertEqual((drawing.header["$TEXTSTYLE"], drawing.modelspace().query("TEXT")[0].dxf.style),
                         ("Standard", "Standard"))
        self.assertIn("VL_XUHAO_TEXTSTYLE", drawing.styles)

        self.write_suite_file("Mechcofig.ini", "[INITSET]\nAutoInitLayer=1\nAutoInitStyle=0\n")
        drawing = self.draw(["reinitstyle"], ezdxf.new())
        self.assertEqual(drawing.header["$TEXTSTYLE"], "Standard")
        self.assertIn("VL_XUHAO_TEXTSTYLE", drawing.styles)

    def test_the_switches_put_off_the_preparation_until_a_style_is_needed(self):
        self.write_suite_file("Mechcofig.ini", "[INITSET]\nAutoInitLayer=0\nAutoInitStyle=0\n")
        for script, prepared in [([], False), (["VL_SetDrawScale", "2"], True)]:
            drawing = self.draw(script)
            self.assertEqual(("图框层" in drawing.layers, "VL_GBDIM" in drawing.dimstyles), (prepared, prepared))
        self.assertEqual(drawing.dimstyles.get("VL_GBDIM").dxf.dimscale, 2)

    def test_with_the_layer_switch_off_a_getter_makes_its_own_layer_or_all_of_them(self):
        self.write_suite_file("Mechcofig.ini", "[INITSET]\nAutoInitLayer=0\nAutoInitStyle=0\n")
        # The chamfer asks for the text and the dimension layer, the datum symbol for the outline layer too.
        for script, made in [(["djbz", "!esc"], {"6文字层", "7标注层"}), (["pelmar", "!esc"], set(STANDARD_LAYERS))]:
            drawing = self.draw(script)
            self.assertEqual({layer.dxf.name for layer in drawing.layers} - {"0", "Defpoints"}, made, script)

    def test_without_the_layer_definitions_an_annotation_goes_on_the_current_layer(self):
        (self.suite / "LayerDef.dat").unlink()
        start = shaft()
        start.layers.add("mine")
        start.header["$CLAYER"] = "mine"
        drawing = self.draw(djbz("45,30"), start)
        self.assertEqual([layer.dxf.name for layer in drawing.layers], ["0", "Defpoints", "mine"])
        (chamfer,) = [Annotation(insert) for insert in drawing.modelspace().query('INSERT[name ? "VELDA_DJBZ_.*"]')]
        self.assertEqual({piece.dxf.layer for piece in (*chamfer.texts, chamfer.shelf)}, {"mine"})

    def test_a_site_defines_its_own_layers_and_styles(self):
        self.write_suite_file("LayerDef.dat", "lonely\n\nDimension 旧 1\nDimension  尺寸\nHatch 剖面 2 NOSUCH 25\n")
        self.write_suite_file("txtstyle.dat", "\n".join([
            "[Common]", "TXT_STYLE_NAME 正文", "TXT_TXTSIZE 9", "TXT_FULLINFO 1", "TXT_FILENAME own.shx",
            "TXT_XSCALE 0.8", "TXT_ISVERTICAL yes", "END_TXT", "TXT_STYLE_NAME 未完", "TXT_FULLINFO 0"]))
        self.write_suite_file("mech.dim", "\n".join([
            "DIMENSION_STYLE_NAME 厂标", "dimscale 3", "DIMPOST " + "x" * 600, "DIMLDRBLK ..\\outside", "DIMTXSTY 数字",
            "DIMTXT_FULLINFO 1", "DIMTXT_XSCALE 0.6", "END_DIMTXT", "END_OF_STYLE"]))
        (self.suite / "_DOT.DWG").rename(self.suite / "outside.dwg")

        drawing = self.draw([])

        self.assertEqual([layer.dxf.name for layer in drawing.layers if not layer.dxf.name.isascii()], ["尺寸", "剖面"])
        hatch = drawing.layers.get("剖面").dxf
        self.assertEqual((hatch.linetype.upper(), hatch.lineweight), ("CONTINUOUS", 25))
        text = drawing.styles.get("正文").dxf
        self.assertEqual((text.font, text.width, text.height, text.flags), ("own.shx", 0.8, 0, 4))
        self.assertNotIn("未完", drawing.styles)
        style = drawing.dimstyles.get("厂标").dxf
        self.assertEqual((style.dimscale, len(style.dimpost), style.dimtxsty), (3, 600, "数字"))
        self.assertEqual(drawing.styles.get("数字").dxf.width, 0.6)
        self.assertEqual(drawing.header["$DIMSTYLE"], "厂标")
        self.assertNotIn("outside", drawing.blocks)
        self.assertRegex(self.output, r"“NOSUCH”。\nsds_command load linetype fail\n")

    def test_a_backslash_for_a_name_does_not_wait_for_the_user(self):
        self.write_suite_file("LayerDef.dat", "Hatch 剖面 2 \\\n")
        self.write_suite_file("txtstyle.dat", "TXT_STYLE_NAME \\\nTXT_FULLINFO 1\nTXT_FILENAME 仿宋_GB2312\nEND_TXT\n")
        self.assertIn("剖面", self.draw([]).layers)

    def test_a_slanted_style_keeps_its_slant_through_reinitstyle_whatever_its_font(self):
        fangsong = self.read_suite_file("txtstyle.dat").replace("OANGLE 0", "OANGLE 15")
        other = "\n".join(["[Common]", "TXT_STYLE_NAME VL_TEXTSTYLE", "TXT_FULLINFO 1", "TXT_FILENAME gbenor.shx",
                           "TXT_OANGLE 15", "END_TXT"])
        for text_styles in (fangsong, other):
            self.write_suite_file("txtstyle.dat", text_styles)
            for script in ([], ["reinitstyle"]):
                self.assertAlmostEqual(self.draw(script).styles.get("VL_TEXTSTYLE").dxf.oblique, 15, msg=script)

    def test_a_slip_in_the_dimension_styles_never_gives_a_saved_style_a_value_twice(self):
        sound = self.read_suite_file("mech.dim")
        # A key given twice, and the first style without its closing line.
        for slip in [("DIMTXT 3.5\n", "DIMTXT 3.5\nDIMTXT 5\n"), ("END_OF_STYLE\n", "")]:
            self.write_suite_file("mech.dim", sound.replace(*slip, 1))
            drawing = self.draw([])
            self.assertEqual(repeated_groups(self.folder / "result.dxf"), {}, slip)
            # The first value of a key counts, as the header and any other program read it.
            self.assertEqual([(style.dxf.name, style.dxf.dimtxt) for style in drawing.dimstyles],
                             [("Standard", 2.5), ("VL_GBDIM", 3.5), ("VL_XUHAO", 5)], slip)
            self.assertEqual((drawing.header["$DIMSTYLE"], drawing.header["$DIMTXT"]), ("VL_GBDIM", 3.5), slip)

    def test_the_gb_dimension_styles_made_in_a_drawing_take_the_scale_that_it_records(self):
        for script in ([], ["reinitstyle"]):
            drawing = self.draw(script, scale_record(["DRAWSCALE", "2.000000"]))
            self.assertEqual([drawing.dimstyles.get(name).dxf.dimscale for name in ("VL_GBDIM", "VL_XUHAO")], [2, 2],
                             script)
            self.assertEqual(drawing.header["$DIMSCALE"], 2, script)

    def test_a_width_factor_of_no_width_in_the_style_files_means_1(self):
        sound = self.read_suite_file("txtstyle.dat")
        for font in ("仿宋_GB2312.ttf", "gbenor.shx"):
            for width in ("0", "-1"):
                self.write_suite_file("txtstyle.dat", sound.replace("TXT_XSCALE 0.707", f"TXT_XSCALE {width}", 1)
                                      .replace("TXT_FILENAME 仿宋_GB2312.ttf", f"TXT_FILENAME {font}", 1))
                for script in ([], ["reinitstyle"]):
                    with self.subTest(font=font, width=width, script=script):
                        drawing = self.draw([*script, "TEXT", "0,0", "5", "0", "AB"])
                        self.assertEqual((drawing.styles.get("VL_TEXTSTYLE").dxf.width,
                                          drawing.modelspace().query("TEXT")[0].dxf.width), (1, 1))
        self.write_suite_file("mech.dim", "\n".join([
            "DIMENSION_STYLE_NAME VL_GBDIM", "DIMTXSTY 尺寸", "DIMTXT_FULLINFO 1", "DIMTXT_FILENAME gbenor.shx",
            "DIMTXT_XSCALE 0", "END_DIMTXT", "END_OF_STYLE"]))
        self.assertEqual(self.draw([]).styles.get("尺寸").dxf.width, 1)

    def test_the_text_style_of_a_dimension_style_keeps_its_slant(self):
        self.write_suite_file("mech.dim", "\n".join([
            "[DIMCOMMON]", "DIMENSION_STYLE_NAME VL_GBDIM", "DIMTXSTY SLANT", "DIMTXT_FULLINFO 1",
            "DIMTXT_FILENAME gbeitc.shx", "DIMTXT_OANGLE 15", "END_DIMTXT", "END_OF_STYLE"]))
        self.assertAlmostEqual(self.draw([]).styles.get("SLANT").dxf.oblique, 15)

    def test_the_command_line_setting_clears_its_variable(self):
        for entry, value in [("Value=0", 0), ("Value=", 0), ("Value=abc", 0), ("Value=1", 1), ("", 1)]:
            self.write_suite_file("Mechcofig.ini", f"[VLCMDLINE]\n{entry}\n")
            self.assertIn(f"<{value}>", self.play(["SETVAR", "VLCMDLINE", "!esc"]), entry)

    def test_files_beside_the_drawing_or_in_the_working_folder_do_not_stand_in_for_the_suites(self):
        self.write_suite_file("Mechcofig.ini",
                              self.read_suite_file("Mechcofig.ini").replace("AutoInitStyle=1", "AutoInitStyle=0"))
        site = self.folder / "site"
        # An archive unpacked there can hold the suite's own path.
        planted = site / f"C:{self.suite}"
        planted.mkdir(parents=True)
        (planted / "Option02.dll").write_bytes(b"no library")
        ezdxf.new("R2007").saveas(site / "part.dxf")
        dot = ezdxf.new("R2007")
        dot.modelspace().add_circle((0, 0), 77)
        for folder in (site, self.folder):
            (folder / "Velda.LIN").write_text("*CENTER,planted\nA,99,-99\n*DASHED,planted\nA,77,-77\n*ZZFAKE,planted\nA,9\n")
            (folder / "VELDA.PGP").write_text("L,      *ERASE\n")
            dot.saveas(folder / "_DOT.DWG")

        drawing = self.draw(["OPEN", "site/part.dxf", "L", "0,0", "20,5", "", "tkshch", "!click cmdCancel",
                             "-LINETYPE", "L", "ZZFAKE", "", "", "-LINETYPE", "L", "ZZFAKE", "site/Velda.LIN", ""],
                            "site/part.dxf")
        self.assertNotIn("无法加载", self.output)
        start, typed = self.output.split("-LINETYPE", 1)
        self.assertNotIn("没有线型", start)
        # Only a name that the user types is looked for there.
        self.assertIn("Velda.LIN 中没有线型“ZZFAKE”。", typed)
        self.assertIn("已加载线型“ZZFAKE”。", typed)
        self.assertEqual(len(drawing.modelspace().query("LINE")), 1)
        self.assertNotIn("planted", [drawing.linetypes.get(name).dxf.description for name in ("CENTER", "DASHED")])
        self.assertEqual(drawing.blocks.get("_DOT").query("CIRCLE[radius==77]").first, None)

        # Without standard layers the sheet loads the linetypes of its frame itself.
        (self.suite / "LayerDef.dat").unlink()
        ezdxf.new("R2007").saveas(site / "part.dxf")
        sheet = self.draw(["PaperSet", "!click 1"], "site/part.dxf")
        self.assertEqual({name: sheet.linetypes.get(name).dxf.description[:6] for name in ("CENTER", "DASHED")},
                         {"CENTER": "Centre", "DASHED": "Dashed"})

    def test_missing_empty_or_garbled_files_do_not_stop_the_start(self):
        names = ["Mechcofig.ini", "LayerDef.dat", "mech.dim", "txtstyle.dat", "_DOT.DWG", "Velda.LIN", "VELDA.PGP",
                 "Pelmar.dll"]
        for content in (bytes(range(255, -1, -1)) * 9, b"", None):
            for name in names:
                (self.suite / name).unlink()
                if content is not None:
                    (self.suite / name).write_bytes(content)
            self.draw(["MechDate"])
            self.assertRegex(self.output, r"Mech release date:\w{3} [ \d]\d \d{4}")


class Commands(Scenario):
    def test_the_drawing_scale_goes_into_the_drawing_and_its_dimension_styles(self):
        drawing = self.draw(["VL_SetDrawScale", "0", "-2", "2.5", "VL_SetDrawScale", "", "VL_SetDrawScale", "!esc",
                             "VL_SetDrawScale", "1e-9", "reinitstyle"])
        self.assertIn("请输入设置的绘图比例1:<2.5>:", self.output)
        self.assertIn("比例未改变", self.output)
        self.assertEqual(draw_scale(drawing), "2.500000")
        self.assertEqual([drawing.dimstyles.get(name).dxf.dimscale for name in ("VL_GBDIM", "VL_XUHAO")], [2.5, 2.5])
        self.assertRegex(self.play(["VL_GetDrawScale"], "result.dxf"), r"\b2\.5")

    def test_without_a_balloon_style_the_current_style_keeps_its_scale(self):
        self.write_suite_file("mech.dim", self.read_suite_file("mech.dim").partition("[XUHAO]")[0])
        drawing = self.draw(["-DIMSTYLE", "R", "Standard", "VL_SetDrawScale", "2"])
        self.assertEqual([drawing.dimstyles.get(name).dxf.dimscale for name in ("VL_GBDIM", "Standard")], [2, 1])

    def test_a_scale_record_of_another_program_is_read_with_care(self):
        for texts, scale, stored in [(["x", "drawscale", "4"], "<4>", ["x", "drawscale", "3.000000"]),
                                     (["DRAWSCALE", "abc"], "<1>", ["DRAWSCALE", "3.000000"]),
                                     (["DRAWSCALE", "-2"], "<1>", ["DRAWSCALE", "3.000000"]),
                                     (["OTHER", "7"], "<1>", ["OTHER", "7", "DRAWSCALE", "3.000000"]),
                                     # A key without its value, alone or as the value of another key
                                     (["DRAWSCALE"], "<1>", ["DRAWSCALE", "3.000000"]),
                                     (["x", "drawscale"], "<1>", ["x", "drawscale", "3.000000"])]:
            drawing = self.draw(["VL_SetDrawScale", "3", "VL_GetDrawScale"], scale_record(texts))
            self.assertIn(scale, self.output)
            self.assertRegex(self.output, r"VL_GetDrawScale\n3\.0\n")
            self.assertEqual(record_texts(drawing), stored)
            self.assertEqual(drawing.dimstyles.get("VL_GBDIM").dxf.dimscale, 3)

    def test_a_sheet_stores_its_scale_beside_another_programs_pairs(self):
        drawing = self.draw(["PaperSet", "!choose 1014 2", "!click 1", "VL_GetDrawScale"], scale_record(["OTHER", "7"]))
        self.assertRegex(self.output, r"VL_GetDrawScale\n2\.0\n")
        self.assertEqual(record_texts(drawing), ["OTHER", "7", "DRAWSCALE", "2.000000"])
        self.assertEqual(drawing.header["$LTSCALE"], 20)

    def test_a_scale_below_zero_in_the_drawing_counts_as_none(self):
        drawing = self.draw(["VL_GetDrawScale", "VL_SetDrawScale", ""], scale_record(["DRAWSCALE", "-2"]))
        self.assertRegex(self.output, r"VL_GetDrawScale\n1\.0\n")
        self.assertIn("请输入设置的绘图比例1:<1>:", self.output)
        self.assertEqual([drawing.dimstyles.get(name).dxf.dimscale for name in ("VL_GBDIM", "VL_XUHAO")], [1, 1])

    def test_asking_for_the_scale_leaves_the_drawing_unchanged(self):
        output = self.play(["VL_GetDrawScale", "QUIT"], ezdxf.new())
        self.assertNotIn("图形已修改", output)

    def test_testcase_trims(self):
        drawing = self.draw(["LINE", "0,0", "100,0", "", "LINE", "40,-20", "40,20", "", "testcase", "40,15", "", "90,0"])
        line = drawing.modelspace().query("LINE").first.dxf
        self.assertNear((*line.start.vec2, *line.end.vec2), (0, 0, 40, 0))

    def test_the_small_commands_answer(self):
        output = self.play(["Corvane", "bangzhu", "guanyu", "!print 1", "!click 1",
                            "dwgtojx", "2", "0", "dwgtojx", "n", "dwgtojx", "", "dwgtojx", "!esc"])
        self.assertEqual([output.count(text) for text in ("1=确定", "输入错误", "关联到Velda了", "关联到青衡机械了")], [1, 1, 2, 1])
        self.assertIn(f"找不到帮助文件 {self.suite / 'help' / 'tamvo.chm'}", output)

    def test_the_chosen_association_lasts_until_the_next_choice(self):
        for script, prog_id in [([], "Velda_jx.Drawing"), (["dwgtojx", "0"], "Velda.Drawing"), ([], "Velda.Drawing"),
                                (["dwgtojx", "Y"], "Velda_jx.Drawing"), ([], "Velda_jx.Drawing")]:
            self.play(script)
            registry = (self.config / "registry.txt").read_text(encoding="utf-8")
            self.assertIn(f'[HKEY_CLASSES_ROOT\\.dwg]\n""="{prog_id}"', registry, script)

    def test_settings_that_cannot_be_kept_still_let_the_library_open(self):
        self.config.parent.mkdir()
        self.config.write_text("not a folder")
        output = self.play(["tkshch", "!click cmdCancel"])
        self.assertIn(f"无法保存设置：{self.config / 'registry.txt'}：文件夹不存在。", output)
        self.assertNotIn("无法启动图库浏览组件", output)
        self.assertEqual(self.config.read_text(), "not a folder")

    def test_an_association_that_cannot_be_stored_is_reported(self):
        (self.config / "registry.txt").mkdir(parents=True)
        for answer in ("0", "1"):
            output = self.play(["dwgtojx", answer])
            self.assertIn(f"<Y>:{answer}\n***无法保存设置，dwg文件的打开程序没有关联!", output)
            self.assertNotIn("成功关联", output)

    def test_quitting_gives_the_host_its_default_profile_back(self):
        registry = self.config / "registry.txt"
        key = '[HKEY_CURRENT_USER\\Software\\Halvoren Yunzhan\\Velda 2009 Chs\\profiles]\n""='
        self.play([])
        text = registry.read_text(encoding="utf-8")
        self.assertIn(key + '"Default"', text)
        registry.write_text(text.replace(key + '"Default"', key + '"tamvo"'), encoding="utf-8")
        self.play(["dwgtojx", "0"])
        text = registry.read_text(encoding="utf-8")
        self.assertIn(key + '"Default"', text)
        self.assertIn('[HKEY_CLASSES_ROOT\\.dwg]\n""="Velda.Drawing"', text)
