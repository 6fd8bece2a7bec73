/*
 * Gives two popups and the leaderboard page names under which they can be built on demand.
 * Registration only hands over builder functions; the popup builders here each take an empty root,
 * lay out a Kit frame on it and connect its buttons. The save-progress popup routes presses to a
 * SaveProgressPopup component on the root. The confirm popup has no component of its own: it
 * publishes its labels and buttons through the frame's popup.
 */
#include "game/scenes/online/online_screens.h"

#include "engine/scene/asset_catalog.h"
#include "game/online/account/save_progress_popup.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/online/leaderboard_page.h"

namespace {

using Handler = void (SaveProgressPopup::*)();

/// The popup fills in the label, which is returned.
Label& AddProvider(SaveProgressPopup& popup, Kit::Parent panel, const char* name, float y, Color color,
                   Handler logIn) {
    // The callers pass y 390 and 205, so the buttons stand 185 apart. At 146 high that leaves a
    // gap of 39; a taller button needs a wider step.
    Button& button = Kit::BlankButton(panel, name, At::Bottom(0, y, 700, 146), color);
    Kit::Picture(*button.face, At::Left(74, 0, 76, 76), "icon_user");
    popup.Listen(button.onClick, logIn);
    return Kit::Text(*button.face, At::Fill(128, 8, 32, 8), Kit::Outlined(52, color));
}

// The component is added before the provider buttons, because AddProvider connects each button to
// a method of it. The returned labels are kept in the component so that it can reach their text
// later.
void BuildSaveProgressPopup(SceneObject& root) {
    const Kit::Frame frame = Kit::PopupFrame(root, "UI_SAVE_PROGRESS", 1120);
    auto& popup = root.Add<SaveProgressPopup>();
    popup.popup = frame.popup;
    popup.Listen(Kit::CloseButton(frame).onClick, &SaveProgressPopup::ClosePopup);

    // A corner radius of 115 on a square of 230 makes a full circle behind the cloud. Change both
    // numbers together.
    Kit::Picture(Kit::Rounded(frame.panel, At::Top(0, 250, 230, 230), Theme::SKY_BOTTOM, 115),
                 At::Square(160), "icon_cloud");
    Kit::Words(frame.panel, At::Top(0, 500, 700, 210), Kit::Inked(46).Wrapped(), "UI_SAVE_PROGRESS_TEXT");
    popup.facebookLabel = AddProvider(popup, frame.panel, "Facebook", 390, Theme::BLUE,
                                      &SaveProgressPopup::OnFacebookButtonPressed);
    popup.googleLabel = AddProvider(popup, frame.panel, "Google", 205, Theme::SOFT_BROWN,
                                    &SaveProgressPopup::OnGoogleButtonPressed);
    Kit::Words(frame.panel, At::Bottom(0, 78, 740, 50), Kit::Inked(Theme::SMALL_TEXT, Theme::SOFT_BROWN),
               "UI_NO_GOOGLE");
}

/// A question with its title and text as labels, and Confirm and Cancel as buttons. Either closes it.
void BuildConfirmPopup(SceneObject& root) {
    const Kit::Frame frame = Kit::PopupFrame(root, "", 720, Theme::ORANGE);
    // The lists carry no names, so position is the contract: label 0 is the title and label 1 the
    // text, and below, button 0 is Confirm and button 1 is Cancel.
    frame.popup.labels = {frame.title, Kit::Text(frame.panel, At::Fill(70, 150, 70, 270),
                                                 Kit::Inked(Theme::BODY_TEXT).Wrapped())};
    // Centres at -180 and 180 are 360 apart, which leaves 40 between two buttons 320 wide.
    Button& cancel =
        Kit::TextButton(frame.panel, "Cancel", At::Bottom(-180, 140, 320, 146), Theme::VIOLET, "UI_CANCEL");
    Button& confirm =
        Kit::TextButton(frame.panel, "Confirm", At::Bottom(180, 140, 320, 146), Theme::RED, "UI_LOGOUT");
    frame.popup.buttons = {confirm, cancel};
    // The capture binds to the popup itself and not to the local frame, which is gone by the time
    // a button is pressed.
    for (Button* button : {&confirm, &cancel})
        frame.popup.Listen(button->onClick, [&popup = frame.popup] { popup.Hide(); });
    // Going back counts as Cancel, so it can't confirm by accident.
    Kit::PressOnBack(root, cancel);
}

}  // namespace

void RegisterOnlineScreens() {
    UIPopup::Register(SaveProgressPopup::NAME, BuildSaveProgressPopup);
    UIPopup::Register(SaveProgressPopup::CONFIRM_NAME, BuildConfirmPopup);
    AssetCatalog::Current().AddTemplate("LeaderboardPage", BuildLeaderboardPage);
}
