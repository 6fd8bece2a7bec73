/*
 * Remembers the carousel cell that owns the page, for derived pages.
 */
#include "game/screens/home/base_home_menu.h"

#include "game/screens/home/home_carousel_cell.h"

void BaseHomeMenu::Refresh(HomeCarouselCell& owner) {
    cell = owner;
}
