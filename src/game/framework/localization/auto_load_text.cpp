/*
 * Puts the text of a key into a label and keeps it up to date. Enabling subscribes to the language
 * event and then updates once; the event reaches AutoLoadText's override too, because
 * UpdateContent is virtual.
 */
#include "game/framework/localization/auto_load_text.h"

#include "engine/ui/label.h"
#include "game/framework/localization/localization.h"

namespace Quendal::GameFramework {

void AutoLoadSystemText::UpdateContent() {
    const Localization* localization = Localization::Instance();
    // Looked up on first need, then kept in `content`.
    if (!content) content = Object().GetInChildren<Label>(true);
    if (localization && content) content->SetText(localization->GetText(contentID));
}

void AutoLoadSystemText::OnEnable() {
    if (Localization* localization = Localization::Instance()) {
        ListenWhileEnabled(localization->languageChangedEvent, &AutoLoadSystemText::UpdateContent);
    }
    // The texts may have been loaded before this was enabled, and no event would come for them.
    UpdateContent();
}

void AutoLoadText::SetContentID(std::string id) {
    // The same key again would only rewrite the label.
    if (id.empty() || id == contentID) return;
    contentID = std::move(id);
    UpdateContent();
}

void AutoLoadText::UpdateContent() {
    if (!contentID.empty()) AutoLoadSystemText::UpdateContent();
}

}  // namespace Quendal::GameFramework
