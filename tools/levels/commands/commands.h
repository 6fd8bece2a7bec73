#pragma once

#include "levels/commands/arguments.h"

// The commands of cellvane-levels, which main.cpp describes. Each returns false when it has found fault with
// a level, and throws when it cannot do its work.

// Editing.
bool Show(const Arguments& arguments);
bool SaveTileBases(const Arguments& arguments);
bool ConvertToScriptable(const Arguments& arguments);
bool ClearSavedMapData(const Arguments& arguments);
bool ShowBounds(const Arguments& arguments);
bool Check(const Arguments& arguments);

// Playing.
bool Play(const Arguments& arguments);
bool Report(const Arguments& arguments);
bool Rate(const Arguments& arguments);
bool Record(const Arguments& arguments);
bool Sheet(const Arguments& arguments);
