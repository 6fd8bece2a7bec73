#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

class Label;

namespace Quendal::GameFramework {

/// Fills a label with the text of a key when it is enabled, and again whenever the texts are loaded.
class AutoLoadSystemText : public Component {
public:
    explicit AutoLoadSystemText(std::string id = {}) : contentID(std::move(id)) {}

    virtual void UpdateContent();

    void OnEnable() override;

    std::string contentID;
    /// When it is not bound, the first label on this object or below it.
    Handle<Label> content;
};

/// The same for a label whose key may change. While it has none, the label keeps its own text.
class AutoLoadText : public AutoLoadSystemText {
public:
    using AutoLoadSystemText::AutoLoadSystemText;

    /// Ignores an empty key.
    void SetContentID(std::string id);
    void UpdateContent() override;
    bool ShouldUpdateFontMaterial() const { return false; }
};

}  // namespace Quendal::GameFramework
