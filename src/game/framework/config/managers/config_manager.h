#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "game/framework/config/managers/config_base.h"
#include "game/framework/singletons/mono_singleton.h"

struct ConfigData {
    std::string textAsset;
    Quendal::GameFramework::ConfigAsset::Ptr config;
};

/// A table whose catalogue key is the remote value of `remoteKey`, or else `remoteKey` itself.
struct OnlineConfigData {
    std::string remoteKey;
    /// The catalogue key to fall back on.
    std::string localKey;
    Quendal::GameFramework::ConfigAsset::Ptr config;
};

struct ABTestConfigData {
    /// The A/B group.
    std::string name;
    Quendal::GameFramework::ConfigAsset::Ptr config;
};

/// The variants of one table.
struct ABTestConfigCollection {
    std::vector<ABTestConfigData> abTestConfig;
};

/// Keeps tables that are data assets: plain ones, ones that the remote configuration chooses, and A/B
/// variants. Every getter gives null when it has no such table.
class ConfigManagerBase : public MonoSingleton<ConfigManagerBase> {
public:
    /// Fills the online tables from the catalogue, which is all that a remote value can name.
    Task<> PreloadOnlineConfig();

    template <class T>
    std::shared_ptr<T> GetConfig() const {
        return First<T>(listCofData);
    }
    template <class T>
    std::shared_ptr<T> GetConfig(int id) const {
        return std::dynamic_pointer_cast<T>(ConfigAt(id));
    }
    template <class T>
    std::shared_ptr<T> GetOnlineConfig() const {
        return First<T>(listOnlCofData);
    }
    template <class T>
    std::shared_ptr<T> GetABTestConfig(std::string_view ab) const {
        for (const ABTestConfigCollection& collection : listAbTestCofData) {
            const auto& variants = collection.abTestConfig;
            if (variants.empty() || !std::dynamic_pointer_cast<T>(variants.front().config)) continue;
            for (const ABTestConfigData& variant : variants) {
                if (variant.name == ab) return std::dynamic_pointer_cast<T>(variant.config);
            }
        }
        return nullptr;
    }

    /// Replaces a table by a new one of its type, read from the text. After a failure the old one stays.
    void CreateNewScriptableConfig(int configName, std::string_view configText);
    void InvokeConfigMethod(int configName, std::string_view methodName,
                            const std::vector<std::any>& parameters);

    std::vector<ConfigData> listCofData;
    std::vector<OnlineConfigData> listOnlCofData;
    std::vector<ABTestConfigCollection> listAbTestCofData;

private:
    template <class T, class Entry>
    static std::shared_ptr<T> First(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries) {
            if (auto config = std::dynamic_pointer_cast<T>(entry.config)) return config;
        }
        return nullptr;
    }

    Quendal::GameFramework::ConfigAsset::Ptr ConfigAt(int id) const;
};

class ConfigManager : public ConfigManagerBase {
public:
    /// Positions in `listCofData`.
    enum ConfigName { GameConfig, FakeNameConfig, LevelConfig };
};
