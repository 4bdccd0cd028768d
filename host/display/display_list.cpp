/*
 * Turns one entity into the primitives that are drawn for it, walking down through blocks,
 * dimensions, leaders and annotations until plain entities are left. List is the recursive centre:
 * it settles the entity's properties against those of its container, tests whether it is hidden,
 * then either draws it or hands its contents back to List with a new Place. Properties flow down
 * by pointer from call to call, while transforms build up in Place. A Lister keeps its budget,
 * container stack and dash buffer as shared state across the walk, so what a block changes on
 * entry must be restored on exit.
 */
#include "host/display/display_list.h"

#include "host/display/annotations.h"
#include "host/display/colors.h"
#include "host/display/dimensions.h"
#include "host/display/sketch.h"
#include "host/drawing/blocks.h"
#include "platform/system/text.h"

namespace host {
namespace {

constexpr int kMostEntities = 1'000'000;
// This also ends the walk through a block that contains itself.
constexpr int kDeepestNesting = 64;
constexpr int kDefaultLineweight = 25;

constexpr int kFrozenLayer = 1;
constexpr int kTrueColor = 420;
constexpr Rgb kAllChannels = 0xFFFFFF;

// An entity's own properties once they are settled, which are also what it hands down to its block.
struct Properties {
    // Null when the entity's layer was not found; colour and lineweight by layer then fall back to
    // the inherited values.
    const Object* layer = nullptr;
    const Object* linetype = nullptr;
    int color = kForegroundColor;
    std::optional<Rgb> trueColor{};
    int lineweight = kDefaultLineweight;
    // Kept apart from the hidden test because it stops only the drawing of a plain entity, not the
    // walk into a reference.
    bool layerIsOn = true;
};

// Where a nested entity stands.
struct Place {
    Matrix toWorld;
    // Points at a local of the List call that is still running, so it must not be kept beyond that
    // call. Null marks the entity that the caller asked for.
    const Properties* outer = nullptr;
    int depth = 0;
    // Whether it is a piece of a dimension, whose text keeps the rules of a dimension's text.
    bool inDimension = false;
};

bool IsArcDimension(const Record& entity)
{
    return entity.type == Type::OtherEntity && EqualsNoCase(entity.otherType, "ARC_DIMENSION");
}

class Lister {
public:
    Lister(const Database& drawing, const PrimitiveSink& sink, Showing showing)
        : m_drawing(drawing), m_sink(sink), m_showing(showing)
    {
    }

    // `entity` is `source` itself, or a piece that the host made up for it.
    void List(const Record& entity, const Object& source, const Place& place)
    {
        // The budget is charged before anything else, so hidden entities use it up too.
        if (--m_budget < 0 || place.depth > kDeepestNesting)
            return;
        const Properties own = Settle(entity, place.outer);
        if (IsHidden(entity, own, place))
            return;
        const Place inside{place.toWorld, &own, place.depth + 1,
                           place.inDimension || entity.type == Type::Dimension || IsArcDimension(entity)};
        // Only the last branch looks at layerIsOn: a reference on a layer that is off still shows
        // contents that lie on other layers. A picture is tried before annotation pieces, which
        // are built only for an entity without one.
        if (entity.type == Type::Insert)
            ListInsert(entity, source, inside);
        else if (entity.type == Type::Dimension)
            ListDimension(source, inside);
        else if (entity.type == Type::Leader)
            ListPieces(LeaderPieces(m_drawing, entity), source, inside);
        else if (CarriesPicture(entity))
            ListPicture(entity, source, inside);
        else if (auto pieces = AnnotationPieces(m_drawing, entity); !pieces.empty())
            ListPieces(pieces, source, inside);
        else if (own.layerIsOn)
            Draw(entity, source, own, place);
    }

private:
    // With unhidden, the entity asked for is exempt from the layer settings and what is nested in
    // it is not; with everything, both are exempt.
    bool HeedsSettings(const Properties* outer) const
    {
        return m_showing == Showing::visible || (m_showing == Showing::unhidden && outer);
    }

    Properties Settle(const Record& entity, const Properties* outer) const
    {
        const Properties byBlock = outer ? *outer : Properties{};
        Properties own = byBlock;
        // A nested entity on layer "0" keeps the layer of its container, together with that
        // layer's on or off state.
        if (const std::string& name = entity.Text(code::kLayer); !outer || name != "0") {
            const Object* layer = m_drawing.Find(Type::Layer, name);
            // A nested entity on its container's layer keeps the state already settled there. So
            // when an entity on a layer that is off is listed as unhidden, its contents on that
            // same layer show as well. A negative layer colour means off.
            if (layer != own.layer)
                own.layerIsOn = !layer || !HeedsSettings(outer) || layer->Int(code::kColor) >= 0;
            own.layer = layer;
        }
        const auto settled = [&](int code, int fromLayer, int fromBlock, int inherited) {
            const int value = entity.Int(code);
            if (value == fromBlock || (value == fromLayer && !own.layer))
                return inherited;
            return value == fromLayer ? own.layer->Int(code) : value;
        };
        SettleColor(entity, byBlock, own);
        own.lineweight =
            settled(code::kLineweight, kLineweightByLayer, kLineweightByBlock, byBlock.lineweight);
        // A negative value can still arrive here, for instance from the layer itself, and is no
        // usable width.
        if (own.lineweight < 0)
            own.lineweight = kDefaultLineweight;

        // An empty name counts as BYLAYER. BYBLOCK matches neither branch, so the linetype copied
        // from the container stays.
        const std::string& linetype = entity.Text(code::kLinetype);
        if (linetype.empty() || EqualsNoCase(linetype, "BYLAYER"))
            own.linetype =
                own.layer ? m_drawing.Find(Type::Linetype, own.layer->Text(code::kLinetype)) : nullptr;
        else if (!EqualsNoCase(linetype, "BYBLOCK"))
            own.linetype = m_drawing.Find(Type::Linetype, linetype);
        return own;
    }

    // A true colour (420) comes with the nearest index (62) for programs that know only those.
    static void SettleColor(const Record& entity, const Properties& byBlock, Properties& own)
    {
        // The sign is dropped because a layer that is off stores its colour negated: -3 gives
        // index 3. With a true colour, an index outside 1 to kColorByLayer - 1 names no colour of
        // its own, so the nearest one is computed from the true colour, which must therefore be
        // set first.
        const auto take = [&](int color, const Value* rgb) {
            const int index = std::abs(color);
            own.trueColor =
                rgb ? std::optional<Rgb>(static_cast<Rgb>(rgb->Int()) & kAllChannels) : std::nullopt;
            own.color =
                !rgb || (index > 0 && index < kColorByLayer) ? index : NearestIndexedColor(*own.trueColor);
        };
        // Each is looked up once: most entities have neither, and each miss looks through all their groups.
        const int color = entity.Int(code::kColor);
        const Value* rgb = entity.Find(kTrueColor);
        // A true colour outranks an index that says by layer, but not one that says by block.
        if (rgb && color != kColorByBlock) {
            take(color, rgb);
        } else if (color == kColorByBlock || (color == kColorByLayer && !own.layer)) {
            own.color = byBlock.color;
            own.trueColor = byBlock.trueColor;
        } else if (color == kColorByLayer) {
            take(own.layer->Int(code::kColor), own.layer->Find(kTrueColor));
        } else {
            take(color, rgb);
        }
    }

    // A frozen layer hides a reference with all that is in it, while one that is off hides only what lies on
    // it.
    bool IsHidden(const Record& entity, const Properties& own, const Place& place) const
    {
        // An entity asked for directly is never hidden unless only visible things are wanted.
        if (!place.outer && m_showing != Showing::visible)
            return false;
        const int flags =
            entity.type == Type::Attrib || entity.type == Type::AttDef ? entity.Int(code::kFlags) : 0;
        if (entity.Int(code::kInvisible) != 0 || (place.outer && flags & kInvisibleAttribute))
            return true;
        // A variable attribute definition in a block is only a template, and the reference's own
        // ATTRIB carries the text. A constant one has no ATTRIB, so it is drawn from the block.
        if (entity.type == Type::AttDef && place.outer && !(flags & kConstantAttribute))
            return true;
        // The container's layer was already judged, or deliberately ignored, when the container
        // was listed, so it is not tested again.
        const bool inherited = place.outer && own.layer == place.outer->layer;
        return HeedsSettings(place.outer) && own.layer && !inherited &&
               own.layer->Int(code::kFlags) & kFrozenLayer;
    }

    void ListInsert(const Record& insert, const Object& source, const Place& inside)
    {
        const bool madeUp = &insert != &source;
        if (const Object* block = BlockOf(m_drawing, insert)) {
            const Matrix first = InsertTransform(m_drawing, insert);
            // The spacing follows the reference's plane and rotation but not its scale. With three
            // columns 10 apart and a quarter turn, the third copy shifts by (20, 0), which becomes
            // (0, 20) in that plane.
            const Matrix grid =
                OcsToWorld(insert.Point(code::kNormal)) * Matrix::Rotation(insert.Real(code::kRotation));
            // Copies with no distance between them would only cover each other.
            const int columns = insert.Real(44) == 0 ? 1 : std::max(insert.Int(70), 1);
            // A missing, zero or negative count still gives one copy.
            const int rows = insert.Real(45) == 0 ? 1 : std::max(insert.Int(71), 1);
            for (int row = 0; row < rows && m_budget > 0; ++row) {
                // Copies are charged as well as entities, so that even an empty block in a 2000 by
                // 2000 grid stops after about a million steps.
                for (int column = 0; column < columns && --m_budget > 0; ++column) {
                    const Vec3 shift = grid.MapVector({column * insert.Real(44), row * insert.Real(45), 0});
                    const Matrix toWorld = inside.toWorld * Matrix::Translation(shift) * first;
                    ListBlock(*block, source, {toWorld, inside.outer, inside.depth, inside.inDimension},
                              madeUp);
                }
            }
        }
        // Attributes are listed once, not per copy, and without the block's transform, since they
        // are placed in the space that holds the reference. A made-up reference skips this because
        // the children of its source are not its attributes.
        if (!madeUp) {
            for (const Object& attribute : source.Children())
                List(attribute, attribute, inside);
        }
    }

    void ListDimension(const Object& dimension, const Place& inside)
    {
        // The stored block wins when it has contents; a missing or empty one makes the host lay
        // the dimension out itself. If that gives no layout, nothing is listed.
        const Object* block = BlockOf(m_drawing, dimension);
        if (block && block->FirstChild())
            ListBlock(*block, dimension, inside, false);
        else if (const auto drawn = DrawDimension(m_drawing, dimension))
            ListPieces(drawn->pieces, dimension, inside);
    }

    // A table's picture stands at its insertion point, while that of a dimension is drawn in place.
    void ListPicture(const Record& entity, const Object& source, const Place& inside)
    {
        const Object* block = BlockOf(m_drawing, entity);
        if (!block)
            return;
        Place place = inside;
        if (EqualsNoCase(entity.otherType, "ACAD_TABLE"))
            place.toWorld = inside.toWorld * OcsToWorld(entity.Point(code::kNormal)) *
                            Matrix::Translation(entity.Point(10));
        ListBlock(*block, source, place, &entity != &source);
    }

    // What is seen through a made-up reference counts as part of the entity that the reference was made for.
    void ListBlock(const Object& block, const Object& reference, const Place& inside, bool madeUp)
    {
        // A real reference joins the containers unless a made-up one is already open. The
        // outermost made-up reference instead sets m_whole, which deeper ones leave alone: when a
        // leader's arrowhead is a made-up INSERT, even shapes from blocks nested in it report the
        // leader as their source.
        const bool opens = !madeUp && !m_whole;
        const Object* const outerWhole = std::exchange(m_whole, opens || m_whole ? m_whole : &reference);
        if (opens)
            m_containers.push_back(&reference);
        for (const Object& entity : block.Children()) {
            if (m_budget < 0)
                break;
            // Points directly in a dimension's block mark what was measured and are not part of
            // its picture.
            const bool definitionPoint = entity.type == Type::Point &&
                                         (reference.type == Type::Dimension || IsArcDimension(reference));
            if (!definitionPoint)
                List(entity, entity, inside);
        }
        if (opens)
            m_containers.pop_back();
        m_whole = outerWhole;
    }

    // Pieces pass through List like stored entities, so they inherit from their owner and may
    // themselves be references.
    void ListPieces(const std::vector<Record>& pieces, const Object& source, const Place& inside)
    {
        for (const Record& piece : pieces)
            List(piece, source, inside);
    }

    void Draw(const Record& entity, const Object& source, const Properties& own, const Place& place)
    {
        const Pen pen = PenFor(entity, own, place);
        const auto pass = [&](Shape&& shape, double lowest, double highest, std::optional<int> color) {
            Primitive primitive{std::move(shape), pen,          lowest, highest, m_whole ? *m_whole : source,
                                m_containers,     place.toWorld};
            if (color) {
                // The true colour must go too, or the entity's own would remain beside the colour
                // chosen for this shape.
                primitive.pen.color = *color;
                primitive.pen.trueColor.reset();
            }
            m_sink(primitive);
        };
        // The sink refers to pass instead of copying it, so the sketch must not outlive this
        // function.
        const Sketch::Sink sink = std::cref(pass);
        const Sketch sketch(sink, place.toWorld);
        // A polyline is sketched from its source object, not from the bare record, which has no
        // access to child entities.
        if (entity.type == Type::Polyline)
            SketchPolyline(sketch, source);
        else
            SketchEntity(sketch, m_drawing, entity, place.outer, place.inDimension);
    }

    Pen PenFor(const Record& entity, const Properties& own, const Place& place)
    {
        m_dashes.clear();
        if (own.linetype) {
            for (const Group& group : own.linetype->groups) {
                if (group.code == 49)
                    m_dashes.push_back(group.value.Real());
            }
        }
        if (m_dashes.empty())
            return {own.color, own.trueColor, own.lineweight};
        // The square root of the plan area of the two axes gives one mean scale: factors of 2 and
        // 8 give 4. The absolute value keeps mirrored blocks valid.
        const double blockScale =
            std::sqrt(std::abs(InPlan(place.toWorld.xAxis).Cross(InPlan(place.toWorld.yAxis))));
        return {own.color, own.trueColor, own.lineweight, m_dashes,
                m_drawing.Variable("LTSCALE").Real() * entity.Real(code::kLinetypeScale) * blockScale};
    }

    const Database& m_drawing;
    const PrimitiveSink& m_sink;
    Showing m_showing;
    int m_budget = kMostEntities;
    std::vector<const Object*> m_containers;
    // Null except inside a made-up reference; while set, it replaces the source that primitives
    // report.
    const Object* m_whole = nullptr;
    std::vector<double> m_dashes;
};

} // namespace

void ListPrimitives(const Database& drawing, const Object& entity, const PrimitiveSink& sink, Showing showing,
                    const Matrix& transform)
{
    // A new Lister per call gives each listing its full budget and an empty container stack. The
    // Place has no outer, which marks this entity as the one asked for.
    Lister(drawing, sink, showing).List(entity, entity, {transform});
}

} // namespace host
