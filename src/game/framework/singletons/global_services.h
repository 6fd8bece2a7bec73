#pragma once

#include "engine/scene/component.h"

/// Keeps the first object of each name through all scene loads, and destroys later ones whole. Add it before
/// the object's other components, so that those of a copy never wake.
class GlobalServices : public Component {
public:
    void Awake() override;
};

/// Marks the object that stands for the asset catalogue.
class AssetCatalogDummy : public Component {};

namespace Quendal::GameFramework::EditorUI {

/// Marks an object under which a new view is laid out.
class CreateNewGui : public Component {};

}  // namespace Quendal::GameFramework::EditorUI
