// The last three texts of a dialog field, remembered in the user's Quindo.INI.
#pragma once

#include "platform/system/profile.h"

class RecentTexts {
public:
    // Reads the keys that begin so; one that is missing is written with its default.
    explicit RecentTexts(CString keyPrefix);

    // The newest first.
    const CStringArray& Texts() const { return m_texts; }
    // An empty text, and one that is in the list, change nothing.
    void Remember(const CString& text);

private:
    CString Key(std::size_t index) const;

    ProfileFile m_profile;
    CString m_keyPrefix;
    CStringArray m_texts{"111111", "222222", "333333"};
};
