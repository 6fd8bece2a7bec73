#pragma once

#include "hosts/headless/harness.h"

/// Does what a sensible player would do to play on, from any screen and with no restart, until the board has
/// taken a drop. It spends nothing but time. Throws when there is no way.
void GetBackIntoALevel(Harness& game);
