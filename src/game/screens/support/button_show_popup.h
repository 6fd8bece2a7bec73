#pragma once

#include <string>

#include "engine/scene/component.h"

/// Opens a popup from a button.
class ButtonShowPopup : public Component {
public:
    void OnButtonPressed(bool isInQueue);

    std::string popupName;
    /// Whether taps are ignored while tiles move on the board.
    bool isInGame = false;
};
