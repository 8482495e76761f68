/*
 * Runs PlainText over pairs of notation and expected text: accents, cedilla, symbols, dropped
 * characters, line breaks, stray marks and the empty string.
 */
#include <gtest/gtest.h>

#include "engine/text/plaintext.hpp"

namespace nubelia {
namespace {

TEST(PlainText, WritesTheNotationAsAReaderWould) {
    const std::pair<const char*, const char*> cases[] = {
        {"POSI[]O DO SOL", "POSIÇÃO DO SOL"},
        {"ESTA[\\ES DO ANO", "ESTAÇÕES DO ANO"},
        {"FI'SICA DE NUVENS", "FÍSICA DE NUVENS"},
        {"CIE^NCIAS", "CIÊNCIAS"},
        {"A` TARDE, O^NIBUS E U'MIDO", "À TARDE, ÔNIBUS E ÚMIDO"},
        {"A 0@C", "A 0°C"},
        {"E$S&", "ES"},
        {"UMA#DUAS#", "UMA\nDUAS\n"},
        {"' R' ^", "' R' ^"},  // a mark after anything but a vowel stays
        {"E'", "É"},
        {"", ""},
    };
    // A failing pair does not stop the loop, and its notation names it in the report.
    for (const auto& [notation, plain] : cases) EXPECT_EQ(PlainText(notation), plain) << notation;
}

}  // namespace
}  // namespace nubelia
