/*
 * Measures the active children in one pass and places them in a second, since a row has to know
 * its whole length before it can start half of it left of the centre. A change of children only
 * enables the component, so several changes before the next LateUpdate cost one layout.
 */
#include "engine/ui/widgets/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

// It is enabled only while a new layout is due.
void LayoutGroup::Awake() {
    Listen(Object().onChildrenChanged, [this] { SetEnabled(true); });
    LateUpdate();
    SetEnabled(true);
}

void LayoutGroup::LateUpdate() {
    SetEnabled(false);
    const bool row = _axis == Axis::Row;
    std::vector<RectTransform*> items;
    // Each item adds a spacing, one too many in all: two items of 100 with a spacing of 10 give
    // -10 + 110 + 110 = 210.
    float length = -_spacing;
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->Get<RectTransform>(); rect && child->IsActiveSelf()) {
            items.push_back(rect);
            length += rect->Size()[row ? 0 : 1] + _spacing;
        }
    }

    auto& own = *Object().Get<RectTransform>();
    if (!row) own.SetSizeDelta({own.SizeDelta().x, std::max(length, 0.0f)});
    float start = row ? -length / 2 : 0;
    for (RectTransform* item : items) {
        const Vec2 size = item->Size();
        item->Place({0.5f, row ? 0.5f : 1}, row ? Vec2(start + size.x / 2, 0) : Vec2(0, -start - size.y / 2),
                    size);
        start += size[row ? 0 : 1] + _spacing;
    }
}
