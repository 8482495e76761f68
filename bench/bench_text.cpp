// The text renderer on a full page of prose; reported with the primitives,
// against the same baselines.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/decode.hpp"
#include "engine/text/glyphs.hpp"
#include "engine/draw/graphics.hpp"
#include "engine/text/text.hpp"

namespace nubelia {
namespace {

GlyphTable LoadFont() {
    std::ifstream in(GLYPH_FILE, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    GlyphFileResult result = ReadGlyphRecords(bytes);
    if (!result.error.empty()) throw std::runtime_error(result.error);
    return result.table;
}

// Five lines of 53 cells, accents and all.
const char* const kPage =
    "AS GOTI'CULAS DE NUVEM CRESCEM POR CONDENSA[]O DO    "
    "VAPOR D'A'GUA SOBRE NU'CLEOS DE CONDENSA[]O. QUANDO A"
    " TEMPERATURA CAI ABAIXO DE 0@C, AS GOTAS PODEM PERMA-"
    "NECER LI'QUIDAS: S]O AS GOTAS SUPER-RESFRIADAS, QUE SE "
    "CONGELAM AO TOCAR UM NU'CLEO DE GELO.                ";

void BM_DrawTextFivelinePage(benchmark::State& state) {
    const GlyphTable glyphs = LoadFont();
    Surface s;
    Graphics gfx(s, nullptr);
    for (auto _ : state) {
        TextState text{0, 138, 15, 0};
        DrawText(gfx, glyphs, text, kLessonText, kPage);
        benchmark::DoNotOptimize(s.Pixels());
    }
    state.counters["characters"] = static_cast<double>(std::char_traits<char>::length(kPage));
}
BENCHMARK(BM_DrawTextFivelinePage);

// The same page read as text, as the browser's page does with every text
// drawn (and --transcript elsewhere): against drawing it, what reading costs.
void BM_DecodeFivelinePage(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DecodeText(kPage));
    state.counters["characters"] = static_cast<double>(std::char_traits<char>::length(kPage));
}
BENCHMARK(BM_DecodeFivelinePage);

}  // namespace
}  // namespace nubelia
