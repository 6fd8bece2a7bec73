/*
 * Sets render layers on object trees and reads vectors from text, cutting it with Split and
 * reading each part with TryGetDouble.
 */
#include "game/framework/utils/extension_helper.h"

#include "engine/core/log.h"
#include "game/framework/utils/common_utils.h"
#include "game/framework/utils/text.h"

namespace Quendal::GameFramework {

void ExtensionHelper::SetLayerRecursively(SceneObject& object, RenderLayer layer) {
    object.layer = layer;
    // Reaches the children there are now; one that is added later keeps its own layer.
    for (SceneObject* child : object.Children()) SetLayerRecursively(*child, layer);
}

Vec3 ExtensionHelper::ConvertStringToVec3(std::string_view configStr) {
    Vec3 vector{0};
    const auto parts = Split(configStr, '_');
    // "1_x_3" gives (1, 0, 3) without an error line. "1_2" logs one and gives zeros, while an
    // empty text gives zeros silently.
    if (parts.size() == 3) {
        for (int i = 0; i < 3; ++i) vector[i] = static_cast<float>(CommonUtils::TryGetDouble(parts[i], 0));
    } else if (!configStr.empty()) {
        Log::Error("string: {} cannot be split into Vector3.the format should be x_y_z", configStr);
    }
    return vector;
}

float ExtensionHelper::Remap(float from, float fromMin, float fromMax, float toMin, float toMax) {
    return CommonUtils::Map(from, fromMin, fromMax, toMin, toMax);
}

}  // namespace Quendal::GameFramework
