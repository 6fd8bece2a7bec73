#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

class Game;

namespace Quendal::GameFramework::UI {

/// What a view's content is handed; the first element is the Game.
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
    /// Null unless the view was handed a Game. A template, since the framework does not know that class.
    template <class G = Game>
    G* GetGame() const {
        return dynamic_cast<G*>(_game.Get());
    }

private:
    Handle<Component> _game;
};

}  // namespace Quendal::GameFramework::UI
