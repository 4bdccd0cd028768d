/*
 * Answers which entities of model space lie in a box or near a point, from an R-tree of their
 * bounding boxes. The tree observes the database, but a notification merely notes what changed;
 * the work waits until the next query calls Current. That first turns changed blocks into the
 * references that show them, then either rebuilds everything or updates the noted entities one by
 * one. The R-tree, the stored boxes and the record of block uses describe the same state and must
 * change together, which Enter and Update see to.
 */
#include "host/display/spatial_index.h"

#include "host/display/display_list.h"
#include "host/drawing/blocks.h"
#include "platform/system/text.h"

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <unordered_set>

namespace host {
namespace {

namespace geometry = boost::geometry;

using Corner = geometry::model::point<double, 2, geometry::cs::cartesian>;
using Box = geometry::model::box<Corner>;
using Entry = std::pair<Box, const Object*>;
using RTree = geometry::index::rtree<Entry, geometry::index::quadratic<16>>;
using ObjectSet = std::unordered_set<const Object*>;

// The tree multiplies the sides of boxes, which must not overflow.
Box ToBox(const Rect& rect)
{
    // Sides of at most 2e100 give areas of at most 4e200, well inside the range of a double.
    // Insertion and removal both pass through here, so a stored box is found again in its bounded
    // form.
    const auto bounded = [](double value) { return std::clamp(value, -1e100, 1e100); };
    return {{bounded(rect.min.x), bounded(rect.min.y)}, {bounded(rect.max.x), bounded(rect.max.y)}};
}

// The entities that meet the box, each after its key, in the order of the keys.
auto Sorted(const RTree& tree, const Rect& box, const auto& keyOf)
{
    // Pairs compare by key first and by address second, so the address decides only between equal
    // keys.
    std::vector<std::pair<decltype(keyOf(Entry{})), const Object*>> found;
    const auto keep = [&](const Entry& entry) { found.emplace_back(keyOf(entry), entry.second); };
    if (!box.IsEmpty())
        tree.query(geometry::index::intersects(ToBox(box)), boost::make_function_output_iterator(keep));
    std::ranges::sort(found);
    return found;
}

bool ShowsItsBlock(const Record& entity)
{
    return entity.type == Type::Insert || entity.type == Type::Dimension || CarriesPicture(entity);
}

// A leader's arrow may be any block, and so may a multileader's arrows and content.
bool ShowsAnyBlock(const Record& entity)
{
    return entity.type == Type::Leader ||
           (entity.type == Type::OtherEntity &&
            (EqualsNoCase(entity.otherType, "MULTILEADER") || EqualsNoCase(entity.otherType, "MLEADER")));
}

// Which references of model space show which block, and which blocks hold references to which, so that a
// change of a block finds the references that show it without looking at the others.
class BlockUses {
public:
    explicit BlockUses(const Database& drawing) : m_drawing(drawing) {}

    // Refills only what blocks hold of one another. The references of model space are left empty
    // until Rebuild enters each entity again.
    void Clear()
    {
        m_shownBy.clear();
        m_blockShownBy.clear();
        m_leaders.clear();
        m_holders.clear();
        m_held.clear();
        m_holdingAny.clear();
        for (const Object& block : m_drawing.Table(Type::BlockRecord).Children())
            NoteContent(block);
    }

    void Enter(const Object& reference)
    {
        if (ShowsAnyBlock(reference)) {
            m_leaders.insert(&reference);
        } else if (ShowsItsBlock(reference)) {
            // Null when the name leads to no block. The reference is filed under null all the
            // same, so that ShowingAny can look its name up again later.
            const Object* block = BlockOf(m_drawing, reference);
            m_shownBy[block].insert(&reference);
            m_blockShownBy[&reference] = block;
        }
    }

    void Leave(const Object& reference)
    {
        // Works from the address and the block noted by Enter, not from what the reference names
        // now, which may have changed since. A reference that was not entered does no harm.
        m_leaders.erase(&reference);
        if (const auto filed = m_blockShownBy.find(&reference); filed != m_blockShownBy.end()) {
            m_shownBy[filed->second].erase(&reference);
            m_blockShownBy.erase(filed);
        }
    }

    // The references of model space that show one of the blocks, at any depth.
    ObjectSet ShowingAny(const ObjectSet& blocks)
    {
        // The changed blocks may have gained or lost inner references, so their content is filed
        // anew before the walk below relies on it.
        for (const Object* block : blocks)
            NoteContent(*block);
        ObjectSet shown = blocks;
        shown.insert(m_holdingAny.begin(), m_holdingAny.end());
        // Climbs from each block to the blocks that hold it. If A is in B and B is in C, a change
        // of A reaches B and then C, and so the references to C. Only a block new to the set is
        // queued, so the walk ends even if blocks hold each other in a ring.
        for (std::vector<const Object*> waiting(shown.begin(), shown.end()); !waiting.empty();) {
            const auto holders = m_holders.find(waiting.back());
            waiting.pop_back();
            if (holders == m_holders.end())
                continue;
            for (const Object* holder : holders->second) {
                if (shown.insert(holder).second)
                    waiting.push_back(holder);
            }
        }

        // Which block a leader shows is not recorded, so every leader counts as affected.
        ObjectSet references = m_leaders;
        for (const Object* block : shown) {
            if (const auto found = m_shownBy.find(block); found != m_shownBy.end())
                references.insert(found->second.begin(), found->second.end());
        }
        // A block may have been made under the name that these references give.
        if (const auto unknown = m_shownBy.find(nullptr); unknown != m_shownBy.end()) {
            for (const Object* reference : unknown->second) {
                if (shown.contains(BlockOf(m_drawing, *reference)))
                    references.insert(reference);
            }
        }
        return references;
    }

private:
    // Files anew which blocks the block's own entities show.
    void NoteContent(const Object& block)
    {
        // The earlier list says where to take the block out; its present entities may no longer
        // name the same blocks.
        if (const auto held = m_held.find(&block); held != m_held.end()) {
            for (const Object* inner : held->second)
                m_holders[inner].erase(&block);
            m_held.erase(held);
        }
        m_holdingAny.erase(&block);
        std::vector<const Object*>& held = m_held[&block];
        for (const Object& entity : block.Children()) {
            // A leader's arrow may be any block, and a block may later be made under a name that is unknown
            // now.
            const Object* inner = BlockOf(m_drawing, entity);
            // Ten inserts of one inner block put it into held once, since only the first insertion
            // into m_holders succeeds.
            if (ShowsAnyBlock(entity) || (ShowsItsBlock(entity) && !inner))
                m_holdingAny.insert(&block);
            else if (inner && m_holders[inner].insert(&block).second)
                held.push_back(inner);
        }
    }

    const Database& m_drawing;
    std::unordered_map<const Object*, ObjectSet> m_shownBy; // by block; null for a name that is unknown
    std::unordered_map<const Object*, const Object*> m_blockShownBy;
    ObjectSet m_leaders;
    std::unordered_map<const Object*, ObjectSet> m_holders; // the blocks whose entities show the block
    std::unordered_map<const Object*, std::vector<const Object*>> m_held;
    ObjectSet m_holdingAny;
};

} // namespace

class SpatialIndex::Tree final : public DatabaseObserver {
public:
    explicit Tree(const Database& drawing) : m_drawing(drawing), m_uses(drawing)
    {
        // The database now knows this object by its address, so it must stay in place until the
        // destructor signs it off, and the database must live until then.
        m_drawing.AddObserver(*this);
    }
    ~Tree() { m_drawing.RemoveObserver(*this); }

    const RTree& Current()
    {
        // Comes before the choice below, because the references found here count towards the
        // number of changes. A stale tree can skip it, as Rebuild reads all blocks and entities.
        if (!m_stale && !m_changedBlocks.empty())
            NoteReferencesToChangedBlocks();
        // Packing anew is quicker than many single insertions.
        if (m_stale || m_changedEntities.size() > m_tree.size() / 4)
            Rebuild();
        // With 100 entries in the tree, 25 changes are made singly here and 26 lead to a rebuild.
        // After a rebuild the set is empty and this loop does nothing.
        for (const Object* entity : m_changedEntities)
            Update(*entity);
        if (!m_changedEntities.empty() || !m_changedBlocks.empty()) {
            // Assigning new sets gives up the buckets of a large change, which clear() may keep.
            m_changedEntities = ObjectSet();
            m_changedBlocks = ObjectSet();
        }
        return m_tree;
    }

private:
    void OnObjectChanged(const Object& object) override
    {
        // A rebuild is already due and will read everything, so there is nothing to note.
        if (m_stale)
            return;
        const Object* owner = object.Owner();
        // Which entities use a style is not tracked, so a changed style makes the whole tree
        // stale. An entity without an owner is noted as well, since it may have just left model
        // space and its old box must go. Model space is tested before blocks in general, so that
        // its entities are updated singly and do not mark their owner as a changed block.
        if (object.type == Type::Style || object.type == Type::DimStyle)
            m_stale = true;
        else if (object.type == Type::BlockRecord)
            m_changedBlocks.insert(&object);
        else if (IsMainEntity(object.type) && (!owner || owner == &m_drawing.ModelSpace()))
            m_changedEntities.insert(&object);
        else if (owner && owner->type == Type::BlockRecord)
            m_changedBlocks.insert(owner);
    }

    void NoteReferencesToChangedBlocks()
    {
        const ObjectSet references = m_uses.ShowingAny(m_changedBlocks);
        m_changedEntities.insert(references.begin(), references.end());
    }

    void Rebuild()
    {
        // Old boxes and uses must go before the loop, because Enter fills both again.
        m_boxes.clear();
        m_uses.Clear();
        m_changedEntities.clear();
        std::vector<Entry> entries;
        for (const Object& entity : m_drawing.ModelSpace().Children()) {
            if (const auto entry = Enter(entity))
                entries.push_back(*entry);
        }
        m_tree = RTree(entries);
        m_stale = false;
    }

    void Update(const Object& entity)
    {
        // Takes the entity out completely before entering it again, so a new, changed, moved or
        // erased entity needs no separate handling.
        m_uses.Leave(entity);
        // An empty box means that the entity is not in the tree. Removal compares box and pointer,
        // so it needs the box as it was inserted and not the present one; the exchange also marks
        // the slot as empty.
        if (entity.Index() < m_boxes.size() && !m_boxes[entity.Index()].IsEmpty())
            m_tree.remove(Entry{ToBox(std::exchange(m_boxes[entity.Index()], {})), &entity});
        if (entity.IsErased() || entity.Owner() != &m_drawing.ModelSpace())
            return;
        if (const auto entry = Enter(entity))
            m_tree.insert(*entry);
    }

    std::optional<Entry> Enter(const Object& entity)
    {
        // Comes before the test for an empty box: a reference to an empty block has no entry in
        // the tree but is still filed, so it can appear once the block gets content.
        m_uses.Enter(entity);
        Rect box;
        const auto widen = [&box](const Primitive& primitive) {
            if (const Rect more = BoundsOf(primitive.shape); !more.IsEmpty()) {
                box.Add(more.min);
                box.Add(more.max);
            }
        };
        ListPrimitives(m_drawing, entity, widen, Showing::everything);
        if (box.IsEmpty())
            return std::nullopt;
        // Grows to the number of all objects at once, so a rebuild does not resize for each
        // entity. Slots of objects without an entry stay empty.
        m_boxes.resize(std::max(m_boxes.size(), m_drawing.ObjectCount()));
        m_boxes[entity.Index()] = box;
        return Entry{ToBox(box), &entity};
    }

    const Database& m_drawing;
    RTree m_tree;
    std::vector<Rect> m_boxes; // by Object::Index
    BlockUses m_uses;
    ObjectSet m_changedEntities;
    ObjectSet m_changedBlocks;
    // True at first, so the first query builds the tree and changes before it cost next to
    // nothing.
    bool m_stale = true;
};

SpatialIndex::SpatialIndex(const Database& drawing)
    : m_drawing(drawing), m_tree(std::make_unique<Tree>(drawing))
{
}

// Defined here because unique_ptr can destroy a Tree only where the class is complete.
SpatialIndex::~SpatialIndex() = default;

std::vector<const Object*> SpatialIndex::Near(const Rect& box)
{
    const auto found =
        Sorted(m_tree->Current(), box, [](const Entry& entry) { return entry.second->Position(); });
    std::vector<const Object*> entities(found.size());
    std::ranges::transform(found, entities.begin(), [](const auto& entry) { return entry.second; });
    return entities;
}

std::vector<std::pair<double, const Object*>> SpatialIndex::ByDistance(Vec2 point, double reach)
{
    return Sorted(m_tree->Current(), Rect::Around(point, reach), [point](const Entry& entry) {
        const Corner& min = entry.first.min_corner();
        const Corner& max = entry.first.max_corner();
        // Clamping gives the nearest point of the box. For a box from (0,0) to (4,4) and the point
        // (7,8) that is (4,4), at a distance of 5; a point inside the box has distance 0.
        return (point - Vec2{std::clamp(point.x, min.get<0>(), max.get<0>()),
                             std::clamp(point.y, min.get<1>(), max.get<1>())})
            .Length();
    });
}

} // namespace host
