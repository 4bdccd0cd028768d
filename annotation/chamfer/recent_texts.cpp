/*
 * Keeps a short list of texts in step with numbered keys in an INI file: the constructor loads the
 * list, and Remember puts a new text in front and writes it back.
 */
#include "annotation/chamfer/recent_texts.h"

#include "platform/system/paths.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "Settings";

} // namespace

RecentTexts::RecentTexts(CString keyPrefix)
    : m_profile(UserConfigFolder() + "\\Quindo.INI"), m_keyPrefix(std::move(keyPrefix))
{
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        if (CString stored = m_profile.GetString(kSection, Key(i)); !stored.empty())
            m_texts[i] = std::move(stored);
        else
            m_profile.WriteString(kSection, Key(i), m_texts[i]);
    }
}

void RecentTexts::Remember(const CString& text)
{
    if (text.empty() || std::ranges::count(m_texts, text) > 0)
        return;
    // A, B, C becomes D, A, B. Each text moves to another key, so all of them are written.
    m_texts.pop_back();
    m_texts.insert(m_texts.begin(), text);
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        m_profile.WriteString(kSection, Key(i), m_texts[i]);
}

CString RecentTexts::Key(std::size_t index) const
{
    // Keys count from 1, so the newest text is under the prefix followed by 1.
    return m_keyPrefix + std::to_string(index + 1);
}
