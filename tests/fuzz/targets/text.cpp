// Any bytes can be read as a file of texts, and laid out as plain or rich text.
#include <array>
#include <cmath>

#include "engine/render/text_layout.h"
#include "engine/scene/scene_object.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"
#include "game/framework/localization/localization.h"

using Quendal::GameFramework::Localization;
using Quendal::GameFramework::Localized;

namespace {

/// One run serves all inputs, since none leaves anything behind in it.
struct Stage : HeadlessHost {
    Stage() {
        BeginRun();
        SceneObject::Create("Localization").Add<Localization>();
    }
};

void Shape(std::string_view text, bool wrap, bool rich) {
    static constexpr std::array<const char*, 1> SPRITES{"coin"};
    const TextLayout layout =
        TextLayout::Shape(text, {.wrap = wrap, .rich = rich, .inlineSprites = SPRITES}, {400, 150});
    for (const TextLayout::Piece& piece : layout.pieces)
        Require(std::isfinite(piece.box.Size().x + piece.box.Size().y), "every glyph has a place");
}

}  // namespace

std::vector<std::string> Seeds() {
    return {Shipped("Localizations/en.txt").substr(0, 500), "KEY|Win {0}\\nmore\r\nOTHER|\n",
            "<sprite index=0> 50 <color=#F2545B>größer \U0001F600</color>\nand a line that must be wrapped"};
}

void Fuzz(std::string_view input) {
    static Stage stage;
    stage.log.lines.clear();
    Localization::Instance()->RefreshData(input);
    Shape(Localized("KEY", "7"), true, true);
    for (const bool wrap : {false, true}) {
        for (const bool rich : {false, true}) Shape(input, wrap, rich);
    }
}
