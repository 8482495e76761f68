/*
 * Checks that LintPage reports what the lesson renderer would spoil on a page of prose: text
 * running too low, words or accents cut by a wrap, and characters it cannot draw properly. The
 * table of cases passes each text through a ProsePage and matches the number, order and wording of
 * the problems. A separate test checks the position that Describe puts in front of the message.
 */
#include <gtest/gtest.h>

#include "tools/textlint.hpp"

namespace nubelia {
namespace {

// Pads words to a whole line of 53 cells; accents take no cell.
std::string Line(std::string_view words) {
    std::string line(words);
    int cells = 0;
    for (const char c : line) cells += (c == '\'' || c == '^' || c == '`') ? 0 : 1;
    // The words must fill at most 53 cells, since a negative difference would become a huge size
    // and make append throw. The first line of kFour has 50 characters but 49 cells, so it gets 4
    // blanks.
    line.append(static_cast<std::size_t>(53 - cells), ' ');
    return line;
}

struct LintCase {
    const char* what;
    std::string text;
    // The first pixel row the text must leave free. With bottom 181, the fourth line covers rows
    // 175 to 180 and fits, but a character lowered by 3 reaches 183 and runs 3 pixels over.
    int bottom;
    LessonTextRules rules;
    std::vector<std::string> expected;  // words each problem's message contains, in order
};

void PrintTo(const LintCase& c, std::ostream* os) { *os << c.what; }

class Lint : public ::testing::TestWithParam<LintCase> {};

TEST_P(Lint, FindsWhatTheRendererWouldSpoil) {
    const LintCase& c = GetParam();
    const ProsePage page{"page", c.text, 0, 139, c.bottom, c.rules};
    const auto problems = LintPage(page);
    // A count mismatch must end the test here, because the loop indexes expected by problem
    // number.
    ASSERT_EQ(problems.size(), c.expected.size()) << (problems.empty() ? "" : Describe(problems[0]));
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_NE(problems[i].message.find(c.expected[i]), std::string::npos) << Describe(problems[i]);
}

// Holds two padded lines, to which the cases append their third, fourth and fifth.
const std::string kFour = Line("A NUVEM SE FORMA QUANDO O AR U'MIDO SOBE E ESFRIA,") + Line("CONDENSANDO O VAPOR D'A'GUA.");

// Wraps are placed by counting cells: 50 letters and a blank leave two cells, so PALAVRA breaks
// after PA. With 52 letters the blank takes the last cell and the break is harmless. A full fourth
// line moves the pen down but draws nothing there, so it is no overflow.
INSTANTIATE_TEST_SUITE_P(
    TextLint, Lint,
    ::testing::Values(
        LintCase{"a page padded to its lines", kFour + Line("TERCEIRA LINHA") + Line("QUARTA LINHA"), 190, kLessonText, {}},
        // From y 139 four lines fit above a prompt at 190; a fifth reaches 192.
        LintCase{"one line too many", kFour + Line("3") + Line("4") + "5", 190, kLessonText, {"runs 3 pixels"}},
        LintCase{"the last line just fits", kFour + Line("3") + "4", 190, kLessonText, {}},
        LintCase{"a wrap inside a word", std::string(50, 'X') + " PALAVRA", 190, kLessonText, {"inside a word"}},
        LintCase{"a wrap after a hyphen", std::string(49, 'X') + " PA- LAVRA", 190, kLessonText, {}},
        LintCase{"a wrap at a blank", std::string(52, 'X') + " PALAVRA", 190, kLessonText, {}},
        LintCase{"the next line begins with a blank", std::string(53, 'X') + " FIM", 190, kLessonText, {}},
        LintCase{"an accent cut from its letter", std::string(52, 'X') + "A'", 190, kLessonText, {"accent"}},
        LintCase{"an accented letter in the last cell", std::string(51, 'X') + " A' PALAVRA", 190, kLessonText,
                 {"accent"}},
        LintCase{"line breaks by #", "UM#DOIS#TRE^S#QUATRO", 190, kLessonText, {}},
        LintCase{"line breaks by # overflow", "1#2#3#4#5#6", 190, kLessonText, {"runs"}},
        LintCase{"a lowered character counts", "1#2#3#4$X&", 181, kLessonText, {"runs 3 pixels"}},
        LintCase{"52 cells in the Coriolis lesson", std::string(52, 'X') + "PALAVRA", 190, kLizo4Text, {"inside a word"}},
        LintCase{"a character outside the table", "TEXTO z", 190, kLessonText, {"does not hold"}},
        LintCase{"an accent on a consonant", "O VAPOR D' AGUA", 190, kLessonText, {"no vowel"}},
        LintCase{"an apostrophe of the notation", "O VAPOR D 'A'GUA", 190, kLessonText, {}},
        LintCase{"bars for an absolute value, drawn by entry 70", "SEN |X | = 1", 190, kLessonText, {}}));

TEST(TextLint, NamesThePageLineAndCell) {
    const std::string text = Line("PRIMEIRA") + std::string(50, 'X') + " PALAVRA";
    const ProsePage page{"screen 3, page 2", text, 0, 139, 190, kLessonText};
    const auto problems = LintPage(page);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 2);
    // The first 24 characters end just after the line number, so the rest of the message can
    // change freely.
    EXPECT_EQ(Describe(problems[0]).substr(0, 24), "screen 3, page 2: line 2");
}

}  // namespace
}  // namespace nubelia
