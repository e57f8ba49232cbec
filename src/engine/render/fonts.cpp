/*
 * Measures, wraps and renders UTF-8 text with the installed fonts that cover its characters. Text
 * is cut into lines, and `Faces::Split` cuts a line into runs of one font. `Measure` adds up the
 * widths of the runs, `Wrap` builds on `Measure`, and `Render` turns the runs into surfaces of
 * coverage and stamps them into one bitmap. A font carries its size and script as state, so a run
 * must be selected before it is measured or rendered.
 */
#include "engine/render/fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <utf8proc.h>

#include "engine/render/sdl_handles.h"

namespace engine {
namespace {

constexpr const char* kFontPattern = "Quicksand,sans-serif:bold";
// In font sizes. `Render` uses it to centre the capitals, not the whole line box.
constexpr float kCapitalHeight = 0.7F;

/// Room above and below the lines for stacked accents, in font sizes.
constexpr float kOverhang = 0.2F;

// Text is measured at this one size and the result scaled, so widths grow in proportion to the
// font size.
constexpr float kMeasuringSize = 100;
constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off `text`.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &character);
    // A malformed byte is skipped alone and read as U+FFFD, so loops over the text keep moving.
    // `text` must not be empty.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : kReplacementCharacter;
}

bool IsThai(char32_t character) {
    return character >= 0x0E00 && character <= 0x0E7F;
}

/// Whether a line may begin with this character although no space comes before it.
bool BeginsWord(char32_t character) {
    const bool isKanaOrHan = character >= 0x3040 && character <= 0x9FFF;
    // These vowels are written before the consonant they belong to, so a syllable can start with
    // them.
    const bool isThaiLeadingVowel = character >= 0x0E40 && character <= 0x0E44;
    // The category keeps out marks such as U+30FC, the long vowel sign, which must stay with the
    // character before it.
    return isThaiLeadingVowel ||
           (isKanaOrHan &&
            utf8proc_category(static_cast<utf8proc_int32_t>(character)) == UTF8PROC_CATEGORY_LO);
}

/// Takes the first word off `line`, with the spaces before it.
std::string_view TakeWord(std::string_view& line) {
    // When `line` is nothing but spaces, the search fails and the last one is taken as the
    // character, so the word is the whole line. `line` must not be empty.
    std::string_view rest = line.substr(std::min(line.find_first_not_of(' '), line.size() - 1));
    TakeCharacter(rest);
    // `ahead` is one character in front of `rest`, so the break leaves the character that ended
    // the word. "one two" gives "one" and leaves " two".
    for (std::string_view ahead = rest; !ahead.empty(); rest = ahead) {
        if (const char32_t next = TakeCharacter(ahead); next == ' ' || BeginsWord(next)) {
            break;
        }
    }
    const std::string_view word = line.substr(0, line.size() - rest.size());
    line = rest;
    return word;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // There is at least one line, even for an empty text, and "a\n" gives "a" and an empty one.
    // The views point into `text`.
    lines.push_back(text);
    return lines;
}

/// An open font, and the size that it is set to.
struct Face {
    Handle<TTF_Font, TTF_CloseFont> font;
    int points = 0; ///< None yet.

    /// Setting a size empties the font's store of glyphs, so it is set only when it changes.
    void Select(float fontSize) {
        // Sizes are whole points; at an eighth of the usual 72 dots an inch they step by eighths of a pixel.
        constexpr int kSteps = 8;
        constexpr unsigned kDotsPerInch = 72 / kSteps;
        // A size of 12.3 pixels gives 98 steps, which is 12.25 pixels. One pixel is the least.
        const int wanted = std::max(kSteps, static_cast<int>(std::lround(fontSize * kSteps)));
        if (std::exchange(points, wanted) != wanted) {
            TTF_SetFontSizeDPI(font.get(), wanted, kDotsPerInch, kDotsPerInch);
        }
    }
};

/// A stretch of a line that one font sets.
struct Run {
    Face* face = nullptr;
    bool thai = false;
    std::string text;

    TTF_Font* Font() const { return face->font.get(); }

    /// Readies the font for this run.
    void Select(float fontSize) const {
        face->Select(fontSize);
        // The script is a setting of the font, which other runs share, so it is set for each run.
        TTF_SetFontScriptName(Font(), thai ? "Thai" : "Latn");
    }
};

/// A rendered run, and where its top left corner is from the start of the line's baseline.
struct SetRun {
    SurfaceHandle glyphs;
    glm::ivec2 corner;
};

struct SetLine {
    std::vector<SetRun> runs;
    int width = 0;
};

// Puts the runs side by side, each starting where the widths before it end. Its top is its own
// font's ascent above the baseline, so fonts of different heights line up; y points down, hence
// the minus.
SetLine Set(const std::vector<Run>& runs, float fontSize) {
    SetLine line;
    for (const Run& run : runs) {
        run.Select(fontSize);
        // The shaded form is one byte of coverage to a pixel. A run without width gives no surface.
        if (SurfaceHandle glyphs{
                TTF_RenderUTF8_Shaded(run.Font(), run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255})}) {
            const glm::ivec2 corner{line.width, -TTF_FontAscent(run.Font())};
            line.width += glyphs->w;
            line.runs.push_back({std::move(glyphs), corner});
        }
    }
    return line;
}

// Writes only alpha, for the bitmap is white already. Rows outside the bitmap are clipped but
// columns are not: the caller must leave `glyphs.w` pixels from `corner.x` on.
void Stamp(Bitmap& bitmap, const SDL_Surface& glyphs, glm::ivec2 corner) {
    const int lastRow = std::min(glyphs.h, bitmap.Size().y - corner.y);
    for (int y = std::max(0, -corner.y); y < lastRow; ++y) {
        const auto* coverage =
            static_cast<const Uint8*>(glyphs.pixels) + static_cast<std::ptrdiff_t>(y) * glyphs.pitch;
        Pixel* row = bitmap.Row(corner.y + y) + corner.x;
        for (int x = 0; x < glyphs.w; ++x) {
            // Surfaces of neighbouring lines can overlap, and the maximum keeps the empty part of
            // one from wiping out the other.
            row[x].a = std::max(row[x].a, coverage[x]);
        }
    }
}

} // namespace

/// The system's fonts, the closest to the wanted one first.
class Fonts::Faces {
public:
    Faces() : _config(FcInitLoadConfigAndFonts()) {
        const Handle<FcPattern, FcPatternDestroy> pattern(
            FcNameParse(reinterpret_cast<const FcChar8*>(kFontPattern)));
        // Both substitutions must come before the sort, which ranks the fonts by the completed
        // pattern.
        FcConfigSubstitute(_config.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        _candidates.reset(FcFontSort(_config.get(), pattern.get(), FcFalse, nullptr, &result));
        if (!_candidates || _candidates->nfont == 0) {
            throw std::runtime_error("No font is installed");
        }
        // This comes last because the destructor does not run when a constructor throws, and
        // `TTF_Quit` has to match a successful start.
        if (TTF_Init() != 0) {
            ThrowSdlError("Cannot start the font library");
        }
    }

    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    ~Faces() {
        // Fonts must be closed while the library still runs; left to itself, the map would go only
        // after this body.
        _open.clear();
        TTF_Quit();
    }

    /// What measures is kept apart from what renders, for each would otherwise change the other's size.
    enum class Use { Measuring, Rendering };

    // A run ends where the font changes. Latin letters around one character that only another font
    // has give three runs.
    std::vector<Run> Split(std::string_view line, Use use) {
        std::vector<Run> runs;
        while (!line.empty()) {
            const std::string_view before = line;
            const char32_t character = TakeCharacter(line);
            Face* face = &Open(CandidateFor(character), use);
            if (runs.empty() || runs.back().face != face) {
                runs.push_back({face, IsThai(character), {}});
            }
            runs.back().text += before.substr(0, before.size() - line.size());
        }
        return runs;
    }

private:
    // The first font that has the character wins, so closer matches come before others. Where none
    // has it, the closest font sets it.
    int CandidateFor(char32_t character) const {
        for (int i = 0; i < _candidates->nfont; ++i) {
            FcCharSet* characters = nullptr;
            if (FcPatternGetCharSet(_candidates->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
                FcCharSetHasChar(characters, character) == FcTrue) {
                return i;
            }
        }
        return 0;
    }

    Face& Open(int candidate, Use use) {
        // This adds an empty face the first time. Should opening it throw, the face stays empty
        // and the next call tries again.
        Face& face = _open[{candidate, use}];
        if (!face.font) {
            FcChar8* file = nullptr;
            int index = 0;
            // `file` still belongs to the pattern and must not be freed.
            FcPatternGetString(_candidates->fonts[candidate], FC_FILE, 0, &file);
            FcPatternGetInteger(_candidates->fonts[candidate], FC_INDEX, 0, &index);
            // Opened at 1 point. The first `Select` sets the real size, since `points` is still 0
            // and a wanted size is at least 8.
            face.font.reset(Checked(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), 1, index),
                                    "Cannot open a font"));
            // Fractional advances keep a text's width proportional to its size.
            TTF_SetFontHinting(face.font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        }
        return face;
    }

    Handle<FcConfig, FcConfigDestroy> _config;
    Handle<FcFontSet, FcFontSetDestroy> _candidates;
    // Elements of a map stay in place as it grows, which the runs' pointers to their faces rely
    // on.
    std::map<std::pair<int, Use>, Face> _open;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

glm::vec2 Fonts::Measure(std::string_view text, float fontSize) {
    const std::vector<std::string_view> lines = Lines(text);
    int longest = 0;
    for (const std::string_view line : lines) {
        int lineWidth = 0;
        for (const Run& run : OpenFaces().Split(line, Faces::Use::Measuring)) {
            int width = 0;
            run.Select(kMeasuringSize);
            TTF_SizeUTF8(run.Font(), run.text.c_str(), &width, nullptr);
            lineWidth += width;
        }
        longest = std::max(longest, lineWidth);
    }
    // A longest line of 250 at the measuring size is 2.5 font sizes, or 50 at font size 20.
    return glm::vec2(static_cast<float>(longest) / kMeasuringSize,
                     static_cast<float>(lines.size()) * kLineHeight) *
           fontSize;
}

std::string Fonts::Wrap(std::string_view text, float fontSize, float width) {
    std::string wrapped;
    for (std::string_view paragraph : Lines(text)) {
        std::string line;
        while (!paragraph.empty()) {
            std::string_view word = TakeWord(paragraph);
            // The joined line is measured, not the word alone. An empty line takes the word
            // whatever its width, so one that is too wide gets a line to itself.
            if (!line.empty() && Measure(line + std::string(word), fontSize).x > width) {
                wrapped += std::exchange(line, {}) + '\n';
                // The break replaces the spaces before the word; a word of spaces alone becomes
                // empty.
                word.remove_prefix(std::min(word.find_first_not_of(' '), word.size()));
            }
            line += word;
        }
        wrapped += line + '\n';
    }
    // Each paragraph ended with a '\n' and there is at least one, so there is always a last one to
    // remove.
    wrapped.pop_back();
    return wrapped;
}

Bitmap Fonts::Render(std::string_view text, float fontSize, TextAlignment alignment) {
    std::vector<SetLine> lines;
    // Even a text without width gets a bitmap one pixel wide.
    int width = 1;
    for (const std::string_view line : Lines(text)) {
        lines.push_back(Set(OpenFaces().Split(line, Faces::Use::Rendering), fontSize));
        width = std::max(width, lines.back().width);
    }

    const float lineHeight = fontSize * kLineHeight;
    const float linesHeight = lineHeight * static_cast<float>(lines.size());
    // Rounded up and then doubled, so the height is even and the text's middle falls exactly
    // between two rows.
    const float halfHeight = std::ceil(linesHeight / 2 + fontSize * kOverhang);
    Bitmap bitmap({width, 2 * static_cast<int>(halfHeight)}, {255, 255, 255, 0});

    // The first baseline is half a capital's height below the middle of the first line. For a
    // single line the line heights cancel out: at font size 20 it is 7 pixels below the centre,
    // and capitals 14 high are centred.
    float baseline = halfHeight + (lineHeight - linesHeight + fontSize * kCapitalHeight) / 2;
    for (const SetLine& line : lines) {
        const int slack = width - line.width;
        const int left = alignment == TextAlignment::Left     ? 0
                         : alignment == TextAlignment::Center ? slack / 2
                                                              : slack;
        for (const SetRun& run : line.runs) {
            // Rounding happens for each line while `baseline` stays exact, so errors do not add up
            // from line to line.
            Stamp(bitmap, *run.glyphs, run.corner + glm::ivec2(left, std::lround(baseline)));
        }
        baseline += lineHeight;
    }
    return bitmap;
}

Fonts::Faces& Fonts::OpenFaces() {
    // The fonts are looked up on first use. If that throws, `_faces` stays empty and a later call
    // tries again.
    if (!_faces) {
        _faces = std::make_unique<Faces>();
    }
    return *_faces;
}

} // namespace engine
