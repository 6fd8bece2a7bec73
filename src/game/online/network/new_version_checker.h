#pragma once

#include <string_view>
#include <vector>

#include "game/framework/singletons/mono_singleton.h"

namespace Quendal::GameFramework {

/// Remembers whether the remote configuration names a later version than this one, until the player has been
/// told. A version reads major.minor_patch, such as 1.4_12.
class NewVersionChecker : public MonoSingleton<NewVersionChecker> {
public:
    /// Compares as many numbers as both versions have.
    void CheckNewVersion(std::string_view localVersionStr);
    /// Those of the three numbers that parse; none for a text without a point.
    static std::vector<int> GetVersion(std::string_view versionCode);

    bool HasNewVersion() const { return _hasNewVersion; }
    void MarkAsChecked() { _hasNewVersion = false; }

    bool enable_logs = false;

private:
    bool _hasNewVersion = false;
};

}  // namespace Quendal::GameFramework
