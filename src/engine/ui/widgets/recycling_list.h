#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

/// Fills the scroll view on its object with any number of equal rows, of which only those in sight exist.
class RecyclingList : public Component {
public:
    /// Binds all rows anew.
    void Reload(int count);

    void Awake() override;

    /// Its root has a RectTransform of the row's size.
    ObjectTemplate rowTemplate;
    /// From one row to the next.
    float pitch = 100;
    /// Raised when a row is to show the item of an index.
    Event<SceneObject&, int> onBindRow;

private:
    struct Row {
        Handle<RectTransform> rect;
        int index = -1;
    };

    void ShowRowsInSight();

    std::vector<Row> _rows;
    int _count = 0;
};
