/*
 * Shows the current sheet of the test overlay on a layer of its own. Whenever TestOverlay reports
 * a change, the layer is emptied and, if a sheet is to be shown, filled anew from its TestSheet.
 * The sheet keeps no result: its buttons pass their choice and the typed text back to TestOverlay,
 * whose ticks also drive the countdown and the easing in.
 */
#include "game/scenes/test_overlay_layer.h"

#include <cmath>

#include "engine/scene/world.h"
#include "game/framework/localization/localization.h"
#include "game/scenes/kit/kit.h"
#include "services/local/test_overlay.h"

namespace {

using Choice = TestOverlay::Choice;
using Quendal::GameFramework::Localized;

/// From one row of the sheet to the next.
constexpr float ROW = 176;
/// Where the rows begin, below the picture, the title and the text.
constexpr float HEAD = 690;

void AddPicture(RectTransform& panel, TestSheet::Kind kind) {
    // Indexed by the value of TestSheet::Kind, so the order must follow the enum, and a new kind
    // needs a picture here, or the index runs past the end.
    constexpr const char* SPRITES[] = {"ad", "coin", "avatar_0", "star"};
    Kit::Picture(panel, At::Top(0, 220, 220, 220), SPRITES[static_cast<size_t>(kind)]);
}

/// A bar that fills, and a button that waits for it.
void AddCountdown(RectTransform& panel, const TestSheet& sheet, Button& confirm) {
    Box& bar = Kit::Bar(panel, At::Top(0, HEAD + 70, 700, 84));
    Label& left = Kit::Text(panel, At::Top(0, HEAD + 70, 600, 70), Kit::Outlined(Theme::BODY_TEXT));
    // `total` is copied, so later ticks do not touch the sheet. It is above zero, because
    // BuildSheet adds a countdown only then. With 5 seconds in total and 3.2 left, the bar stands
    // at 0.36 and the label reads 4.
    const auto refresh = [&bar, &left, &confirm, total = sheet.countdown] {
        const double seconds = TestOverlay::Current().SecondsLeft();
        bar.SetFillAmount(static_cast<float>(1 - seconds / total));
        left.SetText(seconds > 0 ? std::to_string(static_cast<int>(std::ceil(seconds)))
                                 : Localized("TEST_FINISHED"));
        // The button needs the time left to end at exactly 0; unlike the label, it does not accept
        // a value below that.
        confirm.SetInteractable(seconds == 0);
    };
    bar.Listen(TestOverlay::Current().onTick, refresh);
    // Sets the first state at once, so that the bar, label and button are right before the first
    // tick.
    refresh();
}

/// Tweens stand still while the game is paused, so the sheet follows the overlay's own time.
void EaseIn(CanvasGroup& group, SceneObject& panel) {
    const auto follow = [&group, &panel] {
        // `rest` falls from 1 to 0, and its square makes the movement slow down towards the end:
        // halfway the opacity is 0.75 and the scale 0.97. The listener stays after that, and the
        // clamp holds the final state.
        const float rest =
            1 -
            Clamp01(static_cast<float>(TestOverlay::Current().SecondsShown() / TestOverlay::EASE_IN_SECONDS));
        group.SetAlpha(1 - rest * rest);
        panel.SetLocalScale(Vec3(1 - 0.12f * rest * rest));
    };
    group.Listen(TestOverlay::Current().onTick, follow);
    follow();
}

void BuildSheet(SceneObject& root, const TestSheet& sheet) {
    Kit::Place(root);
    auto& group = root.Add<CanvasGroup>();
    const Color behind = sheet.kind == TestSheet::Kind::Ad ? Theme::NAVY : Theme::SHADE;
    // Reaches 8 beyond each edge and takes the touches, so that they do not get through to what
    // lies below the sheet.
    Kit::Rounded(root, At::Fill(-8), behind, 0).Area().raycastTarget = true;

    const bool hasCountdown = sheet.countdown > 0;
    // Each condition counts as 0 or 1, and the leading 1 is the row of Cancel and Confirm. A sheet
    // with a countdown and a text field has 3 rows and a height of 690 + 528 + 40 = 1258.
    const int rows = 1 + hasCountdown + sheet.hasTextField + !sheet.extra.empty();
    RectTransform& panel = Kit::Panel(
        Kit::SafeArea(root), At::Center(0, 0, Theme::PANEL_WIDTH, HEAD + ROW * static_cast<float>(rows) + 40),
        Theme::TEST_SHEET);
    Kit::Ribbon(panel, At::Top(0, 0, 520, 124), "TEST_MARK", Theme::ORANGE);
    AddPicture(panel, sheet.kind);
    Kit::Text(panel, At::Top(0, 400, 760, 100), Kit::Inked(Theme::TITLE_TEXT, Theme::NAVY),
              Localized(sheet.title));
    Kit::Text(panel, At::Top(0, 560, 740, 200), Kit::Inked(Theme::BODY_TEXT, Theme::VIOLET).Wrapped(),
              Localized(sheet.text, sheet.argument));

    Handle<TextField> field;
    // The field moves down one row if a countdown stands above it. Without a text field the handle
    // stays empty, which the code below checks.
    if (sheet.hasTextField)
        field = Kit::Field(panel, "Name", At::Top(0, HEAD + 70 + ROW * hasCountdown, 740, 132));
    const auto addButton = [&](const char* name, const Spot& spot, Color color, const std::string& key,
                               Choice choice) -> Button& {
        Button& button = Kit::TextButton(panel, name, spot, color, key);
        // The handler outlives this function, so it copies the handle and the choice. The text is
        // read at the click, not now.
        button.Listen(button.onClick,
                      [field, choice] { TestOverlay::Current().Choose(choice, field ? field->Text() : ""); });
        return button;
    };
    if (!sheet.extra.empty())
        addButton("Extra", At::Bottom(0, 140 + ROW, 740, 132), Theme::BLUE, sheet.extra, Choice::Extra);
    Kit::PressOnBack(root, addButton("Cancel", At::Bottom(-192, 140, 356, 132), Theme::VIOLET, sheet.cancel,
                                     Choice::Cancel));
    Button& confirm =
        addButton("Confirm", At::Bottom(192, 140, 356, 132), Theme::GREEN, sheet.confirm, Choice::Confirm);
    // Submitting the field goes through the confirm button, so its text is passed on in the same
    // way as by a press.
    if (field) confirm.Listen(field->onSubmit, &Button::OnClick);
    if (hasCountdown) AddCountdown(panel, sheet, confirm);
    EaseIn(group, panel.Object());
}

}  // namespace

void AddTestOverlayLayer(SceneObject& canvas) {
    RectTransform& layer = Kit::Node(canvas, At::Fill(), "TestOverlay");
    // The children must be destroyed at once, since the loop ends only when none is left. The
    // builder captures just the pointer to the sheet, so it has to run while that sheet still
    // exists.
    layer.Listen(TestOverlay::Current().onChanged, [&object = layer.Object()] {
        while (!object.Children().empty()) object.Children().back()->DestroyImmediate();
        if (const TestSheet* sheet = TestOverlay::Current().Shown()) {
            Instantiate({"TestSheet", [sheet](SceneObject& root) { BuildSheet(root, *sheet); }}, &object);
        }
    });
}
