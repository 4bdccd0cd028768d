// SETVAR, UCS, -LINETYPE, -STYLE and -DIMSTYLE.
#include "host/commands/commands.h"
#include "host/drawing/variables.h"
#include "host/drawing/wildcard.h"
#include "host/formats/linetype_file.h"
#include "platform/system/paths.h"

namespace host {
namespace {

// Groups of a STYLE
constexpr int kFont = 3;
constexpr int kBigFont = 4;
constexpr int kFixedHeight = 40;
constexpr int kWidthFactor = 41;
constexpr int kOblique = 50;
constexpr int kGeneration = 71;
constexpr int kBackwards = 2;
constexpr int kUpsideDown = 4;

// Text goes out as it is and a point as "x,y,z". Anything else, integers included, is read as a
// real; "%g" keeps six significant digits, so 1234567 shows as 1.23457e+06.
std::string Describe(const Value& value)
{
    if (value.Holds<std::string>())
        return value.Text();
    if (value.Holds<Vec3>())
        return Format("%g,%g,%g", value.Point().x, value.Point().y, value.Point().z);
    return Format("%g", value.Real());
}

// Of the same kind as `current`; empty for Enter.
Value AskValue(Prompter& prompter, const Question& question, const Value& current)
{
    // A reply without a value becomes an empty Value, which SetVariableCommand takes as "leave the
    // variable alone".
    const auto valueOf = [](const auto& reply) { return reply.value ? Value(*reply.value) : Value(); };
    if (current.Holds<Vec3>())
        return valueOf(prompter.AskPoint(question));
    if (current.Holds<double>())
        return valueOf(prompter.AskReal(question));
    if (current.Holds<std::int64_t>())
        return valueOf(prompter.AskInteger(question));
    // Enter and an empty text look alike here, so a text variable cannot be emptied through this
    // question.
    const std::string text = prompter.AskName(question);
    return text.empty() ? Value() : Value(text);
}

const VariableInfo& AskVariable(Prompter& prompter)
{
    // The refusal is the loop's step expression: it runs only after a lookup has failed, and
    // before the name is asked for again.
    for (;; prompter.Refuse("未知的变量名。")) {
        if (const VariableInfo* variable = FindVariable(prompter.AskName({"输入变量名: ", RSG_NONULL})))
            return *variable;
    }
}

// The UCS that the answer leads to, seen from the current one.
Matrix AskUcsChange(Prompter& prompter, const Reply<Vec3>& choice)
{
    // Three answers lead here. "Z" asks for an angle, where Enter means 0; a point given at the
    // first question is the new origin; "Origin" brings no point, so that one is asked for now.
    if (choice.keyword == "Z")
        return Matrix::Rotation(
            prompter.AskAngle({.text = "指定绕 Z 轴的旋转角度 <0>: ", .base = Vec3{}}).value.value_or(0));
    return Matrix::Translation(choice.value ? *choice.value : prompter.RequirePoint({"指定新原点: "}));
}

void LoadLinetypes(Prompter& prompter)
{
    const std::string names = prompter.AskName({"输入要加载的线型: ", RSG_NONULL});
    std::string file = prompter.AskFileName({"输入线型文件名 <Velda.LIN>: "});
    // The default is the suite's own file; only a name that the user gives is looked for elsewhere too.
    const bool isDefault = file.empty();
    // After Enter the name is empty and so has no extension either, which is how the default gets
    // its full name. "my" becomes "my.LIN", while "my.txt" stays.
    if (ExtensionOf(file).empty())
        file = (isDefault ? "Velda" : file) + ".LIN";
    const Session& session = prompter.GetSession();
    const auto path = isDefault ? session.FindSupportFile(file) : session.FindFile(file);
    if (!path)
        return prompter.Refuse("找不到文件“" + file + "”。");

    std::vector<Record> linetypes = ReadLinetypes(*path);
    // The answer is a pattern, so one answer can load several linetypes. What it does not match is
    // dropped before the drawing is touched.
    std::erase_if(linetypes,
                  [&](const Record& linetype) { return !MatchesWildcard(linetype.Name(), names); });
    if (linetypes.empty())
        return prompter.Refuse(file + " 中没有线型“" + names + "”。");
    for (const Record& linetype : linetypes) {
        // A linetype that the drawing already has under this name keeps its definition; only new
        // names are added.
        if (!prompter.GetDrawing().Find(Type::Linetype, linetype.Name()))
            prompter.GetDrawing().AddTableRecord(linetype);
        prompter.Report("已加载线型“" + linetype.Name() + "”。");
    }
}

void AskFonts(Prompter& prompter, Record& style)
{
    const std::string answer =
        prompter.AskFileName({"指定字体文件[,大字体文件] <" + style.Text(kFont) + ">: "});
    if (answer.empty())
        return;
    // "a.shx, b.shx" sets both fonts. A single name also clears the big font, whereas Enter,
    // handled above, leaves both as they were.
    const CStringArray fonts = Split(answer, ',');
    style.Set(kFont, Trim(fonts[0])).Set(kBigFont, fonts.size() > 1 ? Trim(fonts[1]) : "");
}

void AskLetterShape(Prompter& prompter, Record& style)
{
    // Shows the current value as the default and gives it back on Enter, so the callers can store
    // the result without a test.
    const auto askReal = [&](const char* label, double current, int flags) {
        return prompter.AskReal({Format("指定%s <%g>: ", label, current), flags}).value.value_or(current);
    };
    // The height may be 0, but the width factor below may not, hence its additional flag.
    style.Set(kFixedHeight, askReal("文字高度", style.Real(kFixedHeight), RSG_NONEG));
    style.Set(kWidthFactor, askReal("宽度因子", style.Real(kWidthFactor), RSG_NOZERO | RSG_NONEG));
    // The record holds radians and the user sees degrees: an answer of 15 is stored as about
    // 0.2618.
    style.Set(kOblique, Radians(askReal("倾斜角度", Degrees(style.Real(kOblique)), 0)));
    const bool backwards = prompter.AskYesNo("是否反向显示文字？", style.Int(kGeneration) & kBackwards);
    const bool upsideDown = prompter.AskYesNo("是否颠倒显示文字？", style.Int(kGeneration) & kUpsideDown);
    // The value is built anew from the two answers, so yes to both gives 2 | 4 = 6, and other bits
    // of the group are not carried over.
    style.Set(kGeneration, (backwards ? kBackwards : 0) | (upsideDown ? kUpsideDown : 0));
}

} // namespace

void SetVariableCommand(Prompter& prompter)
{
    const VariableInfo& variable = AskVariable(prompter);
    const std::string name(variable.name);
    const Value current = prompter.GetDrawing().Variable(name);
    if (variable.readOnly)
        return prompter.Report(name + " = " + Describe(current) + " (只读)");
    // A value that the drawing refuses with a DrawingError is asked for again, with the old value
    // still offered as the default. Enter leaves the loop without setting anything.
    for (;;) {
        const Value value =
            AskValue(prompter, {"输入 " + name + " 的新值 <" + Describe(current) + ">: "}, current);
        try {
            if (!value.IsEmpty())
                prompter.GetDrawing().SetVariable(name, value);
            return;
        } catch (const DrawingError& error) {
            prompter.Refuse(error.what());
        }
    }
}

void UcsCommand(Prompter& prompter)
{
    Database& drawing = prompter.GetDrawing();
    const Reply<Vec3> choice = prompter.AskPoint(
        {"指定新原点或 [原点(O)/绕 Z 轴(Z)/上一个(P)/世界(W)] <世界>: ", 0, "Origin Z Previous World"});
    // "Previous" is told apart first because it asks nothing more and must not push the system
    // that it leaves: choosing it repeatedly steps further back instead of switching between two
    // systems.
    if (choice.keyword != "Previous") {
        const Matrix current = UcsToWorld(drawing);
        // A point also comes with an empty keyword, so the test for a value is what tells it from
        // Enter, which means World.
        const bool toWorld = !choice.value && (choice.keyword.empty() || choice.keyword == "World");
        // The change is expressed in the current system, hence its place on the right. With the
        // current origin at 10,0,0 and unturned axes, the answer 5,0 puts the new origin at 15,0,0
        // in world coordinates.
        SetUcs(drawing, toWorld ? Matrix() : current * AskUcsChange(prompter, choice));
        // Pushed only once the new system is set, so an exception from a prompt or from SetUcs
        // leaves the earlier systems as they were.
        drawing.PushPreviousUcs(current);
    } else if (const std::optional<Matrix> previous = drawing.PopPreviousUcs()) {
        SetUcs(drawing, *previous);
    } else {
        prompter.Report("没有上一个坐标系。");
    }
}

void LinetypeCommand(Prompter& prompter)
{
    // Each "Load" runs one full round of questions; Enter ends the command.
    while (!prompter.AskKeyword({"输入选项 [加载(L)]: ", 0, "Load"}).empty())
        LoadLinetypes(prompter);
}

void StyleCommand(Prompter& prompter)
{
    Database& drawing = prompter.GetDrawing();
    const std::string name = prompter.AskSymbolName("输入文字样式名: ", Type::Style);
    const Object* existing = drawing.Find(Type::Style, name);
    // The questions change a copy, and the drawing is written only after the last answer. An
    // exception halfway therefore leaves the style as it was. Copying the existing record also
    // keeps the groups that no question covers.
    Record style = existing ? Record(*existing) : Record(Type::Style, {{code::kName, name}});
    AskFonts(prompter, style);
    AskLetterShape(prompter, style);
    if (existing)
        drawing.Modify(*existing, style);
    else
        drawing.AddTableRecord(style);
    // A style that was created or edited becomes the current one.
    drawing.SetVariable("TEXTSTYLE", style.Name());
}

void DimStyleCommand(Prompter& prompter)
{
    // The answer is not looked at, since "Restore" is the only option and Enter is not accepted.
    prompter.AskKeyword({"输入选项 [恢复(R)]: ", RSG_NONULL, "Restore"});
    for (;;) {
        const std::string name = prompter.AskName({"输入标注样式名: ", RSG_NONULL});
        if (const Object* style = prompter.GetDrawing().Find(Type::DimStyle, name))
            return RestoreDimStyle(prompter.GetDrawing(), *style);
        prompter.Refuse("找不到标注样式“" + name + "”。");
    }
}

} // namespace host
