#pragma once

#include <map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/carousel.h"

class BaseHomeMenu;
class HomeView;

/// A place in the home carousel. It builds the page of its id when that first comes into sight, and keeps it.
class HomeCarouselCell : public CarouselCell {
public:
    void Refresh(int id) override;
    void OnPositionUpdated(float position) override;

    HomeView* GetParentView() const;
    void StartLevel() const;
    void LockAction(bool isLock) const;
    bool IsMoving() const;

    /// By page id; each root has a BaseHomeMenu.
    std::vector<ObjectTemplate> pageTemplates;

private:
    Handle<BaseHomeMenu> _currentMenu;
    std::map<int, Handle<BaseHomeMenu>> _cachedMenu;
};
