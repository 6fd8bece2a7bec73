#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

class HomeCarouselCell;

/// The base of the home screen's pages.
class BaseHomeMenu : public Component {
public:
    /// Called whenever the page comes into sight.
    virtual void Refresh(HomeCarouselCell& owner);
    virtual void OnCellPositionChanged(float /*position*/) {}
    virtual void ShowUI() {}
    virtual void HideUI() {}
    virtual void ShowFullUI() {}
    virtual void HideFullUI() {}

protected:
    Handle<HomeCarouselCell> cell;
};

/// The page around the shop's view.
class ShopMenu : public BaseHomeMenu {};

/// A page with nothing on it, for a build without leaderboards.
class LeaderboardMenu : public BaseHomeMenu {};
