/*
 * Turns the name of a text style's font into glyph outlines scaled to the text height. Font::Named
 * looks the name up among the installed fonts, which fontconfig lists on first use, and
 * Font::GlyphOf caches what FindGlyph returns. FindGlyph asks the font's own Typeface first and
 * then the standard families in turn, and Typeface reads the outline through FreeType and flattens
 * its curves into loops. Fonts and glyphs are handed out by reference from static containers that
 * only grow, so these references stay valid.
 */
#include "host/display/font.h"

#include "platform/system/text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>
#include <memory>

namespace host {
namespace {

constexpr std::string_view kDraftingFamily = "osifont";
constexpr std::string_view kChineseFamilies[] = {"LXGW WenKai", "WenQuanYi Micro Hei"};
constexpr std::string_view kSymbolFamily = "DejaVu Sans";

// An ideograph's ink leaves a margin in its square and reaches below the base line of its font.
constexpr double kIdeographSquare = 1.05;
// Added after scaling. With 1000 units to the em, ink that starts at -120 comes to -0.126 + 0.12 =
// -0.006, about on the base line.
constexpr double kIdeographRise = 0.12;
// Round letters pass the base and cap lines by a little, which must not count as height.
constexpr double kOvershoot = 0.06;
constexpr int kCurveSteps = 4;

// Makes a C library's release function part of the pointer's type, so that Owned stores no
// function pointer. unique_ptr does not call it for null.
template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

Vec2 ToVec2(const FT_Vector* point)
{
    return {static_cast<double>(point->x), static_cast<double>(point->y)};
}

// Continues the last loop by a Bezier curve of any degree.
int AddCurve(void* loops, std::initializer_list<const FT_Vector*> controls)
{
    Path& loop = static_cast<Loops*>(loops)->back();
    const Vec2 start = loop.back();
    // A straight line needs its end point only, which step 1 of 1 gives exactly.
    const int steps = controls.size() == 1 ? 1 : kCurveSteps;
    for (int step = 1; step <= steps; ++step) {
        Path hull{start};
        std::ranges::transform(controls, std::back_inserter(hull), ToVec2);
        for (; hull.size() > 1; hull.pop_back()) {
            // Rising order matters: each point is overwritten only after its left neighbour has
            // used it. The last one is left stale and then dropped.
            for (std::size_t i = 0; i + 1 < hull.size(); ++i)
                hull[i] = hull[i] + (hull[i + 1] - hull[i]) * (static_cast<double>(step) / steps);
        }
        loop.push_back(hull.front());
    }
    // FreeType stops decomposing at any result other than 0.
    return 0;
}

// A move opens a new loop, and lines, conics and cubics all continue it through AddCurve. The
// zeros at the end are shift and delta, which leave the coordinates in font units.
Loops FlattenOutline(FT_Outline& outline)
{
    using Node = const FT_Vector*;
    const FT_Outline_Funcs steps{[](Node to, void* loops) {
                                     static_cast<Loops*>(loops)->push_back({ToVec2(to)});
                                     return 0;
                                 },
                                 [](Node to, void* loops) { return AddCurve(loops, {to}); },
                                 [](Node control, Node to, void* loops) {
                                     return AddCurve(loops, {control, to});
                                 },
                                 [](Node first, Node second, Node to, void* loops) {
                                     return AddCurve(loops, {first, second, to});
                                 },
                                 0,
                                 0};
    Loops loops;
    FT_Outline_Decompose(&outline, &steps, &loops);
    return loops;
}

} // namespace

// One font file.
class Typeface {
public:
    // The cap height starts as a guess of 0.7 em and gives way to the height of the font's own H,
    // if it has one. Load needs m_face, so that member has to stay declared before m_capHeight.
    explicit Typeface(FT_Face face) : m_face(face), m_capHeight(0.7 * face->units_per_EM)
    {
        if (Load('H') && face->glyph->metrics.horiBearingY > 0)
            m_capHeight = static_cast<double>(face->glyph->metrics.horiBearingY);
    }

    // Letters are scaled by the cap height: where H is 700 units high, an advance of 350 becomes
    // 0.5. Ideographs are scaled by the em instead. None means that this font lacks the character,
    // and the caller tries the next.
    std::optional<Glyph> GlyphOf(char32_t character) const
    {
        if (!Load(character))
            return std::nullopt;
        const bool square = IsIdeograph(character);
        const double scale = square ? kIdeographSquare / m_face->units_per_EM : 1 / m_capHeight;
        Glyph glyph{FlattenOutline(m_face->glyph->outline),
                    static_cast<double>(m_face->glyph->metrics.horiAdvance) * scale};
        Rect ink;
        for (Path& loop : glyph.outline) {
            for (Vec2& point : loop) {
                point = point * scale + Vec2{0, square ? kIdeographRise : 0};
                ink.Add(point);
            }
        }
        // The usual 0 and 1 stay unless the ink passes them clearly: -0.02 is overshoot, -0.25 a
        // descender.
        if (ink.min.y < -kOvershoot)
            glyph.bottom = ink.min.y;
        if (ink.max.y > 1 + kOvershoot)
            glyph.top = ink.max.y;
        return glyph;
    }

private:
    // Leaves the glyph in the face's single slot, which the next Load overwrites, so its outline
    // and metrics must be read before that. Index 0 is the font's sign for a missing character and
    // counts as failure, or its box would hide the fallback fonts.
    bool Load(char32_t character) const
    {
        const FT_UInt index = FT_Get_Char_Index(m_face.get(), character);
        return index != 0 && FT_Load_Glyph(m_face.get(), index, FT_LOAD_NO_SCALE) == 0 &&
               m_face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
    }

    // FT_LOAD_NO_SCALE above keeps all that is read from this face in font units.
    Owned<FT_FaceRec, FT_Done_Face> m_face;
    double m_capHeight;
};

namespace {

// The installed fonts by file and family name. A file is opened when it is first asked for.
class InstalledFonts {
public:
    static InstalledFonts& Instance()
    {
        static InstalledFonts fonts;
        return fonts;
    }

    // Null when the name is unknown or its file can't be opened. The pointer lasts, as the map
    // gets no entries after construction and its nodes don't move. A file name and a family name
    // are separate entries, so one font asked for by both is opened twice.
    const Typeface* Find(std::string_view name)
    {
        const auto found = m_files.find(name);
        if (found == m_files.end())
            return nullptr;
        File& file = found->second;
        FT_Face face = nullptr;
        if (!file.typeface && FT_New_Face(m_library.get(), file.path.c_str(), file.index, &face) == 0)
            file.typeface.emplace(face);
        return file.typeface ? &*file.typeface : nullptr;
    }

private:
    struct File {
        CString path;
        int index = 0;
        int irregularity = 0;
        std::optional<Typeface> typeface{};
    };

    InstalledFonts()
    {
        // Without FreeType the map stays empty, Find returns null for every name, and each
        // character ends as the blank glyph of FindGlyph.
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            return;
        m_library.reset(library);
        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
        for (int i = 0; fonts && i < fonts->nfont; ++i)
            Add(fonts->fonts[i]);
    }

    void Add(const FcPattern* font)
    {
        // A property that can't be read as an integer counts as 0.
        const auto number = [font](const char* property) {
            int value = 0;
            FcPatternGetInteger(font, property, 0, &value);
            return value;
        };
        const auto text = [font](const char* property, int which) {
            FcChar8* value = nullptr;
            const bool found = FcPatternGetString(font, property, which, &value) == FcResultMatch;
            return CString(found ? reinterpret_cast<const char*>(value) : "");
        };
        FcBool outline = FcFalse;
        if (FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline)
            return;

        // A family's name stands for its most regular member.
        const CString path = text(FC_FILE, 0);
        // The distance from an upright face of regular weight and width: by fontconfig's scales a
        // bold one is 120 off and an italic one 100. The index makes the earlier faces of a
        // collection win.
        const int irregularity = std::abs(number(FC_WEIGHT) - FC_WEIGHT_REGULAR) + number(FC_SLANT) +
                                 std::abs(number(FC_WIDTH) - FC_WIDTH_NORMAL) + number(FC_INDEX);
        CString name = path.substr(path.rfind('/') + 1);
        // Goes through the file name first, then the family names until fontconfig has no more of
        // them.
        for (int family = 0; !name.empty(); name = text(FC_FAMILY, family++)) {
            File& file = m_files[name];
            // An empty path marks an entry just made. At equal irregularity the font listed first
            // stays.
            if (file.path.empty() || irregularity < file.irregularity)
                file = {path, number(FC_INDEX), irregularity};
        }
    }

    // Declared before m_files so that it is destroyed after it: the faces must be closed while
    // their library still exists.
    Owned<FT_LibraryRec_, FT_Done_FreeType> m_library;
    std::map<CString, File, LessNoCase> m_files;
};

// The font's own glyph comes first, even for an ideograph. After a hit, tryFamily does nothing
// more, so the order of the calls is the order of preference. A character that no font has becomes
// a question mark, and a missing question mark becomes a blank of width 1, which ends the
// recursion.
Glyph FindGlyph(const Typeface* own, char32_t character)
{
    std::optional<Glyph> glyph;
    const auto tryFamily = [&](std::string_view family) {
        if (const Typeface* typeface = glyph ? nullptr : InstalledFonts::Instance().Find(family))
            glyph = typeface->GlyphOf(character);
    };
    if (own)
        glyph = own->GlyphOf(character);
    // The drafting font has a few ideographs, which would not match the others.
    if (!IsIdeograph(character))
        tryFamily(kDraftingFamily);
    std::ranges::for_each(kChineseFamilies, tryFamily);
    tryFamily(kSymbolFamily);
    if (glyph)
        return *glyph;
    return character == '?' ? Glyph{{}, 1} : FindGlyph(own, '?');
}

} // namespace

// Only the part after the last slash of either kind counts, so a path finds its font by file name.
// All unknown names give a null Typeface and thus share one Font, the standard one.
const Font& Font::Named(std::string_view name)
{
    static std::map<const Typeface*, Font> fonts;
    const Typeface* own = InstalledFonts::Instance().Find(name.substr(name.find_last_of("/\\") + 1));
    auto found = fonts.find(own);
    if (found == fonts.end())
        found = fonts.emplace(own, Font(own)).first;
    return found->second;
}

// The map's elements stay in place when it rehashes, so references given out earlier remain good.
const Glyph& Font::GlyphOf(char32_t character) const
{
    auto found = m_glyphs.find(character);
    if (found == m_glyphs.end())
        found = m_glyphs.emplace(character, FindGlyph(m_own, character)).first;
    return found->second;
}

// Wider than ideographs proper: kana, Hangul, East Asian punctuation and full-width forms such as
// U+FF21 count too, and so are scaled by the em and skip the drafting font.
bool IsIdeograph(char32_t character)
{
    const auto in = [character](char32_t first, char32_t last) {
        return first <= character && character <= last;
    };
    return in(0x2E80, 0xD7AF) || in(0xF900, 0xFAFF) || in(0xFE30, 0xFE4F) || in(0xFF00, 0xFFEF) ||
           in(0x20000, 0x3FFFF);
}

} // namespace host
