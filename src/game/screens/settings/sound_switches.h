#pragma once

#include "engine/core/handle.h"
#include "engine/render/asset_pack.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/flow/developer/morse_input.h"

/// Draws a switch as on or off.
class SwitchLook : public Component {
public:
    virtual void OnToggle(bool enabled) = 0;
};

/// A switch with an overlay that shows while it is off.
class ToggleButtonUI : public SwitchLook {
public:
    void OnToggle(bool enabled) override;

    Handle<SceneObject> lockFunc;
};

/// A switch with a picture for each state.
class ToggleButton : public SwitchLook {
public:
    void OnToggle(bool enabled) override;

    const Sprite* toggleOn = nullptr;
    const Sprite* toggleOff = nullptr;
    /// Its own object's when there is none.
    Handle<Image> buttonImg;
};

/// What both settings screens have: the version, and three sound switches, of which two double as a Morse
/// key.
class SoundSwitches {
public:
    virtual ~SoundSwitches() = default;

    void UpdateButtons() const;
    void OnClick_ButtonMusic();
    void OnClick_ButtonSfx();
    void OnClick_ButtonVibrate();
    void AddSignal(char symbol) { _morse.AddSignal(symbol); }

    Handle<Label> version;
    Handle<SwitchLook> btnMusic;
    Handle<SwitchLook> btnSfx;
    Handle<SwitchLook> btnVibrate;

protected:
    void ShowSettings() const;
    /// Call it on every frame. Switches developer mode on when the word has been keyed.
    void DecodeMorse();
    virtual void OnSwitched() {}
    virtual void OnWordAccepted() {}

private:
    MorseInput _morse;
};

/// A plain settings screen that is no popup.
class SettingsView : public Component, public SoundSwitches {
public:
    void OnClick_ButtonRate() const;

    void Start() override { ShowSettings(); }
    void Update() override { DecodeMorse(); }
};
