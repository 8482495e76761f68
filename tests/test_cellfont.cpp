/*
 * Checks the 8x8 cell font code by code: which glyphs carry ink, which must differ and which
 * pixels must stay clear between neighbouring cells. The tests share one table of marked Latin-1
 * letters, which decides whether a code above 127 must be blank, must have its own shape or must
 * equal its base letter. Glyph fetches the bitmaps, and Name and Picture turn a failing code into
 * readable output.
 */
#include "font/cell8x8.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nubelia {
namespace {

// Failures print the glyph itself: a picture shows a stray pixel at a glance
// where eight bytes of hex do not.
std::string Picture(const CellBitmap& cell) {
    // The leading newline puts the first row on a line of its own, below the rest of the failure
    // message.
    std::string text = "\n";
    for (std::uint8_t row : cell) {
        for (int x = 0; x < 8; ++x) {
            // The highest bit is the leftmost pixel, so a row of 0x18 prints as ...##...
            text += (row & (0x80u >> x)) != 0 ? '#' : '.';
        }
        text += '\n';
    }
    return text;
}

bool IsBlank(const CellBitmap& cell) {
    for (std::uint8_t row : cell) {
        if (row != 0) {
            return false;
        }
    }
    return true;
}

// Code 65 reads "code 65 'A'", while code 200 reads just "code 200", since a raw byte outside
// printable ASCII could garble the output.
std::string Name(int code) {
    return "code " + std::to_string(code) +
           (code >= 32 && code < 127 ? " '" + std::string(1, static_cast<char>(code)) + "'" : "");
}

// Takes an int so that loops can run through 255 and stop; an unsigned char counter would wrap to
// 0 and never reach 256.
const CellBitmap& Glyph(int code) {
    return CellGlyph(static_cast<unsigned char>(code));
}

constexpr int kFirstPrintable = 32;
constexpr int kLastPrintable = 126;

// Every Latin-1 letter that carries a mark, with the letter beneath the mark and
// whether it has a glyph of its own or borrows the plain letter.
struct MarkedLetter {
    unsigned char code;
    char base;
    // False means the glyph must be identical to that of base, true that it must differ from it.
    bool ownGlyph;
};

// A code from 160 up that is not listed here must be blank, so a new glyph in that range needs an
// entry before the tests accept it.
constexpr MarkedLetter kMarkedLetters[] = {
    {0xC0, 'A', true},  {0xC1, 'A', true},  {0xC2, 'A', true},  {0xC3, 'A', true},
    {0xC4, 'A', true},  {0xC5, 'A', false}, {0xC7, 'C', true},  {0xC8, 'E', true},
    {0xC9, 'E', true},  {0xCA, 'E', true},  {0xCB, 'E', true},  {0xCC, 'I', true},
    {0xCD, 'I', true},  {0xCE, 'I', true},  {0xCF, 'I', true},  {0xD1, 'N', true},
    {0xD2, 'O', true},  {0xD3, 'O', true},  {0xD4, 'O', true},  {0xD5, 'O', true},
    {0xD6, 'O', true},  {0xD9, 'U', true},  {0xDA, 'U', true},  {0xDB, 'U', true},
    {0xDC, 'U', true},  {0xDD, 'Y', true},  {0xE0, 'a', true},  {0xE1, 'a', true},
    {0xE2, 'a', true},  {0xE3, 'a', true},  {0xE4, 'a', true},  {0xE5, 'a', false},
    {0xE7, 'c', true},  {0xE8, 'e', true},  {0xE9, 'e', true},  {0xEA, 'e', true},
    {0xEB, 'e', true},  {0xEC, 'i', true},  {0xED, 'i', true},  {0xEE, 'i', true},
    {0xEF, 'i', true},  {0xF1, 'n', true},  {0xF2, 'o', true},  {0xF3, 'o', true},
    {0xF4, 'o', true},  {0xF5, 'o', true},  {0xF6, 'o', true},  {0xF9, 'u', true},
    {0xFA, 'u', true},  {0xFB, 'u', true},  {0xFC, 'u', true},  {0xFD, 'y', true},
    {0xFF, 'y', true},
};

// Null means the code is not in the table, which the blankness test reads as "must have no ink".
const MarkedLetter* FindMarked(int code) {
    for (const MarkedLetter& letter : kMarkedLetters) {
        if (letter.code == code) {
            return &letter;
        }
    }
    return nullptr;
}

// Only these may reach into row 7; everything else sits on row 6.
bool IsDescender(int code) {
    constexpr std::string_view kAscii = "gjpqy,;";
    constexpr unsigned char kLatin[] = {0xC7, 0xE7, 0xFD, 0xFF};  // Ç ç ý ÿ
    if (code < 128) {
        // The cast to char is harmless here because the code is known to be below 128.
        return kAscii.find(static_cast<char>(code)) != std::string_view::npos;
    }
    for (unsigned char latin : kLatin) {
        if (latin == code) {
            return true;
        }
    }
    return false;
}

TEST(CellFont, SpaceIsBlank) {
    EXPECT_TRUE(IsBlank(Glyph(' '))) << Picture(Glyph(' '));
}

TEST(CellFont, EveryPrintableAsciiGlyphBesidesSpaceHasInk) {
    // Starts one past the first printable code, because that one is the space, which must be
    // blank.
    for (int code = kFirstPrintable + 1; code <= kLastPrintable; ++code) {
        EXPECT_FALSE(IsBlank(Glyph(code))) << Name(code);
    }
}

TEST(CellFont, NoTwoPrintableAsciiGlyphsAreAlike) {
    for (int a = kFirstPrintable; a <= kLastPrintable; ++a) {
        // Starting b after a compares each pair once and never a glyph with itself. The 95 codes
        // make 4465 pairs.
        for (int b = a + 1; b <= kLastPrintable; ++b) {
            EXPECT_NE(Glyph(a), Glyph(b)) << Name(a) << " and " << Name(b) << Picture(Glyph(a));
        }
    }
}

// Adjacent cells must not touch, or words run together on screen.
TEST(CellFont, ColumnSevenAndRowSevenStayClearExceptForDescenders) {
    for (int code = 0; code < 256; ++code) {
        const CellBitmap& cell = Glyph(code);
        for (std::size_t y = 0; y < cell.size(); ++y) {
            // The lowest bit is column 7, the rightmost pixel of the row. Descenders get no
            // exception here.
            EXPECT_EQ(cell[y] & 0x01u, 0u) << Name(code) << " inks column 7" << Picture(cell);
        }
        // A descender may use row 7 but is not required to.
        if (!IsDescender(code)) {
            EXPECT_EQ(cell[7], 0u) << Name(code) << " inks row 7" << Picture(cell);
        }
    }
}

TEST(CellFont, ControlCodesAndNonLetterLatin1CodesAreBlank) {
    struct Range {
        int first;
        int last;
    };
    // Together with printable ASCII, 32 to 126, these ranges cover all 256 codes. The last one
    // also takes in the marked letters, which the lookup below skips.
    constexpr Range kRanges[] = {{0, 31}, {127, 159}, {160, 255}};
    for (const Range& range : kRanges) {
        for (int code = range.first; code <= range.last; ++code) {
            if (FindMarked(code) == nullptr) {
                EXPECT_TRUE(IsBlank(Glyph(code))) << Name(code) << Picture(Glyph(code));
            }
        }
    }
}

TEST(CellFont, MarkedLettersShowTheirMarkOrFallBackToTheirBaseLetter) {
    for (const MarkedLetter& letter : kMarkedLetters) {
        const CellBitmap& cell = Glyph(letter.code);
        const CellBitmap& base = Glyph(letter.base);
        EXPECT_FALSE(IsBlank(cell)) << Name(letter.code);
        // 0xC0 must not look like a plain A, while 0xC5 must be the very same bitmap as A.
        if (letter.ownGlyph) {
            EXPECT_NE(cell, base) << Name(letter.code) << " looks like plain " << letter.base;
        } else {
            EXPECT_EQ(cell, base) << Name(letter.code) << " should borrow " << letter.base
                                  << Picture(cell);
        }
    }
}

// Á must not pass for À, nor Ó for ó, nor any of them for an ASCII glyph.
TEST(CellFont, MarkedLettersWithTheirOwnGlyphAreDistinctFromEveryOtherGlyph) {
    // Holds the codes whose shapes must be unique: printable ASCII and the marked letters with a
    // glyph of their own.
    std::vector<int> drawn;
    for (int code = kFirstPrintable; code <= kLastPrintable; ++code) {
        drawn.push_back(code);
    }
    for (const MarkedLetter& letter : kMarkedLetters) {
        // Letters that borrow are left out, since they equal their base letter by design and would
        // fail the comparison.
        if (letter.ownGlyph) {
            drawn.push_back(letter.code);
        }
    }
    for (const MarkedLetter& letter : kMarkedLetters) {
        if (!letter.ownGlyph) {
            continue;
        }
        for (int other : drawn) {
            // The list contains the letter itself, which would of course compare equal.
            if (other != letter.code) {
                EXPECT_NE(Glyph(letter.code), Glyph(other))
                    << Name(letter.code) << " and " << Name(other) << Picture(Glyph(other));
            }
        }
    }
}

}  // namespace
}  // namespace nubelia
