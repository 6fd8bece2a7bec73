#pragma once

#include <iterator>
#include <string_view>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace Quendal::GameFramework::ExtensionHelper {

void SetLayerRecursively(SceneObject& object, RenderLayer layer);
/// Reads "x_y_z". A part that is no number is 0, and so is all of a text with another number of parts.
Vec3 ConvertStringToVec3(std::string_view configStr);
float Remap(float from, float fromMin, float fromMax, float toMin, float toMax);

template <class Array>
void Shuffle(Random& rand, Array& array) {
    for (int n = static_cast<int>(std::size(array)); n > 1; --n)
        std::swap(array[n - 1], array[rand.Range(0, n)]);
}

}  // namespace Quendal::GameFramework::ExtensionHelper
