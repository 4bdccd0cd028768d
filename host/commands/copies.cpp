#include "host/commands/copies.h"

#include "host/drawing/blocks.h"
#include "host/drawing/transform.h"

namespace host {

Entity TransformedCopy(Database& drawing, const Object& entity, const Matrix& transform)
{
    Entity copy = CopyOf(entity);
    if (!Transform(copy, transform) && transform != Matrix())
        throw DrawingError("不支持 " + std::string(entity.TypeName()) + " 类型的对象。");

    if (const Object* picture = entity.type == Type::Dimension ? BlockOf(drawing, entity) : nullptr) {
        std::vector<Entity> pieces;
        for (const Object& piece : picture->Children())
            pieces.push_back(TransformedCopy(drawing, piece, transform));
        const Record header(Type::Block, {{code::kName, "*D"}, {code::kFlags, kAnonymousBlock}});
        copy.record.Set(code::kName, DefineBlock(drawing, header, std::move(pieces)).Name());
    }
    return copy;
}

} // namespace host
