#include "tableexport/row_text.h"

namespace {

constexpr char kQuote = '"';

// The length of the quoted value that the text begins with, or 0. A lone quote inside it stands for itself.
std::size_t QuotedLength(std::string_view text, std::string_view separator)
{
    if (!text.starts_with(kQuote))
        return 0;
    for (std::size_t at = text.find(kQuote, 1); at != text.npos; at = text.find(kQuote, at + 1)) {
        const std::string_view rest = text.substr(at + 1);
        if (rest.starts_with(kQuote))
            ++at;
        else if (rest.empty() || rest.starts_with(separator))
            return at + 1;
    }
    return 0;
}

} // namespace

CString Enclose(std::string_view text, char opening, char closing)
{
    return opening + ReplaceAll(text, CString(1, closing), CString(2, closing)) + closing;
}

CString JoinRowText(const CStringArray& values, std::string_view separator)
{
    CStringArray quoted;
    for (const CString& value : values)
        quoted.push_back(Enclose(value, kQuote, kQuote));
    return Join(quoted, separator);
}

CStringArray SplitRowText(std::string_view text, std::string_view separator)
{
    CStringArray values;
    bool allQuoted = true;
    for (;;) {
        const std::size_t quoted = QuotedLength(text, separator);
        const std::size_t end = separator.empty() ? text.npos : text.find(separator, quoted);
        values.emplace_back(text.substr(0, end));
        allQuoted = allQuoted && quoted > 0 && quoted == values.back().size();
        if (end == text.npos)
            break;
        text.remove_prefix(end + separator.size());
    }

    if (allQuoted) {
        for (CString& value : values)
            value = ReplaceAll(value.substr(1, value.size() - 2), "\"\"", "\"");
    }
    return values;
}
