#pragma once

#include <string>

#include "engine/scene/component.h"

/// Opens a popup from a button.
class ButtonShowPopup : public Component {
public:
    void OnButtonPressed(bool isInQueue);

    std::string popupName;
    /// Whether the button stands in a level, where its popup is queued.
    bool isInGame = false;
};
