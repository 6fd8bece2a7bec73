#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "game/framework/singletons/mono_singleton.h"

namespace Quendal::GameFramework {

/// A table that fills itself from text, and throws at text that does not fit.
template <class T>
concept TextTable = requires(T table, const std::string& text) {
    table.LoadData(text);
};

struct ConfigData {
    std::string textAsset;
    /// The name of the table's type, without namespaces.
    std::string configName;
};

struct ABTestConfigData {
    /// The A/B group.
    std::string name;
    std::vector<ConfigData> listCofData;
};

/// Builds each table from text when it is first asked for, and keeps it. A text that does not fit is logged
/// and the next one tried; with none left, the answer is null.
class ConfigManagerV2 : public MonoSingleton<ConfigManagerV2> {
public:
    /// With `fetchDataOnline`, the remote value under the type's name goes before the texts held here.
    template <TextTable T>
    std::shared_ptr<T> GetConfig(bool fetchDataOnline) {
        return Cast<T>(Get(ShortTypeName(typeid(T)), &Build<T>, fetchDataOnline));
    }

    template <TextTable T>
    std::shared_ptr<T> GetABTestConfig(const std::string& ab) {
        return Cast<T>(GetVariant(ShortTypeName(typeid(T)), &Build<T>, ab));
    }

    std::vector<ConfigData> listCofData;
    std::vector<ABTestConfigData> listAbTestCofData;

private:
    using Builder = std::any (*)(const std::string& text);
    using Tables = std::map<std::string, std::any>;

    template <class T>
    static std::any Build(const std::string& text) {
        const auto table = std::make_shared<T>();
        table->LoadData(text);
        return table;
    }

    template <class T>
    static std::shared_ptr<T> Cast(const std::any& table) {
        const auto* typed = std::any_cast<std::shared_ptr<T>>(&table);
        return typed ? *typed : nullptr;
    }

    static void TryBuild(std::any& table, Builder build, const std::string& text);
    const std::any& Get(const std::string& name, Builder build, bool fetchDataOnline);
    const std::any& GetVariant(const std::string& name, Builder build, const std::string& ab);

    Tables _cachedConfig;
    std::map<std::string, Tables> _cachedABTestConfig;
};

}  // namespace Quendal::GameFramework
