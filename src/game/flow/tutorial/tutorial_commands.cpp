/*
 * Hands each step to the TutorialSystem singleton; instant steps complete here after Run, while
 * popup and timer steps are completed later by the system.
 */
#include "game/flow/tutorial/tutorial_commands.h"

void InstantCommand::Execute() {
    Run(TutorialSystem::Instance());
    IsContinue();
}

void ShowTutorialPopupCommand::Execute() {
    TutorialSystem::Instance().ShowTutorialPopupCommand();
}

void SpawnFlyerCommand::SetComplete() {
    TutorialSystem::Instance().TriggerBoosterAnim(booster);
    IsContinue();
}

void WaitTimerCommand::Execute() {
    TutorialSystem::Instance().WaitForTimeCommand(durationInMilisecond);
}
