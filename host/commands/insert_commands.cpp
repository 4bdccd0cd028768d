// -INSERT and ATTEDIT.
#include "host/commands/command_line.h"
#include "host/commands/commands.h"
#include "host/commands/selection.h"
#include "host/display/text_entities.h"
#include "host/drawing/blocks.h"
#include "host/drawing/transfer.h"
#include "host/drawing/transform.h"
#include "host/drawing/variables.h"
#include "host/formats/dxf.h"
#include "platform/system/paths.h"

namespace host {
namespace {

constexpr int kAttributePrompt = 3;
constexpr int kTextPiece = 3; // of an MTEXT

// The block that "name", "name=path" or a path stands for; null when its file is missing.
// Only the second form redefines a block.
const Object* ObtainBlock(const Session& session, const std::string& answer)
{
    Database& drawing = session.CurrentDrawing();
    if (const Object* block = drawing.FindBlock(answer))
        return IsLayoutBlock(*block) ? nullptr : block;

    const std::size_t mark = answer.find_first_of("=\\/");
    const bool isNamed = mark != std::string::npos && answer[mark] == '=';
    const auto path = FindDrawingFile(isNamed ? answer.substr(mark + 1) : answer,
                                      [&session](const std::string& name) { return session.FindFile(name); });
    if (!path)
        return nullptr;
    const std::string name = isNamed ? answer.substr(0, mark) : FileTitleOf(*path);
    const Object* block = isNamed ? nullptr : drawing.FindBlock(name);
    if (!block) {
        std::vector<std::string> ignored;
        const Object& imported = ImportAsBlock(drawing, *ReadDrawing(*path), name, &ignored);
        // The drawing's own definitions win, so that the file's references show them in its place.
        for (const std::string& kept : ignored)
            session.User().Print("\n块“" + kept + "”的重复定义被忽略。");
        return &imported;
    }
    // The file may have changed since, or be another one of the same name.
    session.User().Print("\n图中已有块“" + name + "”，沿用其定义。");
    return block;
}

const Object& AskBlock(Prompter& prompter)
{
    for (;;) {
        const std::string answer = prompter.AskFileName({"输入块名或文件名: ", RSG_NONULL});
        if (const Object* block = ObtainBlock(prompter.GetSession(), answer))
            return *block;
        prompter.Refuse("找不到块或文件“" + answer + "”。");
    }
}

Record AskPlacement(Prompter& prompter, const Object& block)
{
    const Vec3 point = prompter.RequirePoint({"指定插入点: "});
    const double x = prompter.AskReal({"输入 X 比例因子 <1>: ", RSG_NOZERO}).value.value_or(1);
    const double y = prompter.AskReal({"输入 Y 比例因子 <同 X>: ", RSG_NOZERO}).value.value_or(x);
    const double angle = prompter.AskAngle({.text = "指定旋转角度 <0>: ", .base = point}).value.value_or(0);

    const Database& drawing = prompter.GetDrawing();
    Record insert = NewEntity(drawing, Type::Insert,
                              {{code::kName, block.Name()},
                               {10, point},
                               {41, x},
                               {42, y},
                               {43, std::abs(x)},
                               {code::kRotation, NormalizedAngle(angle)}});
    if (const Matrix toWorld = UcsToWorld(drawing); toWorld != Matrix())
        Transform(insert, toWorld);
    return insert;
}

// An attribute of several lines holds its whole text in an embedded MTEXT, which is what other programs show:
// the pieces (3) and the last of it (1) after the marker.
Groups::iterator EmbeddedText(Record& attribute)
{
    const auto end = attribute.groups.end();
    const auto embedded = std::ranges::find(attribute.groups, code::kEmbeddedObject, &Group::code);
    return std::find_if(embedded, end, [](const Group& group) { return group.code == code::kText; });
}

std::string WholeText(Record attribute)
{
    const auto last = EmbeddedText(attribute);
    if (last == attribute.groups.end())
        return attribute.Text(code::kText);
    std::string text;
    for (auto piece = std::ranges::find(attribute.groups, code::kEmbeddedObject, &Group::code); piece != last;
         ++piece) {
        if (piece->code == kTextPiece)
            text += piece->value.Text();
    }
    return text + last->value.Text();
}

// The attribute's own text is the first line, which is all that a program shows that knows one line only.
void SetWholeText(Record& attribute, const std::string& text)
{
    if (EmbeddedText(attribute) == attribute.groups.end())
        return void(attribute.Set(code::kText, text));
    attribute.Set(code::kText, text.substr(0, text.find("\\P")));
    const auto embedded = std::ranges::find(attribute.groups, code::kEmbeddedObject, &Group::code);
    const auto last = EmbeddedText(attribute);
    last->value = text;
    attribute.groups.erase(
        std::remove_if(embedded, last, [](const Group& group) { return group.code == kTextPiece; }), last);
}

// Enter keeps the value, and a full stop clears it.
void AskValue(Prompter& prompter, const std::string& label, Record& attribute)
{
    const std::string value = prompter.AskText({label + " <" + WholeText(attribute) + ">: "});
    if (!value.empty())
        SetWholeText(attribute, value == "." ? "" : value);
}

std::vector<Record> AskAttributes(Prompter& prompter, const Object& block, const Record& insert)
{
    const Database& drawing = prompter.GetDrawing();
    const Matrix transform = InsertTransform(drawing, insert);
    std::vector<Record> attributes;
    for (const Object& definition : block.Children()) {
        if (definition.type != Type::AttDef || (definition.Int(code::kFlags) & kConstantAttribute))
            continue;
        Record& attribute = attributes.emplace_back(AttributeFrom(definition, transform));
        if (drawing.Variable("ATTREQ").Int() != 0 && !(definition.Int(code::kFlags) & kPresetAttribute)) {
            const std::string& prompt = definition.Text(kAttributePrompt);
            AskValue(prompter, prompt.empty() ? definition.Name() : prompt, attribute);
        }
        PlaceText(drawing, attribute);
    }
    return attributes;
}

bool HasAttributes(const Object& entity)
{
    return entity.FirstChild() && entity.FirstChild()->type == Type::Attrib;
}

// A form, such as a title block, defines each attribute across the whole of its cell.
void FitIntoItsCell(const Database& drawing, const Object& reference, Record& attribute)
{
    const Object* block = BlockOf(drawing, reference);
    if (!block)
        return;
    for (const Object& definition : block->Children()) {
        if (definition.type == Type::AttDef && EqualsNoCase(definition.Name(), attribute.Name()))
            return FitIntoCell(drawing, attribute,
                               AttributeFrom(definition, InsertTransform(drawing, reference)));
    }
}

// What a double click offers: an attribute that is both hidden and preset only describes the block, such as
// its size, and a value typed for it changes nothing that the user sees.
bool IsOffered(const Object& attribute)
{
    constexpr int kHiddenPreset = kInvisibleAttribute | kPresetAttribute;
    return attribute.type == Type::Attrib && (attribute.Int(code::kFlags) & kHiddenPreset) != kHiddenPreset;
}

void AskNewValues(Prompter& prompter, const Object& reference, bool offeredOnly)
{
    prompter.Report("输入属性值：回车保留原值，“.”清空，Esc 放弃全部修改。");
    Database& drawing = prompter.GetDrawing();
    Transaction transaction(drawing);
    for (const Object& attribute : reference.Children()) {
        if (attribute.type != Type::Attrib || (offeredOnly && !IsOffered(attribute)))
            continue;
        Record edited = attribute;
        AskValue(prompter, attribute.Name(), edited);
        if (edited.groups != attribute.groups) {
            FitIntoItsCell(drawing, reference, edited);
            PlaceText(drawing, edited);
            drawing.Modify(attribute, std::move(edited));
        }
    }
    transaction.Commit();
}

} // namespace

void InsertCommand(Prompter& prompter)
{
    Transaction transaction(prompter.GetDrawing());
    const Object& block = AskBlock(prompter);
    const Record insert = AskPlacement(prompter, block);
    Entity reference(insert, AskAttributes(prompter, block, insert));
    reference.origin = Origin::Copy; // Its attributes are copies of the block's definitions.
    prompter.GetDrawing().AddEntity(std::move(reference));
    transaction.Commit();
}

void AttributeEditCommand(Prompter& prompter)
{
    while (const auto pick = prompter.AskEntity({"选择块参照: "}).value) {
        if (!pick->entity || !HasAttributes(*pick->entity))
            prompter.Refuse("那里没有带属性的块参照。");
        else if (IsOnLockedLayer(prompter.GetDrawing(), *pick->entity))
            prompter.Refuse(LockedReport(1));
        else
            return AskNewValues(prompter, *pick->entity, false);
    }
}

bool OffersAttributes(const Object& entity)
{
    for (const Object& part : entity.Children()) {
        if (IsOffered(part))
            return true;
    }
    return false;
}

void EditAttributes(Session& session, const Object& reference)
{
    Prompter prompter(session);
    if (OffersAttributes(reference)) {
        // The history shows what the double click does.
        session.User().Print("ATTEDIT");
        if (IsOnLockedLayer(prompter.GetDrawing(), reference))
            prompter.Report(LockedReport(1));
        else
            AskNewValues(prompter, reference, true);
    }
}

} // namespace host
