/*
 * Answers requests for assets by key. Request gives an AssetLoad at once and posts the work to the
 * main-thread queue, where the result or the error is stored and the callbacks run. All copies of
 * a load share one state, so releasing one releases all.
 */
#include "engine/scene/asset_catalog.h"

#include "engine/core/main_thread_queue.h"

SceneObject* AssetLoad::Instance() const {
    const auto* instance = Result<Handle<SceneObject>>();
    return instance ? instance->Get() : nullptr;
}

void AssetLoad::OnCompleted(Callback callback) const {
    if (IsDone()) {
        callback(*this);
    } else if (IsValid()) {
        _state->callbacks.push_back(std::move(callback));
    }
}

void AssetLoad::Release() const {
    if (!IsValid()) return;
    // The instance has to go first, as the new state below forgets the result and any waiting
    // callbacks.
    if (SceneObject* instance = Instance()) instance->Destroy();
    *_state = {.released = true};
}

void AssetCatalog::Add(std::string key, std::any asset) {
    _assets[std::move(key)] = std::move(asset);
}

void AssetCatalog::AddTemplate(const std::string& key, std::function<void(SceneObject&)> build) {
    Add(key, ObjectTemplate{key, std::move(build)});
}

AssetLoad AssetCatalog::LoadAsync(std::string key) {
    return Request(std::move(key), [this](const std::string& wanted) {
        // Looked up when the queue runs, so an entry added after the request is still found.
        const auto entry = _assets.find(wanted);
        return entry == _assets.end() ? std::any() : entry->second;
    });
}

AssetLoad AssetCatalog::InstantiateAsync(std::string key, SceneObject& parent) {
    return Request(std::move(key), [this, under = Handle<SceneObject>(parent)](const std::string& wanted) {
        const auto* objectTemplate = Find<ObjectTemplate>(wanted);
        if (!objectTemplate || !under) return std::any();
        return std::any(Handle<SceneObject>(Instantiate(*objectTemplate, under.Get())));
    });
}

AssetLoad AssetCatalog::Request(std::string key, std::function<std::any(const std::string&)> produce) {
    AssetLoad load;
    load._state = std::make_shared<AssetLoad::State>();
    MainThreadQueue::Post([load, key = std::move(key), produce = std::move(produce)] {
        // Released before its turn: nothing is produced and no callback runs.
        if (!load.IsValid()) return;
        AssetLoad::State& state = *load._state;
        state.result = produce(key);
        if (!state.result.has_value()) state.error = "No asset could be loaded for the key " + key;
        // Set before the callbacks, which could not read the result otherwise.
        state.done = true;
        // The list is moved out first, so a callback may release the load without disturbing the
        // loop.
        for (const AssetLoad::Callback& callback : std::exchange(state.callbacks, {})) callback(load);
    });
    return load;
}
