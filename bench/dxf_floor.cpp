// The least that any reader and writer of DXF must do, as a yardstick for the host: dxf_floor FROM TO.
// It reads every tag, parses each group code and each numeric value, keeps the strings in one arena,
// and writes every tag back, numbers in their shortest form that reads back the same.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

enum class Kind { Text, Real, Whole };

// Text is the fallback, so the value of a code outside these ranges is passed on without being
// parsed. Code 40 is Real, 62 is Whole and 8 is Text.
Kind KindOf(int code)
{
    const auto within = [code](int low, int high) { return code >= low && code <= high; };
    if (within(10, 59) || within(110, 149) || within(210, 239) || within(460, 469) || within(1010, 1059))
        return Kind::Real;
    if (within(60, 99) || within(160, 179) || within(270, 299) || within(370, 389) || within(400, 409) ||
        within(420, 429) || within(440, 459) || within(1060, 1071))
        return Kind::Whole;
    return Kind::Text;
}

// A text value is only a view into main's arena, so a tag must not outlive that.
struct Tag {
    int code;
    std::variant<std::string_view, double, long long> value;
};

std::string_view Trimmed(std::string_view line)
{
    // The file is read in binary mode and split at '\n', which leaves the '\r' of a Windows line
    // end in place.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    // from_chars does not skip blanks, so a padded code such as "  0" would not parse without
    // this.
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    return line;
}

template <class Number>
Number Parsed(std::string_view text)
{
    // Stays 0 when the text does not begin with a number or the number does not fit.
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

int main(int count, char** arguments)
{
    if (count != 3) {
        std::fputs("usage: dxf_floor FROM TO\n", stderr);
        return 2;
    }
    std::ifstream in(arguments[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", arguments[1]);
        return 1;
    }

    // The arena only ever grows by whole blocks, so that the views into it stay valid.
    std::vector<std::unique_ptr<char[]>> arena;
    // Both describe the last block only; earlier ones are never filled further.
    std::size_t used = 0, size = 0;
    const auto keep = [&](std::string_view text) {
        // With 1048570 of 1048576 bytes used, a text of 10 starts a new block and the last 6 bytes
        // stay empty. A text longer than that usual size gets a block of its own length.
        if (used + text.size() > size) {
            size = std::max<std::size_t>(1 << 20, text.size());
            arena.push_back(std::make_unique<char[]>(size));
            used = 0;
        }
        char* place = arena.back().get() + used;
        std::copy(text.begin(), text.end(), place);
        used += text.size();
        return std::string_view(place, text.size());
    };

    std::vector<Tag> tags;
    std::string codeLine, valueLine;
    // A tag is two lines, so a code at the end without a value line is dropped. Both strings are
    // overwritten on each round, which is why texts go into the arena.
    while (std::getline(in, codeLine) && std::getline(in, valueLine)) {
        const int code = Parsed<int>(Trimmed(codeLine));
        const std::string_view value = Trimmed(valueLine);
        switch (KindOf(code)) {
        case Kind::Real:
            tags.push_back({code, Parsed<double>(value)});
            break;
        case Kind::Whole:
            tags.push_back({code, Parsed<long long>(value)});
            break;
        case Kind::Text:
            tags.push_back({code, keep(value)});
            break;
        }
    }

    // Opened only now, so that TO stays untouched when FROM cannot be opened.
    std::FILE* out = std::fopen(arguments[2], "wb");
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", arguments[2]);
        return 1;
    }
    // The stream uses this memory until fclose, so the buffer has to live that long.
    std::vector<char> buffer(1 << 20);
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
    // Room to spare: the shortest form of a double takes at most 24 characters, a long long at
    // most 20.
    char number[64];
    for (const Tag& tag : tags) {
        const char* end = std::to_chars(number, number + sizeof number, tag.code).ptr;
        std::fwrite(number, 1, end - number, out);
        std::fputc('\n', out);
        // Texts go out as they were kept, while a real such as "1.500000" becomes "1.5".
        if (const auto* text = std::get_if<std::string_view>(&tag.value))
            std::fwrite(text->data(), 1, text->size(), out);
        else if (const auto* real = std::get_if<double>(&tag.value))
            std::fwrite(number, 1, std::to_chars(number, number + sizeof number, *real).ptr - number, out);
        else
            std::fwrite(number, 1,
                        std::to_chars(number, number + sizeof number, std::get<long long>(tag.value)).ptr -
                            number,
                        out);
        std::fputc('\n', out);
    }
    // Closing writes out what is still in the buffer, so a disk that fills up at this point gives
    // 1.
    return std::fclose(out) == 0 ? 0 : 1;
}
