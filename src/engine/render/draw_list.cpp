/*
 * Collects what a frame draws and compares two frames. AddMesh groups instances by pass and mesh,
 * and Clear empties the groups but keeps them, so counting and comparing have to pass over empty
 * batches.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>

namespace {

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Bytes are stricter than values: 0.0 and -0.0 count as different. The test for empty keeps
    // null pointers out of memcmp.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool HasSameBatch(const DrawList& list, const MeshBatch& batch) {
    return std::any_of(list.batches.begin(), list.batches.end(), [&](const MeshBatch& other) {
        return other.pass == batch.pass && other.mesh == batch.mesh &&
               SameBytes(other.instances, batch.instances);
    });
}

}  // namespace

void DrawList::Clear() {
    backdrop.clear();
    worldQuads.clear();
    canvas.clear();
    // The batches stay, and with them their meshes and the capacity of their instances.
    for (MeshBatch& batch : batches) batch.instances.clear();
}

void DrawList::AddMesh(MeshPass pass, const std::shared_ptr<const Mesh>& mesh, const MeshInstance& instance) {
    const auto batch = std::find_if(batches.begin(), batches.end(),
                                    [&](const MeshBatch& b) { return b.mesh == mesh && b.pass == pass; });
    if (batch == batches.end()) {
        batches.push_back({pass, mesh, {instance}});
    } else {
        batch->instances.push_back(instance);
    }
}

bool DrawList::operator==(const DrawList& other) const {
    // Batches may be in a different order. Equal numbers of draw calls rule out extra batches in
    // the other list, as AddMesh keeps one batch for each pass and mesh.
    return viewProjection == other.viewProjection && DrawCalls() == other.DrawCalls() &&
           SameBytes(canvas, other.canvas) && SameBytes(worldQuads, other.worldQuads) &&
           SameBytes(backdrop, other.backdrop) &&
           std::all_of(batches.begin(), batches.end(), [&](const MeshBatch& batch) {
               return batch.instances.empty() || HasSameBatch(other, batch);
           });
}

int DrawList::DrawCalls() const {
    int calls = !backdrop.empty() + !worldQuads.empty() + !canvas.empty();
    for (const MeshBatch& batch : batches) calls += !batch.instances.empty();
    return calls;
}
