#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/asset_catalog.h"
#include "game/framework/utils/common_utils.h"

namespace Quendal::GameFramework {

/// A table as a data asset. The catalogue holds one as a ConfigAsset::Ptr.
class ConfigAsset {
public:
    using Ptr = std::shared_ptr<ConfigAsset>;

    virtual ~ConfigAsset() = default;

    /// An empty table of the same type.
    virtual Ptr CreateEmpty() const = 0;
    /// Overridden by a table that can be read from text. It throws at text that does not fit.
    virtual void SetDataFromJson(std::string_view /*json*/) {}
    /// Overridden by a table that offers operations by name. It ignores any other name.
    virtual void Invoke(std::string_view /*methodName*/, const std::vector<std::any>& /*parameters*/) {}
};

struct ConfigStatus {
    enum class Status { Initial, Loaded };

    Status status = Status::Initial;
};

/// The base of a table that is a list of records.
template <class TDataRecord>
class ConfigBase : public ConfigAsset {
public:
    template <class TIndex>
    using IndexField = std::map<TIndex, std::any>;

    /// The catalogue's entry, or null when there is none or it is no T.
    template <class T>
    static const T* LoadDataFromAssetPath(std::string_view assetPath) {
        return AssetCatalog::Current().Find<T>(assetPath);
    }

    /// Null outside the list.
    const TDataRecord* operator[](int key) const {
        return CommonUtils::IsIndexValid(key, records) ? &records[key] : nullptr;
    }
    /// Does nothing outside the list.
    void Set(int key, TDataRecord record) {
        if (CommonUtils::IsIndexValid(key, records)) records[key] = std::move(record);
    }
    int Count() const { return static_cast<int>(records.size()); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

    std::vector<TDataRecord> records;
    IndexField<std::string> indices;
    ConfigStatus cofStatus;
};

}  // namespace Quendal::GameFramework
