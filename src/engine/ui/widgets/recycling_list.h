#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

/// Where a RecyclingList gets its rows from.
class RowSource : public Component {
public:
    /// An active row, with a RectTransform of the row's size.
    virtual SceneObject& GetObject(int index) = 0;
    /// Takes back a row that has gone out of sight.
    virtual void ReturnObject(SceneObject& row) = 0;
    /// Makes the row show the item of that index.
    virtual void ProvideData(SceneObject& row, int index) = 0;
};

/// Fills the scroll view on its object with any number of equal rows, of which it holds only those in sight.
class RecyclingList : public Component {
public:
    /// Fills all rows anew.
    void Reload(RowSource& source, int count);

    void Awake() override;

    /// From one row to the next.
    float pitch = 100;

private:
    struct Row {
        Handle<SceneObject> object;
        int index = 0;
    };

    void ShowRowsInSight();
    void ReturnRowsOutside(int first, int end);

    Handle<RowSource> _source;
    std::vector<Row> _rows;
    int _count = 0;
};
