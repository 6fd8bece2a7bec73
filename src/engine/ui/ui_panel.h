#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/tween_handle.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

/// The base of views and popups: an object that fades in and out, and is inactive while hidden. It needs a
/// RectTransform and a CanvasGroup beside it. While it is hiding, the pointer goes through it.
class UIPanel : public Component {
public:
    virtual void Show(bool instant = false);
    virtual void Hide(bool instant = false);
    /// Shown, or on its way to it.
    bool IsVisible() const { return _visible; }

    void Awake() override { Object().SetActive(_visible); }

    Event<> onShown;
    Event<> onHidden;
    float showSeconds = 0.25f;
    float hideSeconds = 0.15f;
    /// What grows into place as the panel shows.
    Handle<SceneObject> container;

protected:
    virtual void FinishHiding();

private:
    void Pose(float shown);

    TweenHandle _transition;
    float _shown = 0;
    bool _visible = false;
};

/// A full-screen panel that is found by category and name. Its name is its object's.
class UIView : public UIPanel {
public:
    explicit UIView(std::string category) : _category(std::move(category)) {}

    static UIView* Find(std::string_view category, std::string_view name);

    void Awake() override;

private:
    std::string _category;
};
