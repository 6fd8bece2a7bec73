/*
 * Edits UTF-8 text at its end, from the text and keys that it hears while enabled. Type and Press
 * compute the new text, hand it to SetText, which also redraws the label with its cursor, and then
 * raise onChanged.
 */
#include "engine/ui/widgets/text_field.h"

#include <algorithm>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/runtime.h"

void TextField::SetText(std::string text) {
    _text = std::move(text);
    if (label) label->SetText(_text + '|');
}

void TextField::OnClick() {
    Use<Device>().ShowKeyboard(true);
}

void TextField::OnEnable() {
    ListenWhileEnabled(Input::Current().onText, &TextField::Type);
    ListenWhileEnabled(Input::Current().onKeyDown, &TextField::Press);
    SetText(_text);
    OnClick();
}

void TextField::OnDisable() {
    Button::OnDisable();
    Use<Device>().ShowKeyboard(false);
}

void TextField::Type(std::string_view typed) {
    constexpr size_t MAX_BYTES = 80;
    // A paste that is too long keeps what fits, up to the start of the character that would not.
    size_t fits = std::min(typed.size(), MAX_BYTES - std::min(_text.size(), MAX_BYTES));
    // Bytes of the form 10xxxxxx continue a character. With 79 bytes held, a two-byte character
    // has room for one; its second byte is such a one, so `fits` drops to 0 and nothing is added.
    if (fits < typed.size())
        while (fits > 0 && (typed[fits] & 0xC0) == 0x80) --fits;
    if (fits == 0) return;
    SetText(_text + std::string(typed.substr(0, fits)));
    onChanged.Raise(_text);
}

void TextField::Press(Key key) {
    if (key == Key::Enter) onSubmit.Raise();
    if (key != Key::Backspace || _text.empty()) return;
    // Walks back to the first byte of the last character, so that it is removed whole.
    size_t last = _text.size() - 1;
    while (last > 0 && (_text[last] & 0xC0) == 0x80) --last;
    SetText(_text.substr(0, last));
    onChanged.Raise(_text);
}
