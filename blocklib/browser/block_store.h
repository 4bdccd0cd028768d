// The blocks of one library folder: their order, previews and display names, and the folder's Blocks.ini.
#pragma once

#include "blocklib/browser/keyed_collection.h"

class FolderListing;
class ProfileFile;

// A block is named by its file, of which only the title counts.
class BlockStore {
public:
    // Comma lists of extensions: those of blocks, and those of previews in order of preference.
    CString TargetType;
    CString PictureType;

    void LoadFolder(const CString& folder);
    // Empty until one is loaded.
    const CString& Folder() const { return m_folder; }
    // The drawings of the folder that cannot be listed, because of their names.
    const CStringArray& LeftOut() const { return m_leftOut; }

    // Both are in display order and have the same keys.
    const KeyedCollection& Files() const { return m_files; }
    const KeyedCollection& Pictures() const { return m_pictures; }
    std::optional<CString> PictureOf(std::string_view block) const;

    CString NameOf(std::string_view block) const;
    void SetName(std::string_view block, const CString& name);
    // Whether names were given since the folder was loaded.
    bool HasNewNames() const { return m_namesChanged; }
    // Gives the blocks of this folder the names that they have in `earlier`, a store of the same folder.
    void TakeNamesOf(const BlockStore& earlier);
    // Whether Blocks.ini can keep that name for the block.
    bool CanKeepName(std::string_view block, const CString& name) const;

    // Copies the drawing, and the picture if there is one, into the folder; a blank `newName` keeps the
    // drawing's title. False, with the store unchanged, when the drawing cannot be copied.
    bool AddBlock(const CString& target, const CString& picture, const CString& newName);
    // Deletes the drawing and its own preview. False, with the store unchanged, when the drawing stays.
    bool DelBlock(std::string_view block);
    void Locate(std::string_view block, std::string_view before);

    // Each writes only what the user changed since the folder was loaded: a look leaves the folder as it was.
    // False when Blocks.ini could not be written and so lacks the order of a change.
    bool SaveDisplayOrder();
    // With the names, the display order. False when Blocks.ini could not be written and so lacks a name that
    // was given.
    bool SaveBlockNames() const;

private:
    bool WriteDisplayOrder() const;
    void AddFiles(const FolderListing& listing, std::string_view pattern);
    void ReadBlockNames();
    void BuildPictureList(const FolderListing& listing);
    CString PathOf(std::string_view file) const;
    ProfileFile Index() const;

    CString m_folder;
    CStringArray m_leftOut;
    KeyedCollection m_files;
    KeyedCollection m_pictures;
    KeyedCollection m_names;
    // Added, deleted or moved blocks; added blocks or new names.
    bool m_orderChanged = false;
    bool m_namesChanged = false;
};
