// The explanatory screens of the position-of-the-sun lesson, run headless:
// how many keys each screen takes and where it hands over, the sun's
// animation and its repeat, the house's paints, the formulas laid under
// their paragraphs and the colours the blinking figures are left in.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/console/png.hpp"
#include "lessons/lizo6/texts.hpp"
#include "tests/support/run.hpp"

namespace nubelia::lizo6 {
namespace {

using test::EventsOf;
using test::HeadlessRun;
using test::TraceEvent;

std::string Keys(int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += "C ";
    return keys;
}

// A folder of its own for each run: the cases of a table may run side by side.
std::string RunName(const std::string& what) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return "lizo6_screens_" + what + "_" + name;
}

HeadlessRun RunScreens(const std::string& what, int screen, const std::string& keys, int colours = 16,
                       const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args{"--data-dir", GLYPH_DIR,   "--colours", std::to_string(colours),
                                  "--screen",   std::to_string(screen), "--keys", keys};
    args.insert(args.end(), extra.begin(), extra.end());
    return test::RunHeadless(LIZO6_PROGRAM, RunName(what), args);
}

int Folded(int logical, int colours) {
    static const int kFour[16] = {0, 1, 2, 3, 2, 0, 2, 3, 0, 1, 1, 1, 2, 3, 3, 3};
    return colours == 4 ? kFour[logical] : logical;
}

// Where in the trace the n-th key (1-based) was handed over; the trace's
// size when there were fewer keys.
std::size_t KeyAt(const std::vector<TraceEvent>& trace, int n) {
    int seen = 0;
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (trace[i].at("ev") == "key" && ++seen == n) return i;
    return trace.size();
}

// The frame written right before the n-th key was handed over.
IndexedPng FrameBeforeKey(const HeadlessRun& run, int n) {
    IndexedPng frame;
    const std::size_t key = KeyAt(run.trace, n);
    EXPECT_LT(key, run.trace.size()) << "key " << n;
    if (key == 0 || key >= run.trace.size() || run.trace[key - 1].at("ev") != "frame") return frame;
    EXPECT_EQ(ReadIndexedPng(run.dir + "/frames/" + run.trace[key - 1].at("file"), frame), "");
    return frame;
}

int Pixel(const IndexedPng& frame, int x, int y) { return frame.pixels[static_cast<std::size_t>(y * 320 + x)]; }

// The first text event that opens a page: at the page's place, with the
// page's first words (a highlighted word starts an event of its own).
std::size_t PageDrawnAt(const std::vector<TraceEvent>& trace, const ProsePage& page) {
    const std::size_t cut = std::min<std::size_t>({page.text.size(), 16, page.text.find(page.highlight)});
    const std::string opening(page.text.substr(0, page.highlight.empty() ? 16 : cut));
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const TraceEvent& e = trace[i];
        if (e.at("ev") == "text" && e.at("x") == std::to_string(page.x) && e.at("y") == std::to_string(page.y) &&
            e.at("text").starts_with(opening))
            return i;
    }
    return trace.size();
}

std::size_t TextDrawnAt(const std::vector<TraceEvent>& trace, const std::string& text) {
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (trace[i].at("ev") == "text" && trace[i].at("text") == text) return i;
    return trace.size();
}

// ---- the keys each screen takes ----

struct Handover {
    int screen;
    int keys;                 // the key that ends the screen is the last of these
    const ProsePage* next;    // the first page of the next screen, or
    const char* nextText;     // the first text of what follows the lesson's screens
};

const Handover kHandovers[] = {
    {1, 1, &texts::kTwoParameters, nullptr},       // C at the repeat prompt
    {2, 1, &texts::kFrameNeeded, nullptr},         // the angles' blink
    {3, 4, &texts::kObserverVertical, nullptr},    // page, axes, p, formula
    {4, 6, &texts::kNorthVector, nullptr},         // vertical, hour angle twice, two projections, components
    {5, 4, &texts::kSameDirection, nullptr},       // Na, its projection, on X and Y, components
    {6, 15, &texts::kSummaryClosing, nullptr},     // four pages, two blinks, nine pages
    {7, 1, nullptr, "POSI[]O DO SOL NA ABO'BADA CELESTE"},  // the data entry's header
};

class ScreenHandover : public ::testing::TestWithParam<Handover> {};

TEST_P(ScreenHandover, TakesItsKeysThenHandsOver) {
    const Handover h = GetParam();
    const auto run = RunScreens("handover", h.screen, Keys(h.keys));
    EXPECT_EQ(run.status, 3) << run.errors;  // waiting in the next screen
    EXPECT_EQ(EventsOf(run.trace, "key").size(), static_cast<std::size_t>(h.keys));
    const std::size_t next = h.next ? PageDrawnAt(run.trace, *h.next) : TextDrawnAt(run.trace, h.nextText);
    ASSERT_LT(next, run.trace.size()) << "the next screen never began";
    // Only the last key led there: one key fewer would have left the screen waiting.
    EXPECT_GT(next, KeyAt(run.trace, h.keys));
}

INSTANTIATE_TEST_SUITE_P(Lizo6, ScreenHandover, ::testing::ValuesIn(kHandovers));

TEST(Lizo6Walk, ThirtyTwoKeysFromTheSunToTheDataEntryWithoutFloods) {
    for (const int colours : {16, 4}) {
        const auto run = RunScreens("walk" + std::to_string(colours), 1, Keys(32), colours);
        EXPECT_EQ(run.status, 3) << run.errors;
        const std::size_t header = TextDrawnAt(run.trace, "POSI[]O DO SOL NA ABO'BADA CELESTE");
        ASSERT_LT(header, run.trace.size()) << colours;
        EXPECT_GT(header, KeyAt(run.trace, 32)) << colours;
        for (const auto& p : EventsOf(run.trace, "paint"))
            EXPECT_LT(std::stoi(p.at("pixels")), 16000) << "paint at " << p.at("x") << "," << p.at("y") << ", "
                                                        << colours << " colours";
    }
}

// ---- the daily motion ----

struct HouseFace {
    const char* what;
    int x, y;
};
const HouseFace kHouseFaces[] = {
    {"front wall", 152, 108}, {"side wall", 198, 108}, {"door", 170, 108}, {"gable", 180, 84}, {"roof", 200, 84},
};

TEST(Lizo6DailyMotion, EachFaceOfTheHouseIsPaintedWithinItsOutline) {
    for (const int colours : {16, 4}) {
        const auto run = RunScreens("house" + std::to_string(colours), 1, "C", colours);
        const auto paints = EventsOf(run.trace, "paint");
        for (const HouseFace& f : kHouseFaces) {
            const auto it = std::find_if(paints.begin(), paints.end(), [&](const TraceEvent& p) {
                return p.at("x") == std::to_string(f.x) && p.at("y") == std::to_string(f.y);
            });
            ASSERT_NE(it, paints.end()) << f.what;
            const int pixels = std::stoi(it->at("pixels"));
            EXPECT_GT(pixels, 0) << f.what << ", " << colours << " colours";
            EXPECT_LT(pixels, 2000) << f.what << ", " << colours << " colours";
        }
    }
}

struct RepeatCase {
    const char* keys;
    int animations;
};
const RepeatCase kRepeatCases[] = {
    {"C", 1},
    {"c", 1},
    {"R C", 2},
    {"x 7 <enter> r R c", 3},  // other keys change nothing; R any number of times
};

class SunRepeats : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(SunRepeats, AnimatesOncePerRAndGoesOnWithC) {
    const RepeatCase c = GetParam();
    const auto run = RunScreens("repeat", 1, c.keys);
    EXPECT_EQ(run.status, 3) << run.errors;
    // Every run of the animation starts by painting the house's shadow.
    int shadows = 0;
    for (const auto& p : EventsOf(run.trace, "paint")) shadows += p.at("x") == "228" && p.at("y") == "114";
    EXPECT_EQ(shadows, c.animations);
    EXPECT_LT(PageDrawnAt(run.trace, texts::kTwoParameters), run.trace.size());
}

INSTANTIATE_TEST_SUITE_P(Lizo6, SunRepeats, ::testing::ValuesIn(kRepeatCases));

// The sun's block where the animation leaves it: centred on the path at
// 334 degrees.
constexpr int kSetLeft = 272, kSetTop = 70, kSetRight = 302, kSetBottom = 100;

// Pixels of the sun's colour in the sky, outside the house and the block at
// (left, top) to (right, bottom).
int SunColourOutside(const IndexedPng& frame, int sun, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = 0; y <= 100; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool inBlock = x >= left && x <= right && y >= top && y <= bottom;
            const bool inHouse = x >= 146 && x <= 236 && y >= 65;
            n += !inBlock && !inHouse && Pixel(frame, x, y) == sun;
        }
    return n;
}

TEST(Lizo6DailyMotion, TheSunLeavesNoTrailAndStaysWhereItSet) {
    for (const int colours : {16, 4}) {
        const auto run = RunScreens("trail" + std::to_string(colours), 1, "R C", colours);
        const int sun = Folded(14, colours);
        for (const int key : {1, 2}) {  // at the first prompt, and after the repeat
            const IndexedPng frame = FrameBeforeKey(run, key);
            ASSERT_FALSE(frame.pixels.empty());
            EXPECT_EQ(SunColourOutside(frame, sun, kSetLeft, kSetTop, kSetRight, kSetBottom), 0)
                << colours << " colours, prompt " << key;
            EXPECT_GT(SunColourOutside(frame, sun, 0, 0, -1, -1), 150) << colours << " colours, prompt " << key;
        }
    }
}

TEST(Lizo6DailyMotion, TheRepeatTakesTheSetSunAway) {
    // Stopped part way through the repeated animation: the sun is up in
    // the sky, and no second sun is left where it set.
    const auto first = RunScreens("set_first", 1, "R C");
    const std::size_t r = KeyAt(first.trace, 1);
    ASSERT_LT(r, first.trace.size());
    const double promptReached = std::stod(first.trace[r].at("t"));
    const auto run = RunScreens("set", 1, "R C", 16,
                                {"--max-time", std::to_string(promptReached * 1.3)});
    EXPECT_EQ(run.status, 4) << run.errors;
    IndexedPng frame;
    ASSERT_EQ(ReadIndexedPng(run.Frame(run.FrameCount() - 1), frame), "");
    int inSetBlock = 0;
    for (int y = kSetTop; y <= kSetBottom; ++y)
        for (int x = kSetLeft; x <= kSetRight; ++x) inSetBlock += Pixel(frame, x, y) == 14;
    EXPECT_EQ(inSetBlock, 0);
    EXPECT_GT(SunColourOutside(frame, 14, 0, 0, -1, -1), 150);
}

// ---- formulas under their paragraphs ----

TEST(Lizo6Formulas, CaSitsThirteenPixelsUnderThePagesLastLine) {
    const auto run = RunScreens("ca", 3, Keys(4));
    const auto texts = EventsOf(run.trace, "text");
    const auto formula = std::find_if(texts.begin(), texts.end(), [](const TraceEvent& t) {
        return t.at("text") == "Ca = COS(p) Ja + SEN(p) Ka" && t.at("x") == "70";
    });
    ASSERT_NE(formula, texts.end());
    const int y = std::stoi(formula->at("y"));
    const int lastLine = y - 13;
    EXPECT_EQ((lastLine - texts::kCaInZYPlane.y) % 12, 0) << y;
    // The page's ink ends on that line: left of the formula, which starts
    // at x 70, nothing of the page shows on the two lines below it.
    const IndexedPng frame = FrameBeforeKey(run, 4);
    ASSERT_FALSE(frame.pixels.empty());
    int onLastLine = 0, belowIt = 0;
    for (int x = 0; x < 70; ++x) {
        for (int row = lastLine; row < lastLine + 8; ++row) onLastLine += Pixel(frame, x, row) == 15;
        for (int row = lastLine + 8; row < lastLine + 32; ++row) belowIt += Pixel(frame, x, row) == 15;
    }
    EXPECT_GT(onLastLine, 0);
    EXPECT_EQ(belowIt, 0);
}

TEST(Lizo6Formulas, PaSitsFifteenPixelsUnderItsOneLineParagraph) {
    const auto run = RunScreens("pa", 4, Keys(6));
    const auto texts = EventsOf(run.trace, "text");
    const auto at = [&](const std::string& text) {
        return std::find_if(texts.begin(), texts.end(), [&](const TraceEvent& t) { return t.at("text") == text; });
    };
    const auto paragraph = at("ASSIM, AS COMPONENTES DE Pa SER]O:");
    const auto formula = at("Pa= COS(b)SEN(o)Ia + COS(b)COS(o)Ja + SEN(b)Ka");
    ASSERT_NE(paragraph, texts.end());
    ASSERT_NE(formula, texts.end());
    EXPECT_EQ(paragraph->at("y"), "139");
    EXPECT_EQ(formula->at("x"), "20");
    EXPECT_EQ(formula->at("y"), "154");
}

// ---- blinking labels: both colour sets, then the final colour ----

struct BlinkedLabel {
    int screen, keys;
    const char* text;
    int x, y;
    int first, second, final;  // logical colours
};
const BlinkedLabel kBlinkedLabels[] = {
    {3, 4, "X", 10, 65, 10, 13, 13},
    {3, 4, "Z", 72, 20, 10, 13, 13},
    {3, 4, "p", 96, 58, 13, 6, 13},
    {5, 4, "Na", 32, 82, 12, 13, 7},
    {6, 15, "A", 115, 53, 12, 11, 12},
};

class LabelBlink : public ::testing::TestWithParam<BlinkedLabel> {};

TEST_P(LabelBlink, AlternatesThenSettles) {
    const BlinkedLabel b = GetParam();
    for (const int colours : {16, 4}) {
        const auto run = RunScreens("blink" + std::to_string(colours), b.screen, Keys(b.keys), colours);
        std::vector<int> drawn;
        for (const auto& t : EventsOf(run.trace, "text"))
            if (t.at("text") == b.text && t.at("x") == std::to_string(b.x) && t.at("y") == std::to_string(b.y))
                drawn.push_back(std::stoi(t.at("colour")));
        ASSERT_GE(drawn.size(), 3u) << b.text;
        EXPECT_EQ(drawn[0], Folded(b.first, colours)) << b.text;
        EXPECT_EQ(drawn[1], Folded(b.second, colours)) << b.text;
        EXPECT_EQ(drawn.back(), Folded(b.final, colours)) << b.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Lizo6, LabelBlink, ::testing::ValuesIn(kBlinkedLabels));

}  // namespace
}  // namespace nubelia::lizo6
