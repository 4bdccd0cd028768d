// The %% codes of a drawing's texts: the signs that the host draws for them, for whoever reads texts as the
// drawing shows them.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

inline constexpr char32_t kDiameterSymbol = U'⌀';

// The sign of the %% code at the start of `text`, which is taken off; nothing, and `text` as it was, when no
// such code begins there. %%nnn is the character of that number. The switches %%u and %%o are no signs.
inline std::optional<char32_t> TakeSpecialCode(std::string_view& text)
{
    constexpr std::pair<std::string_view, char32_t> kCodes[] = {
        {"c", kDiameterSymbol},  {"d", U'°'}, {"p", U'±'}, {"%", U'%'}, {"127", U'°'}, {"128", U'±'},
        {"129", kDiameterSymbol}};
    if (!text.starts_with("%%"))
        return std::nullopt;
    const std::string_view rest = text.substr(2);
    const auto lower = [](char c) { return 'A' <= c && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& [code, symbol] : kCodes) {
        if (rest.size() >= code.size() && std::equal(code.begin(), code.end(), rest.begin(),
                                                     [&](char a, char b) { return a == lower(b); })) {
            text.remove_prefix(2 + code.size());
            return symbol;
        }
    }
    const std::string_view digits = rest.substr(0, 3);
    if (digits.size() < 3 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(5);
    return static_cast<char32_t>((digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0'));
}
