#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/input.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"

/// One line of editable text. It has the keyboard from when it is shown or tapped until it is hidden.
class TextField : public Button {
public:
    const std::string& Text() const { return _text; }
    /// Raises no event.
    void SetText(std::string text);

    void OnClick() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<Label> label;
    Event<const std::string&> onChanged;
    /// The enter key.
    Event<> onSubmit;

private:
    void Type(std::string_view typed);
    void Press(Key key);

    std::string _text;
};
