/*
 * Copies the dictionaries that an entity's attachments list, with everything below them, and ties
 * the copies to the new entity. Each object is made before its entries, which need it as their
 * owner. The links are gathered in a record and written by one Modify at the end.
 */
#include "host/drawing/extension_dictionary.h"

namespace host {
namespace {

constexpr std::string_view kDictionaryList = "{ACAD_XDICTIONARY";
constexpr std::string_view kReactorList = "{ACAD_REACTORS";
constexpr std::string_view kListEnd = "}";
constexpr int kOwnedPointer = 360;

// Owners are no part of the content: the copy gets its owner from the drawing.
const Object& CopyTree(Database& target, const Object& object, const Object* owner,
                       const ContentOf& contentOf)
{
    Record content = contentOf ? contentOf(object) : Record(object);
    content.attachments.clear();
    if (owner)
        content.attachments = {{code::kAttachment, kReactorList},
                               {code::kOwner, owner->GetHandle()},
                               {code::kAttachment, kListEnd}};
    const Object& copy = target.AddObject(std::move(content), owner, Origin::Copy);
    // Entries are made without an owner, because AddEntry accepts only such objects and gives them
    // one.
    for (const Object& entry : object.Children())
        target.AddEntry(copy, entry.Key(), CopyTree(target, entry, nullptr, contentOf));
    return copy;
}

} // namespace

void CopyExtensionDictionary(Database& target, const Database& source, const Object& original,
                             const Object& copy, const ContentOf& contentOf)
{
    Record linked = copy;
    bool inList = false;
    // A pointer counts only between the opening of the dictionary list and the next list mark. One
    // that finds no dictionary is skipped.
    for (const Group& group : original.attachments) {
        if (group.code == code::kAttachment) {
            inList = group.value.Text() == kDictionaryList;
            continue;
        }
        const Object* dictionary = inList ? source.Find(group.value.Pointer()) : nullptr;
        if (!dictionary || dictionary->type != Type::Dictionary)
            continue;
        const Object& made = CopyTree(target, *dictionary, &copy, contentOf);
        linked.attachments.insert(linked.attachments.end(), {{code::kAttachment, kDictionaryList},
                                                             {kOwnedPointer, made.GetHandle()},
                                                             {code::kAttachment, kListEnd}});
    }
    // Without a copied dictionary the entity is left alone.
    if (linked.attachments != copy.attachments)
        target.Modify(copy, std::move(linked));
}

} // namespace host
