// sketch: runs a text file of drawing operations on a fresh screen and writes
// the indexed PNG. It is how figures and glyphs are designed and how the
// primitives are checked from outside the programs.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/console.hpp"
#include "engine/console/png.hpp"
#include "engine/console/host.hpp"
#include "engine/draw/display.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/frame/picture.hpp"
#include "engine/text/glyphs.hpp"
#include "engine/text/text.hpp"
#include "tools/fontsheet.hpp"

namespace nubelia {
namespace {

constexpr const char* kUsage =
    "usage: sketch [--colours 4|16] [--data-dir DIR] [--show] OPS_FILE OUT.png\n"
    "  one operation a line, # starts a comment, colours are colour numbers as drawn:\n"
    "  cls | pset X Y C | line X1 Y1 X2 Y2 C | box X1 Y1 X2 Y2 C | fillbox X1 Y1 X2 Y2 C\n"
    "  circle X Y R C [START END [ASPECT]]  (\"-\" for an absent angle)\n"
    "  paint X Y FILL BORDER | draw STRING | get X1 Y1 X2 Y2 NAME | put X Y NAME pset|xor\n"
    "  text X Y C STRING | menutext X Y C MARGIN STRING | fontsheet lesson|menu\n"
    "  computer title|menu\n";

// An empty dataDir means that --data-dir was not given; Main then puts the program's own directory
// in its place.
struct Arguments {
    int colours = 16;
    std::string dataDir;
    bool show = false;
    std::string opsFile;
    std::string outFile;
};

// A fault in one operation line. DrawFile catches it and puts the file name and line number in
// front, so the messages thrown need not say where they arose.
class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words of one operation line, read one by one.
class Words {
public:
    explicit Words(const std::string& line) : in_(line) {}

    // The next word, or BadLine when the line has run out; what is the value's name as the message
    // shows it.
    std::string Word(const char* what) {
        std::string w;
        if (!(in_ >> w)) throw BadLine(std::string("missing ") + what);
        return w;
    }
    std::optional<std::string> MaybeWord() {
        std::string w;
        if (in_ >> w) return w;
        return std::nullopt;
    }
    // The whole word must be a number, so "1.5x" is refused: stod uses 3 of its 4 characters. The
    // empty BadLine thrown for that is itself a std::exception, so the catch below picks it up and
    // replaces it with the full message.
    double Real(const char* what) {
        const std::string w = Word(what);
        try {
            std::size_t used = 0;
            const double v = std::stod(w, &used);
            if (used != w.size()) throw BadLine("");
            return v;
        } catch (const std::exception&) {
            throw BadLine(std::string("bad ") + what + " '" + w + "'");
        }
    }
    // Reads through Real, so a word with a fraction is accepted and Px makes the whole number of
    // it.
    int Int(const char* what) { return Px(Real(what)); }
    // The rest of the line after the one blank that separates it, so that
    // a text keeps any blanks it begins with.
    std::string Rest() {
        std::string rest;
        std::getline(in_, rest);
        // With nothing after the last word, rest is empty, and substr(1) would throw on it.
        return rest.empty() ? rest : rest.substr(1);
    }
    // Called before an operation draws or stores anything, so a line with a value too many leaves
    // the screen as it was.
    void End() {
        if (MaybeWord()) throw BadLine("too many values");
    }

private:
    std::istringstream in_;
};

// The lessons' glyphs, read from alfa.dat the first time a text needs them.
class LessonGlyphs {
public:
    explicit LessonGlyphs(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    // table_ is set only once the file has been read without error, and later calls return the
    // same table. The reference stays good as long as this object lives. A file that cannot be
    // opened or read is reported as a fault of the line that needed it.
    const GlyphTable& Get() {
        if (!table_) {
            const std::string path = (dataDir_.empty() ? "." : dataDir_) + "/" + kGlyphFileName;
            std::ifstream in(path, std::ios::binary);
            if (!in) throw BadLine("cannot open " + path + " (give --data-dir)");
            // The extra parentheses around the first iterator keep this from being parsed as the
            // declaration of a function.
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            GlyphFileResult result = ReadGlyphRecords(bytes);
            if (!result.error.empty()) throw BadLine(path + " " + result.error);
            table_ = result.table;
        }
        return *table_;
    }

private:
    std::string dataDir_;
    std::optional<GlyphTable> table_;
};

// Carries out operation lines one after another on the same Graphics. One object serves a whole
// file, because the images saved by get must still be there for a later put. It keeps references
// to the graphics and the lesson glyphs, so both must outlive it.
class Sketcher {
public:
    Sketcher(Graphics& graphics, LessonGlyphs& glyphs) : gfx_(graphics), lessonGlyphs_(glyphs) {}

    // Picks the operation by its first word. The values are read in the order they are written,
    // since each read moves the stream on, and drawing starts after they have been accepted. A
    // line that is blank, or was nothing but a comment, has no first word and does nothing.
    void Run(const std::string& line) {
        Words w(line);
        const auto op = w.MaybeWord();
        if (!op) return;
        if (*op == "cls") {
            w.End();
            gfx_.Cls();
        } else if (*op == "pset") {
            const int x = w.Int("X"), y = w.Int("Y"), c = w.Int("colour");
            w.End();
            gfx_.PSet(x, y, c);
        } else if (*op == "line" || *op == "box" || *op == "fillbox") {
            const int x1 = w.Int("X1"), y1 = w.Int("Y1"), x2 = w.Int("X2"), y2 = w.Int("Y2");
            const int c = w.Int("colour");
            w.End();
            if (*op == "line") gfx_.Line(x1, y1, x2, y2, c);
            else if (*op == "box") gfx_.Box(x1, y1, x2, y2, c);
            else gfx_.FillBox(x1, y1, x2, y2, c);
        } else if (*op == "circle") {
            Circle(w);
        } else if (*op == "paint") {
            const int x = w.Int("X"), y = w.Int("Y"), fill = w.Int("fill"), border = w.Int("border");
            w.End();
            gfx_.Paint(x, y, fill, border);
        } else if (*op == "draw") {
            const auto out = gfx_.DrawCommands(w.Rest());
            // An unreadable command string does not stop the run: whatever DrawCommands did
            // stands, and a note goes to stderr. stoppedAt counts from 0, so a value of 4 is
            // reported as character 5.
            if (!out.complete)
                std::fprintf(stderr, "sketch: note: the command string stops being readable at character %zu\n",
                             out.stoppedAt + 1);
        } else if (*op == "get") {
            const int x1 = w.Int("X1"), y1 = w.Int("Y1"), x2 = w.Int("X2"), y2 = w.Int("Y2");
            const std::string name = w.Word("NAME");
            w.End();
            // A second get under the same name replaces the first image.
            images_[name] = gfx_.Get(x1, y1, x2, y2);
        } else if (*op == "put") {
            Put(w);
        } else if (*op == "text") {
            // The braces matter: a braced list is evaluated from left to right, so X, Y and the
            // colour leave the stream in that order, which the arguments of an ordinary call would
            // not promise. Rest must come after them, as it takes everything that is left.
            TextState text{static_cast<double>(w.Int("X")), static_cast<double>(w.Int("Y")), w.Int("colour"), 0};
            DrawText(gfx_, lessonGlyphs_.Get(), text, kLessonText, w.Rest());
        } else if (*op == "menutext") {
            TextState text{static_cast<double>(w.Int("X")), static_cast<double>(w.Int("Y")), w.Int("colour"), 0};
            const double margin = w.Real("MARGIN");
            // The margin also selects the page rules: a value exactly equal to the presentation's
            // margin gives Presentation, and other values give Menu.
            const MenuTextRules rules{margin, margin == kPresentationText.margin ? MenuPage::Presentation : MenuPage::Menu};
            MenuText(gfx_, menuGlyphs_, text, rules, w.Rest());
        } else if (*op == "fontsheet") {
            const std::string which = w.Word("lesson|menu");
            w.End();
            if (which == "lesson") DrawLessonFontSheet(gfx_, lessonGlyphs_.Get());
            else if (which == "menu") DrawMenuFontSheet(gfx_, menuGlyphs_);
            else throw BadLine("fontsheet takes lesson or menu, not '" + which + "'");
        } else if (*op == "computer") {
            Computer(w);
        } else {
            throw BadLine("unknown operation '" + *op + "'");
        }
    }

private:
    void Circle(Words& w) {
        const int x = w.Int("X"), y = w.Int("Y");
        const double r = w.Real("R");
        const int c = w.Int("colour");
        // An angle left out and one written "-" both come back empty; the "-" lets a later value
        // be given without the earlier ones. A word only partly a number, and one stod throws on,
        // both end at the throw below.
        const auto angle = [&](const char* what) -> std::optional<double> {
            const auto word = w.MaybeWord();
            if (!word || *word == "-") return std::nullopt;
            try {
                std::size_t used = 0;
                const double v = std::stod(*word, &used);
                if (used == word->size()) return v;
            } catch (const std::exception&) {
            }
            throw BadLine(std::string("bad ") + what + " '" + *word + "'");
        };
        // In "circle 160 100 50 3 - - 1" both angles are absent and the 1 is left to be read as
        // the aspect.
        const auto start = angle("START"), end = angle("END");
        double aspect = kDefaultAspect;
        if (const auto a = w.MaybeWord()) {
            try {
                aspect = std::stod(*a);
            } catch (const std::exception&) {
                throw BadLine("bad ASPECT '" + *a + "'");
            }
        }
        w.End();
        std::optional<ArcSpan> arc;
        // One angle is enough to make an arc: a missing start becomes 0 and a missing end a full
        // turn, 2 pi. With neither, arc stays empty.
        if (start || end) arc = ArcSpan{start.value_or(0), end.value_or(2 * 3.14159265358979323846)};
        gfx_.Circle(x, y, r, c, arc, aspect);
    }

    // The computer picture as that screen draws it, in its colours for the
    // mode sketched in.
    void Computer(Words& w) {
        const std::string which = w.Word("title|menu");
        w.End();
        // Taken from the screen itself, so the picture follows the mode chosen with --colours.
        const int colours = gfx_.Screen().ColourCount();
        if (which == "title") DrawComputer(gfx_, TitleScreenComputer(ModeDisplay(colours, ProgramKind::Lesson)));
        else if (which == "menu") DrawComputer(gfx_, MenuScreenComputer(ModeDisplay(colours, ProgramKind::Menu)));
        else throw BadLine("computer takes title or menu, not '" + which + "'");
    }

    void Put(Words& w) {
        const int x = w.Int("X"), y = w.Int("Y");
        const std::string name = w.Word("NAME");
        const std::string mode = w.Word("pset|xor");
        w.End();
        const auto image = images_.find(name);
        // The image must come from a get on an earlier line of the same file. The name and the
        // mode are both checked before anything is drawn.
        if (image == images_.end()) throw BadLine("no image named '" + name + "'");
        if (mode != "pset" && mode != "xor") throw BadLine("put takes pset or xor, not '" + mode + "'");
        gfx_.Put(x, y, image->second, mode == "xor" ? PutMode::Xor : PutMode::Pset);
    }

    Graphics& gfx_;
    LessonGlyphs& lessonGlyphs_;
    // Built in memory along with the Sketcher, so menutext needs no data directory, unlike text.
    const MenuGlyphTable menuGlyphs_ = BuildMenuGlyphs();
    std::map<std::string, Image> images_;
};

std::optional<Arguments> ReadArguments(int argc, char** argv) {
    Arguments a;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--show") {
            a.show = true;
        } else if (arg == "--colours" && i + 1 < argc) {
            const std::string v = argv[++i];
            // Nothing but "4" and "16" gets past this, so stoi below cannot fail.
            if (v != "4" && v != "16") return std::nullopt;
            a.colours = std::stoi(v);
        } else if (arg == "--data-dir" && i + 1 < argc) {
            a.dataDir = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return std::nullopt;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) return std::nullopt;
    a.opsFile = files[0];
    a.outFile = files[1];
    return a;
}

// Draws every line of the file; returns an error message or "".
std::string DrawFile(const std::string& path, const std::string& dataDir, Graphics& gfx) {
    std::ifstream in(path);
    if (!in) return "cannot open " + path;
    // Declared before the Sketcher that refers to it, and so destroyed after it.
    LessonGlyphs glyphs(dataDir);
    Sketcher sketcher(gfx, glyphs);
    std::string line;
    // Blank and comment lines are counted too, so the number in a message is the line's number in
    // the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // '#' starts a comment, except inside the free text that ends the
        // operations taking a string, where it is a character like any other.
        std::istringstream first(line);
        // A separate stream looks at the operation's name, because whether '#' begins a comment
        // must be known before Run gets the line.
        std::string op;
        first >> op;
        const bool takesText = op == "draw" || op == "text" || op == "menutext";
        if (const std::size_t hash = line.find('#'); hash != std::string::npos && !takesText) line.erase(hash);
        try {
            sketcher.Run(line);
        } catch (const BadLine& e) {
            // The first bad line ends the run, and Main returns before it writes the PNG.
            return path + ":" + std::to_string(number) + ": " + e.what();
        }
    }
    return "";
}

int Main(int argc, char** argv) {
    const auto args = ReadArguments(argc, argv);
    if (!args) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    std::unique_ptr<Console> window;
    Surface standalone;
    // Drawing and saving both go through this pointer: to the window's own screen with --show,
    // otherwise to the standalone surface. The window owns its screen and therefore has to live
    // until the end of Main.
    Surface* surface = &standalone;
    if (args->show) {
        Options options;
        options.colours = args->colours;
        window = MakeWindowConsole("sketch", options);
        window->EnterMode(args->colours);
        surface = &window->Screen();
    } else {
        standalone.SetColourCount(args->colours);
    }
    Graphics gfx(*surface, nullptr);
    gfx.SetForeground(surface->MaxColour());
    const std::string dataDir = args->dataDir.empty() ? host::ExecutableDir() : args->dataDir;
    if (const std::string error = DrawFile(args->opsFile, dataDir, gfx); !error.empty()) {
        std::fprintf(stderr, "sketch: %s\n", error.c_str());
        return 1;
    }
    if (const std::string error = WriteIndexedPng(args->outFile, surface->Pixels(), kScreenWidth, kScreenHeight,
                                                  ModePalette(surface->ColourCount()));
        !error.empty()) {
        std::fprintf(stderr, "sketch: %s\n", error.c_str());
        return 1;
    }
    // The PNG is already written when the wait begins, so ending the program from the window loses
    // nothing and still counts as success.
    if (window) {
        try {
            window->WaitKey();
        } catch (const ProgramEnd&) {
        }
    }
    return 0;
}

}  // namespace
}  // namespace nubelia

// Takes the exceptions that DrawFile does not turn into a message, since that function catches
// BadLine alone.
int main(int argc, char** argv) {
    try {
        return nubelia::Main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sketch: %s\n", e.what());
        return 1;
    }
}
