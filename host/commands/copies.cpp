#include "host/commands/copies.h"

#include "host/drawing/transform.h"

namespace host {

Entity TransformedCopy(Database& drawing, const Object& entity, const Matrix& transform)
{
    Entity copy = CopyOf(entity);
    if (!Transform(copy, transform) && transform != Matrix())
        throw DrawingError("不支持 " + std::string(entity.TypeName()) + " 类型的对象。");
    CopyDimensionBlock(drawing, copy.record, transform);
    return copy;
}

} // namespace host
