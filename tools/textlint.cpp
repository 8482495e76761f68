/*
 * Replays how the lesson renderer moves over a stored page, character by character, without
 * drawing, and collects what would look wrong. Layout keeps the pen position, the current line and
 * the lowest row used; Check advances them, tests the place of each automatic wrap, then has the
 * decoded text inspected and compares the lowest row with the page's bottom. A Layout serves for
 * one pass, as its position is not reset. LintPage makes a new one per page, and LintPages joins
 * the results in page order.
 */
#include "tools/textlint.hpp"

#include <cmath>

#include "engine/text/decode.hpp"

namespace nubelia {

namespace {

constexpr int kCell = 6;
constexpr int kLine = 12;
constexpr int kGlyphHeight = 6;

// The cast comes first so that bytes above 127 give codes from 96 up instead of negative ones. '#'
// is 35 and so has code 3.
int Code(char ch) { return static_cast<unsigned char>(ch) - 32; }

bool IsOverlay(int c, const LessonTextRules& rules) {
    return c == 7 || c == 62 || c == 63 || c == 64 || c == 70 || c == 92 || (rules.arrowOverlay && c == 65);
}

bool IsBlank(char ch) { return ch == ' '; }

// Follows DrawText over a page and reports what would look wrong.
class Layout {
public:
    explicit Layout(const ProsePage& page) : page_(page), x_(page.x), y_(page.y), lowest_(page.y) {}

    std::vector<LintProblem> Check() {
        const std::string_view text = page_.text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int c = Code(text[i]);
            if (c == 3) {
                NewLine();
                continue;
            }
            // '$' lowers and '&' raises what follows by 3 pixels. justWrapped_ is left alone, so
            // an accent behind such a shift is still caught at the start of a line.
            if (c == 4 || c == 6) {
                y_ += c == 4 ? 3 : -3;
                continue;
            }
            const bool overlay = IsOverlay(c, page_.rules);
            if (overlay && justWrapped_) Problem("an accent or overlay stands at the start of a line, away from its letter");
            // '|' has no entry of its own: the renderer draws it with entry 70.
            const bool held = (c >= 0 && c <= 80) || c == 92;
            if (!held) Problem(std::string("a character the glyph table does not hold: '") + text[i] + "'");
            // An overlay steps back one cell and then forward again, so it lands on the letter
            // before it and x_ ends where it was.
            if (overlay) x_ -= kCell;
            // Blanks do not count, so a page may end in empty lines below its area.
            if (!IsBlank(text[i])) lowest_ = std::max(lowest_, y_);
            x_ += kCell;
            justWrapped_ = false;
            if (x_ > page_.rules.wrapAfter) {
                CheckWrap(text, i);
                NewLine();
                justWrapped_ = true;
            }
        }
        CheckReading();
        // With the lowest row at 180 the glyphs end at 186: a bottom of 186 passes, and one of 184
        // is overrun by 2 pixels.
        if (lowest_ + kGlyphHeight > page_.bottom)
            problems_.push_back({std::string(page_.name), line_, 1,
                                 "the page runs " + std::to_string(lowest_ + kGlyphHeight - page_.bottom) +
                                     " pixels into what follows it (y " + std::to_string(page_.bottom) + ")"});
        return problems_;
    }

private:
    // A wrap after text[i]: between words, or after a hyphen.
    void CheckWrap(std::string_view text, std::size_t i) {
        const char last = text[i];
        std::size_t next = i + 1;
        // Accents that follow belong to the last letter and would be cut off.
        while (next < text.size() && IsOverlay(Code(text[next]), page_.rules)) ++next;
        // When the text ends here or '#' follows, no word is cut in two.
        const bool atEnd = next >= text.size() || text[next] == '#';
        if (IsBlank(last) || last == '-' || atEnd || IsBlank(text[next])) return;
        Problem("the line wraps inside a word (\"" + std::string(text.substr(i > 8 ? i - 8 : 0, 9)) + "|" +
                std::string(text.substr(i + 1, 8)) + "\"); end the line with a hyphen or a blank");
    }

    // As the page reads once decoded: nothing of the notation left, and no
    // accent on anything but a vowel (a combining accent is one the decoder
    // could not put on a vowel).
    void CheckReading() {
        const std::string read = DecodeText(page_.text, TextLayout::Lesson(page_.x, page_.rules));
        if (read.find_first_of(kNotationMarks) != std::string::npos)
            problems_.push_back({std::string(page_.name), 1, 1, "the notation is left over in \"" + read + "\""});
        for (const std::string_view accent : {"\u0300", "\u0301", "\u0302"}) {
            if (const std::size_t at = read.find(accent); at != std::string::npos) {
                // Up to 12 bytes before the accent are quoted, plus the 2 bytes the accent takes
                // in UTF-8.
                problems_.push_back({std::string(page_.name), 1, 1,
                                     "an accent stands on no vowel: \"" + read.substr(at > 12 ? at - 12 : 0, 14) + "\""});
                break;
            }
        }
    }

    void NewLine() {
        // Later lines start at the screen's left edge; page.x applies to the first line alone.
        x_ = 0;
        y_ += kLine;
        ++line_;
    }

    void Problem(std::string message) {
        problems_.push_back({std::string(page_.name), line_, x_ / kCell + 1, std::move(message)});
    }

    const ProsePage& page_;
    int x_, y_;
    int lowest_;
    int line_ = 1;
    bool justWrapped_ = false;
    std::vector<LintProblem> problems_;
};

}  // namespace

std::vector<LintProblem> LintPage(const ProsePage& page) { return Layout(page).Check(); }

std::vector<LintProblem> LintPages(std::span<const ProsePage> pages) {
    std::vector<LintProblem> all;
    for (const ProsePage& page : pages)
        for (LintProblem& p : LintPage(page)) all.push_back(std::move(p));
    return all;
}

std::string Describe(const LintProblem& p) {
    return p.page + ": line " + std::to_string(p.line) + ", cell " + std::to_string(p.column) + ": " + p.message;
}

}  // namespace nubelia
