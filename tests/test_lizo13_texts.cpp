#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "lessons/lizo13/texts.hpp"
#include "tests/support/prose_checks.hpp"
#include "tools/textlint.hpp"

namespace nubelia::lizo13 {
namespace {

using test::Declared;

const Declared kDeclared[] = {
    {"kSurfaceMolecules", &texts::kSurfaceMolecules},
    {"kTensionAndRadius", &texts::kTensionAndRadius},
    {"kSaturationOverDrops", &texts::kSaturationOverDrops},
    {"kDropsNeedSupersaturation", &texts::kDropsNeedSupersaturation},
    {"kCollisionsImprobable", &texts::kCollisionsImprobable},
    {"kParticles", &texts::kParticles},
    {"kSeaSalt", &texts::kSeaSalt},
    {"kCondensationNuclei", &texts::kCondensationNuclei},
    {"kDropletsOnSalt", &texts::kDropletsOnSalt},
    {"kSaltSolution", &texts::kSaltSolution},
    {"kSolutionPressure", &texts::kSolutionPressure},
    {"kHygroscopicNuclei", &texts::kHygroscopicNuclei},
    {"kSupercooled", &texts::kSupercooled},
    {"kSublimation", &texts::kSublimation},
    {"kCondensationTooSlow", &texts::kCondensationTooSlow},
    {"kDropSizes", &texts::kDropSizes},
    {"kBigDropsOvertake", &texts::kBigDropsOvertake},
    {"kUpdraft", &texts::kUpdraft},
    {"kSideBySide", &texts::kSideBySide},
    {"kChartShows", &texts::kChartShows},
    {"kChartTwoDrops", &texts::kChartTwoDrops},
    {"kSmallDropEvaporates", &texts::kSmallDropEvaporates},
    {"kLargeDropGrows", &texts::kLargeDropGrows},
    {"kIceBelowWater", &texts::kIceBelowWater},
    {"kCrystalsGrow", &texts::kCrystalsGrow},
    {"kCloudNeedsVapour", &texts::kCloudNeedsVapour},
    {"kMoistAirInflow", &texts::kMoistAirInflow},
    {"kCloudFilters", &texts::kCloudFilters},
    {"kPrecipitationSupply", &texts::kPrecipitationSupply},
    {"kInitialStage", &texts::kInitialStage},
    {"kMatureStage", &texts::kMatureStage},
    {"kDissipatingStage", &texts::kDissipatingStage},
    {"kPrecipitationDefined", &texts::kPrecipitationDefined},
    {"kMeasuredInMillimetres", &texts::kMeasuredInMillimetres},
    {"kRainGauge", &texts::kRainGauge},
    {"kExample87", &texts::kExample87},
    {"kArtificialDefined", &texts::kArtificialDefined},
    {"kLittleSalt", &texts::kLittleSalt},
    {"kNaturalSupply", &texts::kNaturalSupply},
    {"kClosingRemark", &texts::kClosingRemark},
};

using test::Around;
using test::VowelsTaking;

// Fitting the area, wrapping between words, keeping accents on their line
// and staying inside the glyph table are all the lint's checks.
TEST(Lizo13Texts, EveryPageLaysOutCleanly) {
    for (const LintProblem& problem : LintPages(texts::Pages())) ADD_FAILURE() << Describe(problem);
}

TEST(Lizo13Texts, PagesHoldsEveryDeclaredPageOnce) {
    test::ExpectEveryDeclaredPageOnce(texts::Pages(), kDeclared);
}

// The lint measures each page against the area the page states, so the area
// itself must be the lesson's paragraph above its prompt box.
TEST(Lizo13Texts, EveryPageIsWrittenForTheLessonsParagraph) {
    for (const ProsePage& p : texts::Pages()) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 138);
        EXPECT_EQ(p.bottom, 188);
        EXPECT_EQ(p.rules.wrapAfter, kLessonText.wrapAfter);
        EXPECT_EQ(p.rules.arrowOverlay, kLessonText.arrowOverlay);
        if (p.name != "kClosingRemark") {
            EXPECT_TRUE(p.highlight.empty());
        }
    }
}

// Mistakes the glyph table cannot see: an accent over a consonant or a
// blank; a tilde letter (] or \) written after the vowel it already is, as
// if it were a mark, which draws that vowel twice; a lower-case letter (the
// lessons' symbols) typed into prose; and a lowering or raising left open,
// which shifts the rest of the page.
TEST(Lizo13Texts, EveryPageKeepsTheNotation) { test::ExpectPlainNotation(texts::Pages()); }

TEST(Lizo13Texts, ClosingRemarkHighlightsArtificialRainOnce) {
    const ProsePage& remark = texts::kClosingRemark;
    EXPECT_EQ(remark.highlight, "CHUVA ARTIFICIAL");
    EXPECT_EQ(remark.highlightColour, 13);
    const std::size_t first = remark.text.find(remark.highlight);
    ASSERT_NE(first, std::string_view::npos) << "the words are missing or broken across a line";
    EXPECT_EQ(remark.text.find(remark.highlight, first + 1), std::string_view::npos);
}

}  // namespace
}  // namespace nubelia::lizo13
