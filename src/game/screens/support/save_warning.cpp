/*
 * Shows or hides the notice, first from the present state and then whenever the store reports a
 * change.
 */
#include "game/screens/support/save_warning.h"

#include "engine/storage/save_store.h"

void SaveWarning::Awake() {
    Listen(SaveStore::onCanSaveChanged(), &SaveWarning::Show);
    Show(SaveStore::CanSave());
}

void SaveWarning::Show(bool canSave) {
    if (notice) notice->SetActive(!canSave);
}
