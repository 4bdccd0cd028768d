/*
 * Makes drawing objects from result-buffer lists, keeping what has been begun from one call to the
 * next. Table records, dictionaries and other objects are added at once. A BLOCK opens a
 * definition that collects the entities after it until ENDBLK turns them into a block, and an
 * entity that announces parts takes the following ones until SEQEND. This state belongs to one
 * drawing and is dropped when another becomes current.
 */
#include "host/sds/entity_maker.h"

#include "host/display/regeneration.h"
#include "host/drawing/blocks.h"
#include "host/drawing/checks.h"
#include "host/drawing/layout.h"
#include "host/drawing/variables.h"
#include "host/sds/entity_list.h"
#include "host/sds/status.h"

#include <utility>

namespace host {
namespace {

class EntityMaker {
public:
    static EntityMaker& ForCurrentDrawing()
    {
        static EntityMaker maker;
        // A changed serial means another drawing, where an open definition or a waiting entity
        // from the old one has no place.
        if (maker.m_serial != CurrentDrawing().Serial()) {
            maker = {};
            maker.m_serial = CurrentDrawing().Serial();
        }
        return maker;
    }

    // Null for what becomes an object only at the end of the definition that it belongs to.
    const Object* Make(Database& drawing, Record record)
    {
        if (IsTableRecord(record.type))
            return &drawing.AddTableRecord(std::move(record));
        if (record.type == Type::Dictionary || record.type == Type::XRecord || record.type == Type::Group)
            return &drawing.AddObject(std::move(record));
        if (record.type == Type::Block)
            return BeginBlock(std::move(record));
        if (record.type == Type::EndBlk)
            return EndBlock(drawing);
        if (!IsEntity(record.type))
            throw DrawingError("不能创建该类型的记录。");
        // Only the groups are replaced by those of the completed entity; the extended data from
        // the list stays in the record.
        record.groups = NewEntity(drawing, record.type, record.groups).groups;
        return IsMainEntity(record.type) ? MakeEntity(drawing, std::move(record))
                                         : MakePart(drawing, std::move(record));
    }

    // m_lastEntity may stay, for MakePart does not use it while m_takesParts is false.
    void Abandon()
    {
        m_definition.reset();
        m_takesParts = false;
    }

private:
    // A BLOCK and what has followed it so far, each entity with its parts. Nothing of it is in the
    // drawing before ENDBLK.
    struct Definition {
        Record header;
        std::vector<Entity> entities;
    };

    const Object* BeginBlock(Record header)
    {
        // Comes before the check of the name, so that after a bad name no earlier definition is
        // left to take the entities meant for this one.
        Abandon();
        CheckSymbolName(Type::BlockRecord, header.Name());
        m_definition = {std::move(header), {}};
        return nullptr;
    }

    const Object* EndBlock(Database& drawing)
    {
        // An optional that was moved from still counts as filled, so Abandon has to empty it.
        // Doing so before DefineBlock means that a definition that fails is not left open.
        std::optional<Definition> definition = std::move(m_definition);
        Abandon();
        if (!definition)
            throw DrawingError("没有正在定义的块。");
        const Object& block =
            DefineBlock(drawing, std::move(definition->header), std::move(definition->entities));
        for (const Object& entity : block.Children())
            Regenerate(drawing, entity, Change::made);
        return &block;
    }

    // An entity that announces parts is made at once, for a copied INSERT never gets them.
    const Object* MakeEntity(Database& drawing, Record record)
    {
        // Set again only at the end. If this entity is refused, its parts are refused too, instead
        // of going to the entity before it.
        m_takesParts = false;
        // Read now, because the record is moved away below.
        const bool takesParts = record.Int(code::kPartsFollow) != 0;
        const Object* made = nullptr;
        if (m_definition) {
            m_definition->entities.emplace_back(Checked(drawing, std::move(record)));
        } else {
            made = &drawing.AddEntity(std::move(record));
            Regenerate(drawing, *made, Change::made);
            m_lastEntity = made->GetHandle();
        }
        m_takesParts = takesParts;
        return made;
    }

    const Object* MakePart(Database& drawing, Record part)
    {
        const Object* entity = m_definition ? nullptr : drawing.Find(m_lastEntity);
        // Within a definition, m_takesParts is set only after an entity was added, so back() below
        // has something to return. Outside of one, the entity may have gone from the drawing since
        // the last call.
        if (!m_takesParts || (!m_definition && !entity))
            throw DrawingError("没有等待属性或顶点的实体。");
        // SEQEND only closes the sequence. Its result is the main entity, or null within a
        // definition.
        if (part.type == Type::SeqEnd) {
            m_takesParts = false;
            return entity;
        }
        if (m_definition) {
            m_definition->entities.back().parts.push_back(Checked(drawing, std::move(part)));
            return nullptr;
        }
        const Object& made = drawing.AddPart(*entity, std::move(part));
        Regenerate(drawing, made, Change::made);
        return &made;
    }

    // An unfit member is refused by itself, rather than with its whole block.
    static Record Checked(const Database& drawing, Record record)
    {
        // The record is checked in the form that Conform gives it.
        Conform(record);
        CheckRecord(drawing, record, nullptr, nullptr);
        return record;
    }

    std::int32_t m_serial = 0;
    std::optional<Definition> m_definition;
    Handle m_lastEntity;
    bool m_takesParts = false;
};

} // namespace

void AbandonOpenDefinition()
{
    EntityMaker::ForCurrentDrawing().Abandon();
}

} // namespace host

int sds_entmake(const resbuf* list)
{
    sds_name made;
    return sds_entmakex(list, made);
}

int sds_entmakex(const resbuf* list, sds_name& made)
{
    using namespace host;
    const Object* object = nullptr;
    bool endsBlock = false;
    const bool succeeded = TryChange([&](Database& drawing) {
        // Read inside TryChange, so that a malformed list fails in the same way as a refused
        // record.
        Record record = RecordOf(list);
        endsBlock = record.type == Type::EndBlk;
        object = EntityMaker::ForCurrentDrawing().Make(drawing, std::move(record));
    });
    if (!succeeded)
        return RTERROR;
    // The name is empty for a BLOCK and for whatever is collected in a definition.
    made = object ? NameOf(*object) : sds_name{};
    if (!endsBlock)
        return RTNORM;
    // ENDBLK answers with RTKWORD instead of RTNORM, and leaves the new block's name as the last
    // keyword.
    Session::Current().lastKeyword = object->Name();
    return RTKWORD;
}
