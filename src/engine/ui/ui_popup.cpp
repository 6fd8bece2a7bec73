/*
 * Builds popups from named templates and shows queued ones one at a time. Create puts a hidden
 * popup in the layer, and ShowByName shows it at once or puts it in the queue. A popup stays in
 * the queue while it is on screen and leaves in FinishHiding, which then lets the next one in.
 */
#include "engine/ui/ui_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/scene/asset_catalog.h"
#include "engine/scene/world.h"

namespace {

struct Popups {
    Handle<SceneObject> layer;
    std::vector<Handle<UIPopup>> queue;
};

std::vector<Handle<UIPopup>>& Queue() {
    auto& queue = PerRun<Popups>().queue;
    // Drops popups that were destroyed without hiding, so that the front of the queue can be
    // shown.
    std::erase(queue, nullptr);
    return queue;
}

// A popup may share its name with a view.
std::string TemplateKey(const std::string& name) {
    return "Popup/" + name;
}

}  // namespace

void UIPopup::SetLayer(SceneObject& layer) {
    PerRun<Popups>().layer = layer;
}

void UIPopup::Register(const std::string& name, std::function<void(SceneObject&)> build) {
    // Only the key has the prefix; the template keeps the plain name.
    AssetCatalog::Current().Add(TemplateKey(name), ObjectTemplate{name, std::move(build)});
}

UIPopup* UIPopup::Create(const std::string& name) {
    const auto* popupTemplate = AssetCatalog::Current().Find<ObjectTemplate>(TemplateKey(name));
    SceneObject* layer = PerRun<Popups>().layer.Get();
    // Without a layer nothing is created, even if the template exists.
    if (!popupTemplate || !layer) return nullptr;
    auto* popup = Instantiate(*popupTemplate, layer).Get<UIPopup>();
    popup->_madeByName = true;
    return popup;
}

UIPopup* UIPopup::ShowByName(const std::string& name, bool queued) {
    UIPopup* popup = Create(name);
    if (popup && queued) {
        Queue().emplace_back(popup);
        ShowNextInQueue();
    } else if (popup) {
        popup->Show();
    }
    return popup;
}

bool UIPopup::IsInQueue(std::string_view name) {
    const auto& queue = Queue();
    return std::any_of(queue.begin(), queue.end(),
                       [name](const auto& popup) { return popup->Object().name == name; });
}

bool UIPopup::IsQueueEmpty() {
    return Queue().empty();
}

void UIPopup::Hide(bool instant) {
    // Destruction waits for the end of the frame, so a second call can still arrive and must not
    // finish hiding twice.
    if (_isGone) return;
    const bool neverShown = _madeByName && !Object().IsActiveSelf();
    // UIPanel::Hide does nothing to a panel that was not visible, so a waiting popup would stay in
    // the queue. This takes it out and destroys it.
    if (neverShown) return FinishHiding();
    UIPanel::Hide(instant);
}

void UIPopup::SetLabelTexts(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < std::min(texts.size(), labels.size()); ++i) labels[i]->SetText(texts[i]);
}

void UIPopup::FinishHiding() {
    // Set first, so that a listener of onHidden that calls Hide again has no effect. A popup built
    // into a screen stays false and can be shown again.
    _isGone = _madeByName;
    // Leaves the queue before onHidden is raised, so listeners no longer find it there.
    std::erase(Queue(), Handle<UIPopup>(this));
    UIPanel::FinishHiding();
    if (_madeByName) Object().Destroy();
    ShowNextInQueue();
}

void UIPopup::ShowNextInQueue() {
    // With A on screen and B added, the layer still holds A and B waits; when A has hidden, this
    // runs again and shows B.
    if (!Queue().empty() && !PerRun<Popups>().layer->GetInChildren<UIPopup>()) Queue().front()->Show();
}
