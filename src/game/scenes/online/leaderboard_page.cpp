/*
 * Builds the leaderboard page and hands its pieces to LeaderBoardMenu, which is told of taps and
 * scrolling. BuildRow serves both the recycled rows of the list and the row pinned for the player,
 * so the two look alike. The board's panel must be stored in the page before AddTabs and AddList
 * run, since both hang their pieces on it. The notices lie beside that panel, over the same area.
 */
#include "game/scenes/online/leaderboard_page.h"

#include "engine/render/asset_pack.h"
#include "engine/ui/widgets/recycling_list.h"
#include "game/online/leaderboard/page/avatar_item.h"
#include "game/online/leaderboard/page/init_on_start.h"
#include "game/online/leaderboard/page/leader_board_cell.h"
#include "game/online/leaderboard/page/leader_board_menu.h"
#include "game/scenes/kit/kit.h"
#include "game/screens/assets/game_asset_ref.h"

namespace {

// With ROW_PITCH this fixes the layout of a row; the tabs and the line under them are fitted to
// the same width.
constexpr float ROW_WIDTH = 920;
// The height of a row and also the step of the list. ROW_MARGIN on both sides leaves a background
// 136 high and 12 units between neighbours.
constexpr float ROW_PITCH = 148;
/// Above and below a row's background.
constexpr float ROW_MARGIN = 6;
constexpr float ROW_RADIUS = 38;
/// From the top of the board's panel to its list.
constexpr float TABS_HEIGHT = 270;

/// What the pinned row casts on the rows that pass under it; `direction` is 1 for upwards.
SceneObject& AddShadow(SceneObject& row, float direction) {
    // As large as the row's background but 20 narrower, and moved by 10 so that it shows along one
    // long side only. It starts switched off.
    Box& shadow = Kit::Rounded(row, At::Center(0, 10 * direction, ROW_WIDTH - 20, ROW_PITCH - 12),
                               Theme::SHADOW, ROW_RADIUS);
    shadow.blur = 14;
    shadow.Object().SetActive(false);
    return shadow.Object();
}

void BuildRow(SceneObject& root) {
    Kit::Place(root, At::Center(0, 0, ROW_WIDTH, ROW_PITCH));
    auto& cell = root.Add<LeaderBoardCell>();
    // The shadows are added before the backgrounds, so only what sticks out past the row is seen.
    // `topCell` falls downwards and `botCell` upwards.
    cell.topCell = AddShadow(root, -1);
    cell.botCell = AddShadow(root, 1);
    // The order counts: sand is entry 0 and green entry 1, and the score backgrounds below follow
    // the same order. Both fill the same place, so one of each is meant to show at a time.
    for (const Color color : {Theme::SAND, Theme::Lighter(Theme::GREEN, 0.5f)})
        cell.listBgs.emplace_back(
            Kit::Rounded(root, At::Fill(0, ROW_MARGIN, 0, ROW_MARGIN), color, ROW_RADIUS).Object());

    // The plain rank shares its place with the medal and the smaller number on it, which are set
    // up next.
    cell.playerRank = Kit::Text(root, At::Left(76, 0, 124, 80), Kit::Inked(54));
    cell.bgMedal = Kit::Picture(root, At::Left(76, 4, 124, 124), "");
    // Listed from first place to third, so the index is the place less one.
    for (const char* medal : {"medal_gold", "medal_silver", "medal_bronze"})
        cell.listSpriteMedals.push_back(AssetPack::Current().FindSprite(medal));
    cell.playerTopRank = Kit::Text(root, At::Left(76, -8, 60, 60), Kit::Inked(46));
    cell.topRank = cell.playerTopRank->Object();

    Image& avatar = Kit::Picture(root, At::Left(202, 0, 104, 104), "");
    cell.avatarItem = avatar.Object().Add<AvatarItem>();
    cell.avatarItem->avatarImg = avatar;
    // The name starts 22 units after the avatar, which ends at 254, and stops 16 short of the
    // score box. That leaves 448 of the row's 920. Plain() is used because players choose their
    // names.
    cell.playerName =
        Kit::Text(root, At::Fill(276, 30, 196, 30), Kit::Inked(48).Aligned(TextAlign::Left).Plain());

    RectTransform& score = Kit::Node(root, At::Right(98, 0, 164, 108));
    for (const Color color : {Theme::VIOLET, Theme::Darker(Theme::GREEN, 0.25f)})
        cell.listScoreBgs.emplace_back(Kit::Rounded(score, At::Fill(), color, 28).Object());
    cell.levelTitle =
        Kit::Text(score, At::Top(0, 26, 140, 36), Kit::Inked(30, Theme::WHITE.WithAlpha(0.85f)));
    cell.playerLevel = Kit::Text(score, At::Bottom(0, 38, 144, 60), Kit::Inked(54, Theme::WHITE));
}

// Returns the background, not the button, since that is the part whose colour tells the chosen tab
// from the other. It starts in the colour of a tab not chosen.
Graphic& AddTab(LeaderBoardMenu& page, const char* name, float x, const char* sprite, const char* key,
                void (LeaderBoardMenu::*choose)()) {
    Button& tab = Kit::FlatButton(*page.backgroundActive, name, At::Top(x, 175, 448, 116));
    Box& background = Kit::Rounded(*tab.face, At::Fill(), page.otherTabColor, ROW_RADIUS);
    Kit::Picture(background, At::Left(84, 0, 68, 68), sprite);
    Kit::Words(background, At::Fill(130, 8, 50, 8), Kit::Inked(56, Theme::WHITE), key);
    page.Listen(tab.onClick, choose);
    return background;
}

void AddTabs(LeaderBoardMenu& page) {
    // Both colours must be set before the tabs are made, because AddTab reads one of them.
    page.selectedTabColor = Theme::BLUE;
    page.otherTabColor = Mix(Theme::CREAM_EDGE, Theme::SOFT_BROWN, 0.35f);
    // At 236 to either side and 448 wide, the tabs run from 12 to 460 from the middle. They have
    // 24 units between them and end level with the rows.
    page.btnGlobalBg = AddTab(page, "Global", -236, "icon_globe", "UI_LEADERBOARD_GLOBAL",
                              &LeaderBoardMenu::OnGlobalBtnPressed);
    page.btnLocalBg =
        AddTab(page, "Local", 236, "icon_flag", "UI_LEADERBOARD_LOCAL", &LeaderBoardMenu::OnLocalBtnPressed);
    // Spans 261 to 267 from the panel's top, and so ends just above the list, which starts at 270.
    page.horizontalLine =
        Kit::Rounded(*page.backgroundActive, At::Top(0, TABS_HEIGHT - 6, ROW_WIDTH, 6), Theme::SAND, 3)
            .Object();

    Button& add = Kit::IconButton(*page.backgroundActive, "AddUser", At::TopRight(80, 10, 100, 100),
                                  Theme::GREEN, "icon_plus");
    page.btnAddUser = add.Object();
    page.Listen(add.onClick, &LeaderBoardMenu::AddTestUser);
}

void AddList(LeaderBoardMenu& page) {
    SceneObject& board =
        Kit::Node(*page.backgroundActive, At::Fill(0, TABS_HEIGHT, 0, 40), "MidBoard").Object();
    board.Add<CanvasGroup>();
    page.midBoard = board;
    page.fadeSeconds = Theme::VIEW_FADE;

    ScrollView& scroll = Kit::Scroller(board, At::Fill());
    page.recycleScrollRect = scroll.Object().Add<RecyclingList>();
    // Must equal the height that BuildRow gives a row, or the rows would overlap or drift apart.
    page.recycleScrollRect->pitch = ROW_PITCH;
    page.initOnStart = scroll.Object().Add<InitOnStart>();
    page.initOnStart->item = {"Row", BuildRow};
    // Where the pinned row belongs depends on both the scroll position and the height of the view,
    // so scrolling and resizing lead to the same handler.
    page.Listen(scroll.onScrolled, &LeaderBoardMenu::OnScrollValueChanged);
    page.Listen(scroll.Object().Get<RectTransform>()->onResized, &LeaderBoardMenu::OnScrollValueChanged);

    // Flush with the list's ends, so that nothing shows beyond the pinned row.
    const float inset = ROW_PITCH / 2 - ROW_MARGIN;
    // The inset is 74 - 6 = 68, which puts the row's rectangle 6 units past the end of the list
    // and its visible background exactly on it.
    page.topPLayerPosition = Kit::Node(board, At::Top(0, inset, ROW_WIDTH, ROW_PITCH)).Object();
    page.bottomPLayerPosition = Kit::Node(board, At::Bottom(0, inset, ROW_WIDTH, ROW_PITCH)).Object();
    // Begins at the bottom place. BuildRow centres the row on its parent, so the parent alone
    // decides where it lies. The row comes after the scroll view and therefore covers the rows
    // passing under it.
    SceneObject& pinned = page.bottomPLayerPosition->AddChild("PlayerRow");
    BuildRow(pinned);
    // The cell exists only once BuildRow has added it to the row.
    page.leaderBoardPlayerCell = pinned.Get<LeaderBoardCell>();

    // Added last, so it turns above the rows and the pinned row.
    page.loadingGO = Kit::Spinner(board, At::Square(150), Theme::VIOLET).Object();
}

void AddNotices(LeaderBoardMenu& page, Kit::Parent area) {
    const Spot card = At::Center(0, -100, 800, 640);
    // One panel backs the notices, which share its spot. They hang on the area and not on the
    // board's panel, so they can show while that is switched off.
    page.backgroundLock = Kit::Panel(area, card).Object();
    const Kit::TextStyle style = Kit::Inked(60).Wrapped();
    const Spot text = At::Bottom(0, 120, 700, 160);

    RectTransform& locked = Kit::Node(area, card, "LockLevel");
    page.midBoardLockLevel = locked.Object();
    Kit::Picture(locked, At::Top(0, 240, 340, 340), "trophy");
    // Added after the trophy, so the lock lies over its lower right part.
    Kit::Picture(locked, At::Top(115, 350, 160, 160), "lock");
    // Left empty here, unlike the other notices, whose words come from a key.
    page.lockLevelTitle2 = Kit::Text(locked, text, style);

    RectTransform& soon = Kit::Node(area, card, "ComingSoon");
    page.midBoardComingSoon = soon.Object();
    Kit::Picture(soon, At::Top(0, 240, 340, 340), "trophy");
    Kit::Words(soon, text, style, "UI_LEADERBOARD_SOON");

    RectTransform& offline = Kit::Node(area, card, "NoInternet");
    page.midBoardNoInternet = offline.Object();
    // Covers the shared card with a sand one of the same size, so this notice has its own
    // background.
    Kit::Rounded(offline, At::Fill(), Theme::SAND, Theme::PANEL_RADIUS);
    Kit::Picture(offline, At::Top(0, 145, 190, 190), "icon_offline", Theme::SOFT_BROWN);
    Kit::Words(offline, At::Top(0, 335, 720, 150), Kit::Inked(46).Wrapped(), "UI_LEADERBOARD_OFFLINE");
    Button& retry =
        Kit::TextButton(offline, "Retry", At::Bottom(0, 125, 480, 140), Theme::GREEN, "UI_LEADERBOARD_RETRY");
    page.Listen(retry.onClick, &LeaderBoardMenu::ReadBoard);
}

}  // namespace

void BuildLeaderboardPage(SceneObject& root) {
    Kit::Place(root);
    // Leaves 100 units free at the top, of which the ribbon takes 74, as its centre lies on the
    // area's upper edge.
    RectTransform& area = Kit::Node(root, At::Fill(0, 100, 0, 80), "Board");
    auto& page = root.Add<LeaderBoardMenu>();
    page.assetRef = &GameAssetRef::Shared();
    // A fixed width of 990 about the middle, stretched over the area's whole height. Rows of 920
    // thus keep 35 units clear on each side.
    page.backgroundActive = Kit::Panel(area, {{0.5f, 0}, {0.5f, 1}, {-495, 0}, {495, 0}}).Object();
    AddTabs(page);
    AddList(page);
    AddNotices(page, area);
    // Comes last so that the title stays above the board and the notices.
    Kit::Ribbon(area, At::Top(0, 0, 620, 148), "UI_LEADERBOARD");
}
