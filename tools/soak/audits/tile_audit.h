#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/level/hexa_level_data.h"
#include "soak/audits/audit.h"

/// Tiles are conserved: those on the board and those scored grow only by a drop and shrink only under the
/// hammer, and a board holds as many after a save and a restore as before.
class TileAudit : public Audit {
public:
    using Audit::Audit;

    void OnStarted() override;
    void OnFrame() override;
    void OnLeft() override;

private:
    void Expect(const LevelDataProgress& board, const char* where) const;

    /// Stands for the board that is being counted, and ends with it.
    Handle<HexaBaseTile> _firstCell;
    int _tiles = 0;
    int _frames = 0;
    Subscription _drops, _boosters;
};
