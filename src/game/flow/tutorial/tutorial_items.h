#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

// The components on the roots of the templates that a tutorial shows.

/// The pointing hand.
class TutorialHand : public Component {
public:
    /// `rotation` is in degrees about the z axis.
    void SetupContent(Vec3 position, float rotation);

    Handle<RectTransform> rect;
};

/// A speech bubble.
class TutorialBubble : public Component {
public:
    void SetupContent(std::string content, Vec3 position);

    Handle<Label> text;
    Handle<RectTransform> rect;
};

/// A booster on its way to its button. The template is all there is to it.
class TutorialFlyer : public Component {
public:
    void SetupContent() {}

    Handle<Image> image;
};

/// The popup that introduces a booster.
class TutorialPopup : public Component {
public:
    /// Shows the picture of that booster, if there is one.
    void SetupContent(int boosterType);
    void ClickContinue() { isContinue = true; }

    std::vector<const Sprite*> booster;
    Handle<Image> image;
    bool isContinue = false;
    int type = 0;
};
