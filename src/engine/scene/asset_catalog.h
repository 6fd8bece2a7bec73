#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/world.h"

/// A request to the asset catalogue. Copies share the request; the default one is not valid.
class AssetLoad {
public:
    using Callback = std::function<void(const AssetLoad&)>;

    /// False when there is no request, or it has been released.
    bool IsValid() const { return _state && !_state->released; }
    bool IsDone() const { return IsValid() && _state->done; }
    bool Succeeded() const { return IsDone() && _state->result.has_value(); }
    /// Why a finished request did not succeed.
    std::string Error() const { return _state ? _state->error : std::string(); }

    /// The loaded asset, or null when there is none or it is no T.
    template <class T>
    const T* Result() const {
        return IsDone() ? std::any_cast<T>(&_state->result) : nullptr;
    }
    /// The object that InstantiateAsync made, while it lives.
    SceneObject* Instance() const;

    /// Runs the callback when the request ends, or at once when it has.
    void OnCompleted(Callback callback) const;
    /// Gives the asset up. An instance is destroyed, and one that is still to come is never made.
    void Release() const;

private:
    friend class AssetCatalog;

    struct State {
        std::any result;
        std::string error;
        std::vector<Callback> callbacks;
        bool done = false;
        bool released = false;
    };

    std::shared_ptr<State> _state;
};

/// Assets by text key: object templates, sprites, fonts, data. A key names an entry and never a file.
/// Requests end on the next run of the main-thread queue; an unknown key is a request that fails.
class AssetCatalog {
public:
    static AssetCatalog& Current() { return PerRun<AssetCatalog>(); }

    void Add(std::string key, std::any asset);
    /// Adds an ObjectTemplate named after its key.
    void AddTemplate(const std::string& key, std::function<void(SceneObject&)> build);

    /// The entry at once, or null when there is none or it is no T.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto entry = _assets.find(key);
        return entry == _assets.end() ? nullptr : std::any_cast<T>(&entry->second);
    }

    AssetLoad LoadAsync(std::string key);
    /// Builds the template under `parent`, unless that is destroyed first.
    AssetLoad InstantiateAsync(std::string key, SceneObject& parent);

private:
    static AssetLoad Request(std::string key, std::function<std::any(const std::string&)> produce);

    std::map<std::string, std::any, std::less<>> _assets;
};
