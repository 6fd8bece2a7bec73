/*
 * Fits the ice model to the stack it encloses, after the wood lock's code has stored the record
 * that gives its size.
 */
#include "game/board/cells/hexa_base_lock_ice.h"

#include <algorithm>

void HexaBaseLockIce::Init(const HexaBaseData& newData) {
    HexaBaseLockWood::Init(newData);
    SetIceScale();
}

void HexaBaseLockIce::Reload(const HexaBaseData& oldData) {
    HexaBaseLockWood::Reload(oldData);
    SetIceScale();
}

void HexaBaseLockIce::SetIceScale() {
    // An empty stack keeps a scale of 1; zero would flatten the ice to nothing.
    if (iceGroupTrans) iceGroupTrans->SetLocalScale({1, std::max<size_t>(data.TS.size(), 1), 1});
}
