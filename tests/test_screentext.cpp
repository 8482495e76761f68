#include <gtest/gtest.h>

#include "engine/console/screentext.hpp"

namespace nubelia {
namespace {

// A text one line high, `cells` cells wide, from (x, y).
ScreenBox Cells(int x, int y, int cells) { return ScreenBox{x, y, x + 6 * cells - 1, y + 5}; }

class Screen : public ::testing::Test {
protected:
    // Everything the transcript has made, the last text included.
    std::string Transcript() {
        texts.End();
        return texts.TakeTranscript();
    }
    ScreenText texts;
};

TEST_F(Screen, TextsReadInTheOrderTheyAppearAndPagesAreSeparated) {
    texts.Show(Cells(0, 0, 5), "TITLE");
    texts.Show(Cells(0, 139, 40), "PAGE ONE");
    texts.Show(Cells(65, 192, 30), "PRESS A KEY");
    texts.Erase(ScreenBox{0, 133, 319, 199});  // the lower area, for the next page
    texts.Show(Cells(0, 139, 40), "PAGE TWO");
    EXPECT_EQ(texts.Text(), "TITLE\nPAGE TWO");
    texts.Clear();
    texts.Show(Cells(0, 0, 4), "NEXT");
    EXPECT_EQ(Transcript(), "TITLE\nPAGE ONE\nPRESS A KEY\n\nPAGE TWO\n\nNEXT\n");
}

TEST_F(Screen, ATextDrawnAgainInPlaceIsNothingNew) {
    // A blinking caption is redrawn in two colours until a key.
    for (int i = 0; i < 5; ++i) texts.Show(Cells(10, 10, 7), "CAPTION");
    texts.Show(Cells(10, 30, 7), "CAPTION");  // the same words elsewhere are another text
    EXPECT_EQ(texts.Items().size(), 2u);
    EXPECT_EQ(Transcript(), "CAPTION\nCAPTION\n");
}

TEST_F(Screen, ContinuedTextsReadAsOne) {
    const int r = texts.Show(Cells(85, 191, 1), "R");
    const int more = texts.Show(Cells(85, 191, 13), "REPETIR OU", r);
    EXPECT_EQ(more, r);
    texts.Show(Cells(85, 191, 23), "REPETIR OU CONTINUAR ?", r);
    EXPECT_EQ(texts.Text(), "REPETIR OU CONTINUAR ?");
    // Drawn again part by part, it is still the one prompt.
    const int again = texts.Show(Cells(85, 191, 1), "R");
    texts.Show(Cells(85, 191, 23), "REPETIR OU CONTINUAR ?", again);
    EXPECT_EQ(texts.Items().size(), 1u);
    EXPECT_EQ(Transcript(), "REPETIR OU CONTINUAR ?\n");
}

TEST_F(Screen, PaintingOverMostOfATextRemovesIt) {
    texts.Show(Cells(0, 100, 10), "HALF");    // x 0..59
    texts.Show(Cells(100, 100, 10), "EDGE");  // x 100..159
    texts.Erase(ScreenBox{0, 90, 29, 120});   // covers exactly half of the first
    texts.Erase(ScreenBox{150, 90, 200, 120});  // a sliver of the second
    EXPECT_EQ(texts.Text(), "EDGE");
    texts.Erase(ScreenBox{0, 0, 319, 50});  // nothing there: no new page
    texts.Show(Cells(0, 60, 3), "NEW");
    EXPECT_EQ(Transcript(), "HALF\nEDGE\n\nNEW\n");
}

TEST_F(Screen, TypedAnswersAsTyped) {
    texts.Show(Cells(0, 72, 20), "DIGITE O NOME:");
    texts.Typing(Cells(0, 80, 2), "Re");
    EXPECT_EQ(texts.Text(true), "DIGITE O NOME:\nRe");
    EXPECT_EQ(texts.Text(), "DIGITE O NOME:");
    texts.Typed(Cells(0, 80, 6), "Recife");
    texts.Typed(Cells(0, 90, 1), "");  // Enter alone types nothing
    EXPECT_EQ(texts.Text(true), "DIGITE O NOME:\nRecife");
    EXPECT_EQ(Transcript(), "DIGITE O NOME:\nRecife\n");
}

TEST_F(Screen, ATranscriptTakenOverGoesOnAfterABlankLine) {
    texts.ContinueTranscript();
    texts.Show(Cells(0, 0, 4), "MENU");
    EXPECT_EQ(Transcript(), "\nMENU\n");
}

TEST_F(Screen, TheLastTextStaysOpenUntilTheEnd) {
    const int id = texts.Show(Cells(0, 0, 2), "23");
    EXPECT_EQ(texts.TakeTranscript(), "");
    texts.Show(Cells(0, 0, 3), "23′", id);
    EXPECT_EQ(Transcript(), "23′\n");
}

}  // namespace
}  // namespace nubelia
