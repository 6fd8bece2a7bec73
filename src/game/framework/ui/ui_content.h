#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace Quendal::GameFramework::UI {

/// What a view's content is handed; the first element is the game's own component that owns the views, which
/// the framework does not know.
using ViewData = std::vector<Handle<Component>>;

class IGUIBehaviorInterface {
public:
    virtual ~IGUIBehaviorInterface() = default;
    virtual void SetDataParam(const ViewData& data) = 0;
};

/// The base of what fills a full-screen view.
class UIContent : public Component, public IGUIBehaviorInterface {
public:
    void SetDataParam(const ViewData& data) override {
        SetGame(data.empty() ? nullptr : data.front());
        OnDataLoaded(data);
    }
    virtual void OnDataLoaded(const ViewData& /*data*/) {}
    /// Called just before the view is hidden.
    virtual void OnHideView() {}

    void SetGame(Handle<Component> game) { _game = game; }
    /// The component that the view was handed first, as a `G`, or null when it was handed none of that class.
    /// The caller names the class, since the framework does not know it.
    template <class G>
    G* GetGame() const {
        return dynamic_cast<G*>(_game.Get());
    }

private:
    Handle<Component> _game;
};

}  // namespace Quendal::GameFramework::UI
