// Changes a drawing by whole groups and records. A change of single bytes mostly puts codes and values out of
// step, and the reader refuses the file before anything else has seen it.

#include "platform/system/text.h"

#include <algorithm>
#include <cstdint>
#include <random>

// libFuzzer's own mutator. It changes the bytes in place, may grow them up to the capacity, and
// returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

// Values at the edges of integer and floating point ranges, or that are no number at all. For
// instance, 1e-300 squared underflows to zero and 1e308 times ten overflows to infinity.
constexpr const char* kAwkwardValues[] = {
    "0",           "1",     "-1",     "2",      "3",      "5",      "64",
    "256",         "360",   "0.001",  "32767",  "-32768", "100000", "2147483647",
    "-2147483648", "1e-9",  "1e-30",  "1e-300", "4e-324", "1e9",    "1e18",
    "1e100",       "1e308", "-1e308", "nan",    "inf",    "",       "FFFFFFFFFFFFFFFF"};

class Mutator {
public:
    // Lines are taken in pairs, a code and its value. Only the code is trimmed, and an odd last
    // line is dropped: five lines give two groups.
    Mutator(std::string_view text, unsigned seed) : m_random(seed)
    {
        const CStringArray lines = SplitLines(text);
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
            m_groups.push_back({Trim(lines[i]), lines[i + 1]});
    }

    // A drawing of under 100 groups gets one or two changes, and one of 500 gets 1 + Below(7), so
    // one to seven. The loop also stops once erasing has left no group, because AnyPlace needs at
    // least one.
    std::string Mutated()
    {
        // Larger drawings take longer to try, so each try is given more to find.
        for (std::size_t left = 1 + Below(2 + m_groups.size() / 100); left > 0 && !m_groups.empty(); --left)
            ChangeOnce();
        std::string text;
        for (const auto& [code, value] : m_groups)
            text.append(code).append("\n").append(value).append("\n");
        return text;
    }

private:
    struct Group {
        std::string code;
        std::string value;
    };
    using Place = std::vector<Group>::iterator;

    // The limit must not be zero, as it is a divisor.
    std::size_t Below(std::size_t limit) { return m_random() % limit; }
    Place AnyPlace() { return m_groups.begin() + static_cast<std::ptrdiff_t>(Below(m_groups.size())); }
    const char* AwkwardValue() { return kAwkwardValues[Below(std::size(kAwkwardValues))]; }
    // The search includes the starting place itself, and gives the end when no group has the code.
    Place NextWithCode(Place from, const std::string& code)
    {
        return std::ranges::find(from, m_groups.end(), code, &Group::code);
    }

    // Of ten equal draws, three put in an awkward value, two change bytes, and the other five
    // kinds of change get one each. A place is good for one change only, since inserting or
    // erasing invalidates iterators.
    void ChangeOnce()
    {
        const auto place = AnyPlace();
        switch (Below(10)) {
        case 0:
            m_groups.erase(place);
            break;
        case 1:
            // The copy is made first, so that insert does not read from a vector whose elements it
            // is moving.
            m_groups.insert(place, Group(*AnyPlace()));
            break;
        case 2:
            // Half of the new codes are below 100 and the other half are drawn from 0 to 399, so
            // low codes come up more often.
            m_groups.insert(place, {std::to_string(Below(Below(2) ? 100 : 400)), AwkwardValue()});
            break;
        case 3:
            CopyRecord(place);
            break;
        case 4:
            // This makes names and handles refer to something else that exists.
            if (const auto other = NextWithCode(AnyPlace(), place->code); other != m_groups.end())
                place->value = other->value;
            break;
        case 5:
        case 6:
            ChangeBytes(place->value);
            break;
        default:
            place->value = AwkwardValue();
        }
    }

    void CopyRecord(Place place)
    {
        // A record runs from a group with code 0 up to the next such group, or to the end.
        const auto first = NextWithCode(AnyPlace(), "0");
        if (first == m_groups.end())
            return;
        // The search for the record's end starts one further on, or it would find its own first
        // group. The record is copied out because the insertion below invalidates both iterators.
        const std::vector record(first, NextWithCode(first + 1, "0"));
        // It goes in before the next record at or after the place, so no other record is cut in
        // two.
        m_groups.insert(NextWithCode(place, "0"), record.begin(), record.end());
    }

    // The value gets 32 bytes of room to grow into, and is then cut to the size that the mutator
    // reports.
    static void ChangeBytes(std::string& value)
    {
        const std::size_t size = value.size();
        value.resize(size + 32);
        value.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(value.data()), size, value.size()));
    }

    std::minstd_rand m_random;
    std::vector<Group> m_groups;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed)
{
    const std::string text = Mutator({reinterpret_cast<const char*>(data), size}, seed).Mutated();
    // One seed in eight leaves the input to plain byte changes. So does a result that is empty or
    // does not fit. The data is still untouched here, because Mutator works on its own copy.
    if (seed % 8 == 0 || text.empty() || text.size() > capacity)
        return LLVMFuzzerMutate(data, size, capacity);
    std::ranges::copy(text, data);
    return text.size();
}
