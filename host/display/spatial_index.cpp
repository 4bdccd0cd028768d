#include "host/display/spatial_index.h"

#include "host/display/display_list.h"
#include "host/drawing/blocks.h"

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
    const auto bounded = [](double value) { return std::clamp(value, -1e100, 1e100); };
    return {{bounded(rect.min.x), bounded(rect.min.y)}, {bounded(rect.max.x), bounded(rect.max.y)}};
}

// The entities that meet the box, each after its key, in the order of the keys.
auto Sorted(const RTree& tree, const Rect& box, const auto& keyOf)
{
    std::vector<std::pair<decltype(keyOf(Entry{})), const Object*>> found;
    const auto keep = [&](const Entry& entry) { found.emplace_back(keyOf(entry), entry.second); };
    if (!box.IsEmpty())
        tree.query(geometry::index::intersects(ToBox(box)), boost::make_function_output_iterator(keep));
    std::ranges::sort(found);
    return found;
}

// Tells which references show one of the changed blocks, at any depth.
class ChangedBlocks {
public:
    ChangedBlocks(const Database& drawing, const ObjectSet& blocks) : m_drawing(drawing)
    {
        for (const Object* block : blocks)
            m_known.emplace(block, true);
    }

    bool AreShownBy(const Object& entity)
    {
        // Its arrow may be any block, and so may what another program's annotation shows.
        if (entity.type == Type::Leader || entity.type == Type::OtherEntity)
            return true;
        const Object* block = BlockOf(m_drawing, entity);
        if (!block)
            return false;
        if (const auto [known, isNew] = m_known.emplace(block, false); !isNew)
            return known->second;
        for (const Object& inner : block->Children()) {
            if (AreShownBy(inner))
                return m_known[block] = true;
        }
        return false;
    }

private:
    const Database& m_drawing;
    std::unordered_map<const Object*, bool> m_known;
};

} // namespace

class SpatialIndex::Tree final : public DatabaseObserver {
public:
    explicit Tree(const Database& drawing) : m_drawing(drawing) { m_drawing.AddObserver(*this); }
    ~Tree() { m_drawing.RemoveObserver(*this); }

    const RTree& Current()
    {
        if (!m_stale && !m_changedBlocks.empty())
            NoteReferencesToChangedBlocks();
        // Packing anew is quicker than many single insertions.
        if (m_stale || m_changedEntities.size() > m_tree.size() / 4)
            Rebuild();
        for (const Object* entity : m_changedEntities)
            Update(*entity);
        if (!m_changedEntities.empty() || !m_changedBlocks.empty()) {
            m_changedEntities = ObjectSet();
            m_changedBlocks = ObjectSet();
        }
        return m_tree;
    }

private:
    void OnObjectChanged(const Object& object) override
    {
        if (m_stale)
            return;
        const Object* owner = object.Owner();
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
        ChangedBlocks changed(m_drawing, m_changedBlocks);
        for (const Object* reference : m_references) {
            if (changed.AreShownBy(*reference))
                m_changedEntities.insert(reference);
        }
    }

    void Rebuild()
    {
        m_boxes.clear();
        m_references.clear();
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
        m_references.erase(&entity);
        if (entity.Index() < m_boxes.size() && !m_boxes[entity.Index()].IsEmpty())
            m_tree.remove(Entry{ToBox(std::exchange(m_boxes[entity.Index()], {})), &entity});
        if (entity.IsErased() || entity.Owner() != &m_drawing.ModelSpace())
            return;
        if (const auto entry = Enter(entity))
            m_tree.insert(*entry);
    }

    std::optional<Entry> Enter(const Object& entity)
    {
        if (entity.type == Type::Insert || entity.type == Type::Dimension || entity.type == Type::Leader ||
            entity.type == Type::OtherEntity)
            m_references.insert(&entity);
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
        m_boxes.resize(std::max(m_boxes.size(), m_drawing.ObjectCount()));
        m_boxes[entity.Index()] = box;
        return Entry{ToBox(box), &entity};
    }

    const Database& m_drawing;
    RTree m_tree;
    std::vector<Rect> m_boxes; // by Object::Index
    ObjectSet m_references;
    ObjectSet m_changedEntities;
    ObjectSet m_changedBlocks;
    bool m_stale = true;
};

SpatialIndex::SpatialIndex(const Database& drawing)
    : m_drawing(drawing), m_tree(std::make_unique<Tree>(drawing))
{
}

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
        return (point - Vec2{std::clamp(point.x, min.get<0>(), max.get<0>()),
                             std::clamp(point.y, min.get<1>(), max.get<1>())})
            .Length();
    });
}

} // namespace host
