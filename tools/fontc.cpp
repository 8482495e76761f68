// fontc: compiles the readable glyph source into the glyph file the lessons
// load: 81 records of 37 bytes, the command string left-aligned in the
// first 35 and its length in the last two, low byte first.
//
//   fontc SOURCE OUT
//
// A source line is: index, the character (or "space", "backquote"), the
// command string in double quotes, and a few words on what it shows.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/pixels/commands.hpp"
#include "engine/text/glyphs.hpp"
#include "engine/pixels/surface.hpp"

namespace {

using nubelia::kGlyphRecordSize;
using nubelia::kGlyphTextSize;
using nubelia::kLessonGlyphs;

struct Glyph {
    int index = -1;
    std::string commands;
};

std::string CharacterName(int index) {
    const int code = index + 32;
    if (code == ' ') return "space";
    if (code == '`') return "backquote";
    return std::string(1, static_cast<char>(code));
}

// Reads one source line into a glyph; returns an error or "".
std::string ReadLine(const std::string& line, Glyph& glyph) {
    std::istringstream in(line);
    std::string character;
    if (!(in >> glyph.index >> character)) return "expected an index and a character";
    if (glyph.index < 0 || glyph.index >= kLessonGlyphs) return "index out of range";
    if (character != CharacterName(glyph.index))
        return "entry " + std::to_string(glyph.index) + " is the character " + CharacterName(glyph.index) +
               ", not " + character;
    in >> std::ws;
    if (in.get() != '"') return "expected the command string in double quotes";
    if (!std::getline(in, glyph.commands, '"') || in.eof()) return "the command string has no closing quote";
    if (glyph.commands.size() > static_cast<std::size_t>(kGlyphTextSize))
        return "the command string is longer than " + std::to_string(kGlyphTextSize) + " characters";
    // Glyphs draw wherever the renderer puts the pen, so they may not set
    // colour, scale or an absolute point, and must read to their end.
    nubelia::Surface scratch;
    nubelia::CommandPen pen;
    const auto out = pen.Draw(scratch, glyph.commands);
    if (!out.complete) return "the command string cannot be read from character " + std::to_string(out.stoppedAt + 1);
    for (std::size_t i = 0; i < glyph.commands.size(); ++i) {
        const char c = glyph.commands[i];
        if (c == 'C' || c == 'c' || c == 'S' || c == 's') return "glyphs may not set colour or scale";
        if ((c == 'M' || c == 'm')) {
            const std::size_t next = glyph.commands.find_first_not_of(" ;", i + 1);
            if (next == std::string::npos || (glyph.commands[next] != '+' && glyph.commands[next] != '-'))
                return "glyphs may move only relatively";
        }
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: fontc SOURCE OUT\n", stderr);
        return 1;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::fprintf(stderr, "fontc: cannot open %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> table;
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        Glyph glyph;
        std::string error = ReadLine(line, glyph);
        if (error.empty() && glyph.index != static_cast<int>(table.size()))
            error = "expected entry " + std::to_string(table.size()) + " next";
        if (!error.empty()) {
            std::fprintf(stderr, "fontc: %s:%d: %s\n", argv[1], number, error.c_str());
            return 1;
        }
        table.push_back(glyph.commands);
    }
    if (table.size() != static_cast<std::size_t>(kLessonGlyphs)) {
        std::fprintf(stderr, "fontc: %s: %zu entries, %d are needed\n", argv[1], table.size(), kLessonGlyphs);
        return 1;
    }
    std::vector<char> bytes;
    for (const std::string& commands : table) {
        std::string text = commands;
        text.resize(kGlyphTextSize, ' ');
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(static_cast<char>(commands.size() & 0xFF));
        bytes.push_back(static_cast<char>(commands.size() >> 8));
    }
    std::ofstream out(argv[2], std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "fontc: cannot write %s\n", argv[2]);
        return 1;
    }
    static_assert(kGlyphRecordSize == kGlyphTextSize + 2);
    return 0;
}
