#include "engine/text/logo.hpp"

namespace nubelia {

// The logo word METEOROLOGIA in hollow block capitals 20 units high with
// strokes 5 units wide, one letter every 20 units. The pen starts at the
// bottom-left corner of the first letter; every move is relative, so the
// same strings draw the title screen's logo at scale 4 and the menu's at 3.
// A point 6 units right of and 4 below the top-left corner of each letter
// lies inside its stroke, where the title screen paints it.
const std::array<std::string_view, 4>& LogoStrings() {
    static constexpr std::array<std::string_view, 4> kLogo{
        "U20R5F3E3R5D20L5U11G3H3D11L5BR20U20R15D5L10D3R7D4L7D3R10D5L15BR25U15L5U5R15D5L5D15L5",
        "BR15U20R15D5L10D3R7D4L7D3R10D5L15BR20U20R15D20L15BE5U10R5D10L5BM+15,+5U20R15D12L4F4D4L5H5D5L5BM+5,-12U3R5D3L5",
        "BM+15,+12U20R15D20L15BE5U10R5D10L5BM+17,+5U20R5D15R8D5L13BR18U20R15D20L15BE5U10R5D10L5",
        "BM+15,+5U20R15D5L10D10R5U3L2U3R7D11L15BR25U20R5D20L5BR15U20R15D20L5U7L5D7L5BM+5,-11U4R5D4L5",
    };
    return kLogo;
}

}  // namespace nubelia
