#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/lizo6/texts.hpp"
#include "tests/support/prose_checks.hpp"
#include "tools/textlint.hpp"

namespace nubelia::lizo6 {
namespace {

constexpr int kCell = 6;
constexpr int kLine = 12;
constexpr int kGlyphHeight = 6;

using test::Declared;

const Declared kDeclared[] = {
    {"kDailyMotion", &texts::kDailyMotion},
    {"kTwoParameters", &texts::kTwoParameters},
    {"kFrameNeeded", &texts::kFrameNeeded},
    {"kFrameSynchronous", &texts::kFrameSynchronous},
    {"kUnitVectors", &texts::kUnitVectors},
    {"kCaInZYPlane", &texts::kCaInZYPlane},
    {"kObserverVertical", &texts::kObserverVertical},
    {"kHourAngle", &texts::kHourAngle},
    {"kHourAngleTurn", &texts::kHourAngleTurn},
    {"kVerticalProjection", &texts::kVerticalProjection},
    {"kNorthVector", &texts::kNorthVector},
    {"kNorthProjection", &texts::kNorthProjection},
    {"kNorthOnXY", &texts::kNorthOnXY},
    {"kNorthComponents", &texts::kNorthComponents},
    {"kSameDirection", &texts::kSameDirection},
    {"kZenithAngle", &texts::kZenithAngle},
    {"kScalarProduct", &texts::kScalarProduct},
    {"kZenithFromAngles", &texts::kZenithFromAngles},
    {"kAzimuthToo", &texts::kAzimuthToo},
    {"kAzimuthMeasured", &texts::kAzimuthMeasured},
    {"kModulusOfSa", &texts::kModulusOfSa},
    {"kLeftMember", &texts::kLeftMember},
    {"kAuxiliaryVector", &texts::kAuxiliaryVector},
    {"kDoubleProduct", &texts::kDoubleProduct},
    {"kProductDifference", &texts::kProductDifference},
    {"kSaFromCa", &texts::kSaFromCa},
    {"kCombining", &texts::kCombining},
    {"kNaPaZero", &texts::kNaPaZero},
    {"kCosA", &texts::kCosA},
    {"kSummaryClosing", &texts::kSummaryClosing},
};

// Where each page's screen draws it and how many lines its screen leaves
// it; the pages not listed sit in the paragraph area above the prompt.
struct Place {
    std::string_view name;
    int x, y, bottom;
    int maxLines;
};

constexpr Place kParagraphPlace{"", 0, 139, 190, 4};
const Place kOwnPlaces[] = {
    {"kTwoParameters", 0, 100, 190, 7},     // under the horizon plane's figure
    {"kCaInZYPlane", 0, 139, 177, 3},       // the components of Ca follow under it
    {"kCombining", 0, 139, 155, 1},         // the combined equation follows at y 155
    {"kSummaryClosing", 0, 120, 190, 4},    // inside the summary's frame
};

Place PlaceOf(std::string_view name) {
    for (const Place& p : kOwnPlaces)
        if (p.name == name) return p;
    return kParagraphPlace;
}

// The summary's frame: the closing text must stay inside it.
constexpr int kSummaryFrameBottom = 170;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Characters the renderer lays over the cell before them: the accents, the
// overlay glyphs and, in this lesson, the vector arrow a.
bool IsOverlay(char c) { return c == '\'' || c == '^' || c == '_' || c == '`' || c == 'f' || c == '|' || c == 'a'; }

// A page as the renderer lays it out: each line's cells (overlays dropped)
// and where the pen stands once the page is drawn.
struct LaidOut {
    std::vector<std::string> lines;
    std::vector<int> tops;
    int penY;
};

LaidOut LayOut(const ProsePage& page) {
    LaidOut out{{""}, {page.y}, page.y};
    int x = page.x;
    const auto newLine = [&] {
        x = 0;
        out.penY += kLine;
        out.lines.emplace_back();
        out.tops.push_back(out.penY);
    };
    for (const char c : page.text) {
        if (c == '#') {
            newLine();
            continue;
        }
        if (c == '$' || c == '&' || IsOverlay(c)) continue;
        out.lines.back() += c;
        x += kCell;
        if (x > page.rules.wrapAfter) newLine();
    }
    return out;
}

bool HasInk(const std::string& line) { return line.find_first_not_of(' ') != std::string::npos; }

int InkedLines(const LaidOut& laid) {
    return static_cast<int>(std::count_if(laid.lines.begin(), laid.lines.end(), HasInk));
}

std::size_t LastInkedLine(const LaidOut& laid) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < laid.lines.size(); ++i)
        if (HasInk(laid.lines[i])) last = i;
    return last;
}

using test::Around;
using test::VowelsTaking;

// Fitting the area, wrapping between words, keeping accents and vector
// arrows on their line and staying inside the glyph table are all the
// lint's checks, with this lesson's arrow laid over its letter.
TEST(Lizo6Texts, EveryPageLaysOutCleanly) {
    for (const LintProblem& problem : LintPages(texts::Pages())) ADD_FAILURE() << Describe(problem);
}

TEST(Lizo6Texts, PagesHoldsEveryDeclaredPageOnce) {
    test::ExpectEveryDeclaredPageOnce(texts::Pages(), kDeclared);
}

// The lint measures each page against the area the page states, so the area
// itself must be the one its screen leaves it, and the rules this lesson's
// renderer follows (the arrow laid over its letter).
TEST(Lizo6Texts, EveryPageIsWrittenForItsPlaceOnTheScreen) {
    for (const ProsePage& p : texts::Pages()) {
        SCOPED_TRACE(p.name);
        const Place place = PlaceOf(p.name);
        EXPECT_EQ(p.x, place.x);
        EXPECT_EQ(p.y, place.y);
        EXPECT_EQ(p.bottom, place.bottom);
        EXPECT_EQ(p.rules.wrapAfter, kLizo6Text.wrapAfter);
        EXPECT_TRUE(p.rules.arrowOverlay);
        EXPECT_TRUE(p.highlight.empty());
        EXPECT_LE(InkedLines(LayOut(p)), place.maxLines);
    }
}

// Mistakes the glyph table cannot see: an accent over a consonant or a
// blank; a tilde letter (] or \) written after the vowel it already is; a
// lower-case letter other than the lesson's symbols b, p, o and the arrow a
// of a vector name; a symbol run into a word; the sine written SIN instead
// of SEN; and a lowering or raising left open, which shifts the rest of the
// page.
TEST(Lizo6Texts, EveryPageKeepsTheNotation) {
    constexpr std::string_view kVectorLetters = "NPCSWIJK";
    constexpr std::string_view kSymbols = "bpo";
    for (const ProsePage& p : texts::Pages()) {
        SCOPED_TRACE(p.name);
        const std::string_view t = p.text;
        int shift = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const char c = t[i];
            const char before = i > 0 ? t[i - 1] : ' ';
            const char after = i + 1 < t.size() ? t[i + 1] : ' ';
            if (const std::string_view vowels = VowelsTaking(c); !vowels.empty()) {
                EXPECT_NE(vowels.find(before), std::string_view::npos) << "'" << c << "' " << Around(t, i);
            }
            if (c == ']' || c == '\\') {
                EXPECT_FALSE(before == 'A' || before == 'O') << "a vowel before its tilde letter " << Around(t, i);
            }
            if (c == 'a') {
                const char capital = before;
                const char ahead = i > 1 ? t[i - 2] : ' ';
                EXPECT_TRUE(kVectorLetters.find(capital) != std::string_view::npos && !IsLetter(ahead))
                    << "an arrow that names no vector " << Around(t, i);
            } else if (kSymbols.find(c) != std::string_view::npos) {
                EXPECT_FALSE(IsLetter(before) || IsLetter(after)) << "a symbol inside a word " << Around(t, i);
            } else {
                EXPECT_FALSE(c >= 'a' && c <= 'z') << "lower-case '" << c << "' " << Around(t, i);
            }
            if (c == '$') ++shift;
            if (c == '&') --shift;
        }
        EXPECT_EQ(t.find("SIN("), std::string_view::npos) << "the sine is SEN";
        EXPECT_EQ(shift, 0) << "the page ends lowered or raised";
    }
}

// A line that begins with a lone blank is the mark of a line before it that
// ran one cell over; only the summary's lines begin so on purpose.
TEST(Lizo6Texts, LinesStartAtTheLeftEdge) {
    for (const ProsePage& p : texts::Pages()) {
        if (p.name == "kSummaryClosing") continue;
        SCOPED_TRACE(p.name);
        const LaidOut laid = LayOut(p);
        for (std::size_t i = 0; i < laid.lines.size(); ++i) {
            const std::string& line = laid.lines[i];
            EXPECT_FALSE(line.size() > 1 && line[0] == ' ' && line[1] != ' ')
                << "line " << i + 1 << " starts one cell in: \"" << line << "\"";
        }
    }
}

// The summary's frame is drawn down the screen's left edge and across
// y 170: the closing keeps a blank off the edge and ends above the frame.
TEST(Lizo6Texts, SummaryClosingStaysInsideItsFrame) {
    const LaidOut laid = LayOut(texts::kSummaryClosing);
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        if (!HasInk(laid.lines[i])) continue;
        EXPECT_EQ(laid.lines[i].find_first_not_of(' '), 1u) << "line " << i + 1 << ": \"" << laid.lines[i] << "\"";
    }
    EXPECT_LT(laid.tops[LastInkedLine(laid)] + kGlyphHeight, kSummaryFrameBottom);
}

// The lesson draws the frame's last sentence as the end of this page, so
// the words must close it, whole on its last line.
TEST(Lizo6Texts, FrameSynchronousClosesOnTheAxisX) {
    constexpr std::string_view kClosing = "E O EIXO X FORMANDO 90@ COM OS OUTROS DOIS.";
    const ProsePage& page = texts::kFrameSynchronous;
    EXPECT_TRUE(page.text.ends_with(kClosing)) << page.text;
    const LaidOut laid = LayOut(page);
    const std::string& last = laid.lines[LastInkedLine(laid)];
    EXPECT_TRUE(std::string_view(last).ends_with(kClosing)) << "the sentence is split: \"" << last << "\"";
}

// Ca's components are drawn 13 pixels under the pen's line once the page is
// drawn: the pen must still stand on the page's last line (a full last line
// would wrap it one line lower) and the formula must end above the prompt.
TEST(Lizo6Texts, CaComponentsFitUnderTheirPage) {
    constexpr int kFormulaBelowPen = 13;
    constexpr int kPromptTop = 190;
    const ProsePage& page = texts::kCaInZYPlane;
    const LaidOut laid = LayOut(page);
    EXPECT_EQ(laid.penY, laid.tops[LastInkedLine(laid)]);
    EXPECT_LE(laid.penY + kFormulaBelowPen + kGlyphHeight, kPromptTop);
}

}  // namespace
}  // namespace nubelia::lizo6
