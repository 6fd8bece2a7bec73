/*
 * Builds the level map as a clipped window with a scaled origin inside it, on which lie a road and
 * a board of nodes. The road's slider and the nodes share the spacing BUTTON_OFFSET, so the lit
 * part ends at a node when the slider is at one of its stops. LevelGroup and LevelGroupView sit on
 * the window and refer to each other, and the nodes, slider and effect are handed to the view.
 */
#include "game/scenes/home/level_map.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/kit/spot.h"
#include "game/scenes/kit/theme.h"
#include "game/screens/home/home_menu.h"
#include "game/screens/map/level_button_view.h"
#include "game/screens/map/level_group.h"
#include "game/screens/map/level_group_view.h"

namespace {

using View = LevelGroupView;

/// The slider's length: its stops must lie on the nodes.
constexpr float ROAD_LENGTH = View::BUTTON_OFFSET / (View::SLIDER_STATES[1] - View::SLIDER_STATES[0]);

// Builds a node with one layer for each state, laid over one another. The index in `looks` is the
// index in levelState and fontsMaterial, so the rows must keep the order of the states.
LevelButtonView& AddNode(Kit::Parent board, int index) {
    const struct {
        const char* sprite;
        Color color;
        bool reached;
    } looks[] = {{"node_current", Theme::GOLD, true},
                 {"node_normal", Theme::PLATE, false},
                 {"node_hard", Theme::PURPLE, false},
                 {"node_hard_current", Theme::RED, true}};

    SceneObject& object =
        Kit::Node(board,
                  At::Center(0, View::BUTTON_OFFSET * static_cast<float>(index) - View::START_POSITION, 0, 0))
            .Object();
    object.Add<CanvasGroup>();
    auto& node = object.Add<LevelButtonView>();
    for (size_t state = 0; state < node.levelState.size(); ++state) {
        node.levelState[state] = Kit::Node(object, At::Fill()).Object().Add<CanvasGroup>();
        if (looks[state].reached)
            Kit::Glow(*node.levelState[state], At::Square(370), Theme::GOLD.WithAlpha(0.5f));
        Kit::Picture(*node.levelState[state], At::Square(looks[state].reached ? 380 : 300),
                     looks[state].sprite);
        // Only the ink of the style is used, so its size of 0 has no effect.
        node.fontsMaterial[state] = Kit::Outlined(0, looks[state].color).ink;
    }
    node.textNumber = Kit::Text(object, At::Center(0, 12, 190, 140), Kit::Outlined(116));
    node.anim = object.Add<Animator>();
    // The factor t * (1 - t) is 0 at both ends, so the node returns to its own size; at t = 0.5
    // the scale is 1.15. The shake below also ends upright, as its angle is multiplied by 1 - t.
    node.anim->AddClip("scale",
                       {0.3f, [&object](float t) { object.SetLocalScale(Vec3(1 + 0.6f * t * (1 - t))); }});
    node.anim->AddClip("shake",
                       {0.7f, [&object](float t) {
                            object.SetLocalScale(Vec3(1 + t * (1 - t)));
                            object.SetLocalRotation(AngleAxis(14 * (1 - t) * std::sin(20 * t), VEC3_FORWARD));
                        }});
    return node;
}

// The lit end lies at (value - SLIDER_STATES[0]) * ROAD_LENGTH. The first stop thus gives 0, the
// place of the first node, and the second gives exactly BUTTON_OFFSET. The lower end stays fixed.
Slider& AddRoad(Kit::Parent origin) {
    const float start = -View::SLIDER_STATES[0] * ROAD_LENGTH;
    Kit::Rounded(origin, At::Center(0, 1000, 50, 3000), Theme::PILL.WithAlpha(0.5f), 25);
    RectTransform& lit = Kit::Rounded(origin, At::Square(0), Theme::GOLD, 15).Area();
    auto& slider = lit.Object().Add<Slider>();
    slider.Listen(slider.onValueChanged, [&lit, start](float value) {
        lit.SetOffsets({-15, 2 * start}, {15, start + value * ROAD_LENGTH});
    });
    // Set after the listener is attached, so that the first value can already reach it.
    slider.SetValue(View::SLIDER_STATES[0]);
    return slider;
}

}  // namespace

LevelGroup& BuildLevelMap(HomeMenu& page) {
    RectTransform& window = Kit::Node(page, At::Fill(0, 0, 0, 190), "LevelMap");
    window.clipsChildren = true;
    RectTransform& origin = Kit::Node(window, At::Bottom(0, 330, 0, 0));
    // The four nodes take whatever height the screen has for them.
    const auto fit = [&window, &origin] {
        // Shrinks the map in a low window but never enlarges it: a height of 1780 or more gives
        // scale 1 and y = 340, while 890 gives 0.5 and y = 230.
        const float scale = std::min(window.Size().y / 1780, 1.0f);
        origin.Object().SetLocalScale(Vec3(scale));
        origin.SetAnchoredPosition({0, 120 + 220 * scale});
    };
    origin.Listen(window.onResized, fit);
    // Sizes the map for the window as it is now; the listener covers later changes.
    fit();

    auto& logic = window.Object().Add<LevelGroup>();
    auto& view = window.Object().Add<View>();
    logic.view = view;
    logic.home = page;
    view.logic = logic;
    view.progressbarDuration = 0.5f;
    view.scrollDuration = 0.6f;
    view.slider = AddRoad(origin);
    view.levelBoard = Kit::Node(origin, At::Center(0, View::START_POSITION, 0, 0), "Board");
    for (int i = 0; i < View::NUMBER_OF_BUTTON; ++i) view.levelButtons[i] = AddNode(*view.levelBoard, i);
    view.vfxReachState = Kit::Burst(origin, At::Fill(),
                                    {.sprite = "fx_spark",
                                     .colors = {Theme::GOLD, Theme::WHITE},
                                     .count = 22,
                                     .seconds = 0.9f,
                                     .size = 110,
                                     .reach = 440});
    return logic;
}
