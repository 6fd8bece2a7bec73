#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/widgets/button.h"

/// A modal panel. One made by name is destroyed when it has hidden; one built into another screen stays.
class UIPopup : public UIPanel {
public:
    /// Sets where popups appear.
    static void SetLayer(SceneObject& layer);
    /// Adds a template whose root has a UIPopup.
    static void Register(const std::string& name, std::function<void(SceneObject&)> build);

    /// A new, hidden popup, or null when there is none of that name.
    static UIPopup* Create(const std::string& name);
    /// Creates a popup and shows it. A queued one waits until all others have gone, and is in the queue until
    /// it has hidden itself.
    static UIPopup* ShowByName(const std::string& name, bool queued);
    static bool IsInQueue(std::string_view name);
    static bool IsQueueEmpty();

    /// Made by name, and neither shown nor gone yet: one that waits in the queue, for instance.
    bool IsWaiting() const { return _madeByName && !_isGone && !Object().IsActiveSelf(); }

    void Hide(bool instant = false) override;
    /// Sets the labels in their order; texts beyond them are dropped.
    void SetLabelTexts(const std::vector<std::string>& texts);

    std::vector<Handle<Label>> labels;
    std::vector<Handle<Button>> buttons;

protected:
    void FinishHiding() override;

private:
    static void ShowNextInQueue();

    bool _madeByName = false;
    /// Has hidden for good, and is destroyed at the end of the frame.
    bool _isGone = false;
};
