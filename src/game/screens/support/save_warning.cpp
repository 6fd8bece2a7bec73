#include "game/screens/support/save_warning.h"

#include "engine/storage/lasting_state.h"

void SaveWarning::Awake() {
    Listen(LastingState::onCanSaveChanged(), &SaveWarning::Show);
    Show(LastingState::CanSave());
}

void SaveWarning::Show(bool canSave) {
    if (notice) notice->SetActive(!canSave);
}
