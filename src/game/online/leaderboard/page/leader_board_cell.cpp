/*
 * Fills one row of the leaderboard with rank, medal, name, level and avatar. The list asks for an
 * index through ScrollCellIndex, which turns to the menu for the entry; the menu calls back into
 * the setters here, and also uses them directly for the pinned row.
 */
#include "game/online/leaderboard/page/leader_board_cell.h"

#include "engine/core/log.h"
#include "game/framework/localization/localization.h"
#include "game/framework/utils/common_utils.h"
#include "game/framework/utils/text.h"
#include "game/online/leaderboard/page/avatar_item.h"
#include "game/online/leaderboard/page/leader_board_menu.h"
#include "game/screens/assets/game_asset_ref.h"

using Quendal::GameFramework::Localized;
using Quendal::GameFramework::ParseInteger;
using Quendal::GameFramework::CommonUtils::IsIndexValid;

void LeaderBoardCell::ScrollCellIndex(int idx) {
    // Rows are reused, so the marks of a former player row are taken off before InitCell, which
    // may set them again.
    _isPlayerCell = false;
    SetBg(false);
    SetRank(std::to_string(idx + 1));
    leaderBoardMenu->InitCell(*this, idx);
    ShowBgMedal(idx);
}

void LeaderBoardCell::InitHighscoreEntryInfo(const HighscoreEntryInfo& info) {
    SetPlayerName(info.name);
    playerLevel->SetText(std::to_string(info.score));
    if (!leaderBoardMenu || !leaderBoardMenu->assetRef) Log::Error("..assetRef null : {}", info.name);
    if (!avatarItem) Log::Error("..avatarItem null{}", info.name);
    SetAvatar(info.avatarId);
}

void LeaderBoardCell::SetRank(const std::string& rankAtString) {
    playerRank->SetText(rankAtString);
    playerTopRank->SetText(rankAtString);
    const auto rank = ParseInteger(rankAtString);
    // "3" swaps the plain rank for the top one and "4" does not. A text that gives no number
    // counts as no top rank.
    const bool isTop = rank && *rank <= MAX_TOP_RANK;
    topRank->SetActive(isTop);
    playerRank->Object().SetActive(!isTop);
}

void LeaderBoardCell::ShowBgMedal(int idx) {
    bgMedal->Object().SetActive(idx < MAX_TOP_RANK);
    // The index is checked on its own, because the list of sprites may be shorter than the number
    // of medal places.
    if (IsIndexValid(idx, listSpriteMedals)) bgMedal->sprite = listSpriteMedals[idx];
}

void LeaderBoardCell::SetAvatar(int avatarId) {
    if (leaderBoardMenu && leaderBoardMenu->assetRef && avatarItem)
        leaderBoardMenu->assetRef->GetAvatarIcon(avatarId, Weak(avatarItem.Get(), &AvatarItem::AvatarLoaded));
}

void LeaderBoardCell::SetBg(bool isPlayerCell) {
    // Both lists need two elements, since 0 and 1 are indexed below.
    if (listBgs.size() < 2 || listScoreBgs.size() < 2) return Log::Error("..null ref bg");
    for (const auto* backgrounds : {&listBgs, &listScoreBgs}) {
        (*backgrounds)[0]->SetActive(!isPlayerCell);
        (*backgrounds)[1]->SetActive(isPlayerCell);
    }
}

void LeaderBoardCell::SetIsPlayerCellTrue() {
    _isPlayerCell = true;
    SetBg(true);
}

void LeaderBoardCell::SetActiveTop(bool active) {
    if (topCell) topCell->SetActive(active);
}

void LeaderBoardCell::SetActiveBot(bool active) {
    if (botCell) botCell->SetActive(active);
}

void LeaderBoardCell::OnEnable() {
    levelTitle->SetText(Localized("UI_LEADERBOARD_LEVEL"));
}
