/*
 * Turns a typed line into a change to the running game. Ending an edit sets whether the submit
 * button can be pressed, and pressing it hands the line to HandleCommand, which splits it at
 * spaces and picks a branch by the first word. The helpers for stacks, score and level report
 * whether their argument was usable. A command that counts as done closes the popup; otherwise it
 * stays open for another try.
 */
#include "game/flow/developer/cheat_popup.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/board/level/hexa_level_data.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/board/tray/hexa_stack_randomizer.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game.h"
#include "game/flow/game_master.h"
#include "game/flow/level/base_level.h"
#include "game/flow/profile/user_profile.h"
#include "game/framework/utils/text.h"
#include "game/monetisation/ads/ad_inteligent_helper.h"
#include "game/screens/quality/game_quality_options.h"

using Quendal::GameFramework::ParseInteger;
using Quendal::GameFramework::Split;
using RozovezEver::AdInteligentHelper;

// The switch is set from DeveloperMode, which keeps the state, so it shows the present setting at
// each opening.
void CheatPopup::OnEnable() {
    enableUI->SetValue(GameMaster::Instance()->Developer().IsUIEnable() ? 1 : 0);
    Reset();
}

void CheatPopup::Reset() {
    inputField->SetText("");
    submitBtn->SetInteractable(false);
}

void CheatPopup::OnTextFieldEnd(const std::string& text) {
    submitBtn->SetInteractable(!text.empty());
    error->Object().SetActive(false);
}

// A press that arrives while the popup is not visible, or with no text, is dropped before any
// command runs.
void CheatPopup::OnSubmitButtonPressed() {
    if (!inputField->Text().empty() && Popup()->IsVisible()) HandleCommand(std::string(inputField->Text()));
}

void CheatPopup::ToggleUI(bool enable) {
    GameMaster::Instance()->Developer().ToggleUI(enable);
    enableUI->SetValue(enable ? 1 : 0);
}

void CheatPopup::ShowError(std::string text) {
    error->SetText(std::move(text));
    error->Object().SetActive(true);
}

void CheatPopup::Refuse(std::string message) {
    ShowError(std::move(message));
    Reset();
}

// Names are matched with their case, so "Win" is refused. "goto 12 x" gives the name "goto" and
// the argument "12"; words after the second are ignored.
void CheatPopup::HandleCommand(const std::string& command) {
    const std::vector<std::string_view> words = Split(command, ' ');
    const std::string_view name = words.at(0);
    const std::string_view argument = words.size() > 1 ? words[1] : "";
    bool done = false;
    if (name == "FPS") {
        GameQualityOptions::Instance()->ShowFPS(true);
    } else if (name == "ADIntel") {
        ShowError(AdInteligentHelper::Instance().IsInitialized() ? "Initialized" : "No");
    } else if (name == "win") {
        if (!_level) return Refuse("Level is null");
        _level->SetWin();
        done = true;
    } else if (name == "autostack") {
        HexaStackRandomizer::Instance()->SetAuto();
        done = true;
    } else if (name == "stack") {
        done = OfferStacks(argument);
    } else if (name == "score") {
        done = GainScore(argument);
    } else if (name == "goto") {
        done = GoTo(argument);
    } else {
        Refuse("Invalid command");
    }
    // FPS and ADIntel leave `done` false, which keeps the popup open; ADIntel needs that, as its
    // answer is shown in the error label.
    if (done) Hide();
}

// Letters are raised first, so "rrg" and "RRG" ask for the same stack, which is then offered three
// times. One letter out of the eight is enough to pass the check.
bool CheatPopup::OfferStacks(std::string_view letters) const {
    std::string stack(letters);
    for (char& letter : stack) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (stack.find_first_of("RBGMCYWL") == std::string::npos) return false;
    HexaStackRandomizer::Instance()->SpawnNewStacksWithStrings({stack, stack, stack}, true);
    return true;
}

bool CheatPopup::GainScore(std::string_view number) const {
    const std::optional<int> amount = ParseInteger<int>(number);
    if (amount) HexaGameManager::Instance()->GainScore(HexaBaseType::NORMAL, *amount);
    return amount.has_value();
}

// The command counts levels from one and the profile from zero: "goto 12" stores 11, while "goto
// 0" and "goto -3" both store 0. The profile must be set before the restart, which loads the
// player's level from it.
bool CheatPopup::GoTo(std::string_view number) const {
    const std::optional<int> level = ParseInteger<int>(number);
    if (!level) return false;
    UserProfile& profile = GameMaster::Instance()->GetUserProfile();
    profile.SetCurrentLevel(std::max(*level, 1) - 1);
    profile.SetCurrentLoopLevel(0);
    HexaGameManager::Instance()->RetryLevel();
    if (_game) _game->RestartLevel(false);
    return true;
}
