#include "engine/ui/widgets/recycling_list.h"

#include <algorithm>
#include <utility>

#include "engine/ui/widgets/scroll_view.h"

void RecyclingList::Reload(int count) {
    _count = count;
    for (Row& row : _rows) row.index = -1;
    auto& scroll = *Object().Get<ScrollView>();
    scroll.content->SetSizeDelta({0, pitch * count});
    scroll.ScrollTo(scroll.Offset());
}

void RecyclingList::Awake() {
    Listen(Object().Get<ScrollView>()->onScrolled, &RecyclingList::ShowRowsInSight);
    Listen(Object().Get<RectTransform>()->onResized, &RecyclingList::ShowRowsInSight);
}

void RecyclingList::ShowRowsInSight() {
    const auto& scroll = *Object().Get<ScrollView>();
    const int needed =
        std::min(static_cast<int>(Object().Get<RectTransform>()->Size().y / pitch) + 2, _count);
    while (static_cast<int>(_rows.size()) < needed)
        _rows.push_back({Instantiate(rowTemplate, &scroll.content->Object()).Get<RectTransform>()});

    const int first = std::max(static_cast<int>(scroll.Offset() / pitch), 0);
    for (int index = first; index < first + static_cast<int>(_rows.size()); ++index) {
        Row& row = _rows[index % _rows.size()];
        row.rect->Object().SetActive(index < _count);
        if (index >= _count || std::exchange(row.index, index) == index) continue;
        row.rect->Place({0.5f, 1}, {0, -pitch * (index + 0.5f)}, row.rect->Size());
        onBindRow.Raise(row.rect->Object(), index);
    }
}
