// -BLOCK, -WBLOCK and -PURGE.
#include "host/commands/commands.h"
#include "host/commands/copies.h"
#include "host/commands/selection.h"
#include "host/drawing/blocks.h"
#include "host/drawing/extension_dictionary.h"
#include "host/drawing/transfer.h"
#include "host/drawing/variables.h"
#include "host/formats/dxf.h"

namespace host {
namespace {

constexpr const char* kBasePrompt = "指定插入基点: ";

// The block's axes are those of the UCS, and its origin is the base point.
void DefineFromEntities(Database& drawing, const std::string& name, const Vec3& base,
                        std::span<const Handle> entities)
{
    const Matrix toBlock = Matrix::Translation(-base) * WorldToUcs(drawing);
    std::vector<Entity> members;
    int flags = 0;
    for (const Handle handle : entities) {
        members.push_back(TransformedCopy(drawing, *drawing.Find(handle), toBlock));
        if (members.back().record.type == Type::AttDef)
            flags = kBlockHasAttributes;
    }
    const Object& block =
        DefineBlock(drawing, {Type::Block, {{code::kName, name}, {code::kFlags, flags}}}, std::move(members));
    auto member = entities.begin();
    for (const Object& copy : block.Children())
        CopyExtensionDictionary(drawing, drawing, *drawing.Find(*member++), copy);
}

} // namespace

void BlockCommand(Prompter& prompter)
{
    Database& drawing = prompter.GetDrawing();
    const std::string name = prompter.AskSymbolName("输入块名: ", Type::BlockRecord);
    if (drawing.FindBlock(name) && !prompter.AskYesNo("块“" + name + "”已存在，是否重定义？", false))
        return;
    const Vec3 base = prompter.RequirePoint({kBasePrompt});
    const std::vector<Handle> entities = AskSelection(prompter, {.edits = true});
    if (entities.empty() && prompter.LastAnswerWasUsers())
        return;

    Transaction transaction(drawing);
    DefineFromEntities(drawing, name, base, entities);
    EraseUntilOops(prompter.GetDocument(), entities);
    transaction.Commit();
}

void WriteBlockCommand(Prompter& prompter)
{
    std::string path = prompter.AskFileName({"输入输出文件名: ", RSG_NONULL});
    if (!HasDrawingExtension(path))
        path += ".dwg";
    if (!MayReplaceFile(prompter, path))
        return;
    prompter.AskKeyword({"按回车键由对象定义新图形: "});
    const Vec3 base = prompter.RequirePoint({kBasePrompt});
    const std::vector<Handle> entities = AskSelection(prompter, {.edits = true});

    // The OOPS that follows a failure must not bring back what an earlier command erased.
    prompter.GetDocument().lastErased.clear();
    if (entities.empty())
        throw CommandError("未选择对象，没有写入文件。");
    const Database& drawing = prompter.GetDrawing();
    // As in a block, the axes of the UCS become those of the new drawing.
    Matrix axes = WorldToUcs(drawing);
    axes.origin = {};
    WriteDrawing(*ExportEntities(drawing, entities, UcsToWorld(drawing).MapPoint(base), axes), path);
    EraseUntilOops(prompter.GetDocument(), entities);
}

// It asks the same questions whatever becomes of the block, so that a list of answers always fits.
void PurgeCommand(Prompter& prompter)
{
    prompter.AskKeyword({"输入要清理的对象类型 [块(B)]: ", RSG_NONULL, "Blocks"});
    const std::string name = prompter.AskName({"输入要清理的块名: ", RSG_NONULL});
    if (prompter.AskYesNo("是否逐个确认？", true) && !prompter.AskYesNo("清理块“" + name + "”？", false))
        return;

    Database& drawing = prompter.GetDrawing();
    const Object* block = drawing.FindBlock(name);
    if (!block)
        prompter.Report("找不到块“" + name + "”。");
    else if (IsLayoutBlock(*block) || IsBlockInUse(drawing, *block))
        prompter.Report("块“" + name + "”正被引用，未清理。");
    else
        drawing.Erase(*block);
}

} // namespace host
