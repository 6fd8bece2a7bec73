/*
 * Holds row objects just for the indices near the window and exchanges them as the view scrolls or
 * changes size. Reload ends in ScrollTo, whose onScrolled event leads to ShowRowsInSight, so Awake
 * has to have subscribed before a reload can fill the list.
 */
#include "engine/ui/widgets/recycling_list.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"

void RecyclingList::Reload(RowSource& source, int count) {
    // Done before the source changes, so that the old rows go back to where they came from. No
    // index lies in the empty range, so all of them go.
    ReturnRowsOutside(0, 0);
    _source = source;
    _count = count;
    auto& scroll = *Object().Get<ScrollView>();
    scroll.content->SetSizeDelta({0, pitch * count});
    scroll.ScrollTo(scroll.Offset());
}

void RecyclingList::Awake() {
    Listen(Object().Get<ScrollView>()->onScrolled, &RecyclingList::ShowRowsInSight);
    Listen(Object().Get<RectTransform>()->onResized, &RecyclingList::ShowRowsInSight);
}

void RecyclingList::ShowRowsInSight() {
    if (!_source) return;
    const auto& scroll = *Object().Get<ScrollView>();
    const int first = std::max(static_cast<int>(scroll.Offset() / pitch), 0);
    // Two more than the whole rows that fit, for those cut at either edge: a window of 250 with a
    // pitch of 100 gives 4, and at offset 90 the rows 0 to 3 cover it.
    const int inSight = static_cast<int>(Object().Get<RectTransform>()->Size().y / pitch) + 2;
    const int end = std::min(first + inSight, _count);
    ReturnRowsOutside(first, end);

    for (int index = first; index < end; ++index) {
        if (std::any_of(_rows.begin(), _rows.end(), [&](const Row& row) { return row.index == index; }))
            continue;
        SceneObject& row = _source->GetObject(index);
        row.SetParent(&scroll.content->Object());
        auto& rect = *row.Get<RectTransform>();
        rect.Place({0.5f, 1}, {0, -pitch * (index + 0.5f)}, rect.Size());
        _rows.push_back({row, index});
        _source->ProvideData(row, index);
    }
}

void RecyclingList::ReturnRowsOutside(int first, int end) {
    std::erase_if(_rows, [&](const Row& row) {
        if (row.index >= first && row.index < end) return false;
        if (_source) _source->ReturnObject(*row.object);
        return true;
    });
}
