#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"
#include "game/framework/ui/ui_popup_base.h"

class Game;

namespace Base {
class Level;
}

/// The developer console: a line of text, and the commands FPS, win, autostack, stack, score, ADIntel and
/// goto.
class CheatPopup : public UIPopupBase {
public:
    void SetGame(Handle<Game> game) { _game = game; }
    void SetLevel(Handle<Base::Level> level) { _level = level; }

    void OnTextFieldEnd(const std::string& text);
    void OnSubmitButtonPressed();
    void ToggleUI(bool enable);
    void HandleCommand(const std::string& command);
    void ShowError(std::string text);
    void Reset();
    void Hide() { ClosePopup(false); }

    void OnEnable() override;

    Handle<Slider> enableUI;
    Handle<TextField> inputField;
    Handle<Label> error;
    Handle<Button> submitBtn;

private:
    void Refuse(std::string message);
    // These answer whether their argument was of use.
    bool OfferStacks(std::string_view letters) const;
    bool GainScore(std::string_view number) const;
    bool GoTo(std::string_view number) const;

    Handle<Game> _game;
    Handle<Base::Level> _level;
};
