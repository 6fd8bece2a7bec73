/*
 * Builds a carousel cell's pages on demand and passes carousel movement to the page in sight.
 * Refresh picks the page and, on building it, ties it once to the view's show and hide events.
 * Requests such as StartLevel go up through the cell to the HomeView above it, and without one
 * they do nothing.
 */
#include "game/screens/home/home_carousel_cell.h"

#include "engine/scene/scene_object.h"
#include "game/screens/home/base_home_menu.h"
#include "game/screens/home/home_view.h"

void HomeCarouselCell::Refresh(int id) {
    HomeView* view = GetParentView();
    // Until the view is initialized only its default page is built; other ids wait for a later
    // Refresh.
    if (!view || (!view->IsInitialized() && id != HomeView::DEFAULT_MENU)) return;
    // A first lookup makes an empty entry, which stays empty if the build fails, so the next
    // Refresh tries again.
    Handle<BaseHomeMenu>& menu = _cachedMenu[id];
    if (_currentMenu && _currentMenu != menu) _currentMenu->Object().SetActive(false);
    if (!menu) {
        menu = Instantiate(pageTemplates.at(id), &Object()).Get<BaseHomeMenu>();
        if (!menu) return;
        menu->Listen(view->TriggerShowEvent, &BaseHomeMenu::ShowFullUI);
        menu->Listen(view->TriggerHideEvent, &BaseHomeMenu::HideFullUI);
    }
    _currentMenu = menu;
    menu->Object().SetActive(true);
    menu->Refresh(*this);
}

void HomeCarouselCell::OnPositionUpdated(float position) {
    CarouselCell::OnPositionUpdated(position);
    if (_currentMenu) _currentMenu->OnCellPositionChanged(position);
}

HomeView* HomeCarouselCell::GetParentView() const {
    return Object().GetInParent<HomeView>();
}

void HomeCarouselCell::StartLevel() const {
    if (HomeView* view = GetParentView()) view->StartLevel();
}

void HomeCarouselCell::LockAction(bool isLock) const {
    if (HomeView* view = GetParentView()) view->LockAction(isLock);
}

bool HomeCarouselCell::IsMoving() const {
    const HomeView* view = GetParentView();
    return view && view->IsMoving();
}
