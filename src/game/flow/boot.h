#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/storage/set_aside.h"

class Game;
class LoadingView;

/// Brings the application up: starts the services, waits a limited time for each, initialises the managers in
/// their order and starts the state machine. No service can stop it.
class Boot : public Component {
public:
    /// A step that start-up does not take: fetches the online copy of a player who has a data id.
    Task<> InitUserData(float timeOut);
    /// Fetches the copy of whoever is signed in, or else the one under `userID`.
    Task<> FetchingOnlineData(std::string userID);

    void Awake() override;
    void Start() override;

    Handle<Game> mainGame;

private:
    Task<> StartUp();
    void InitRunTimeHelper();
    Task<> InitLoadingView();
    void TriggerLoadingDone();
    void ShowProgress();

    // Each wait gives up, with a log line, after `timeOut` seconds.
    Task<> InitInternetConnection(float timeOut);
    Task<> WaitForRemoteServices(float timeOut);
    Task<> InitAdNetworks(float timeOut);
    Task<> WaitForIAP(float timeOut);

    Task<> OnDoneLoadingDependencies();
    void OnAttributionIDReturn(std::string id);
    /// Shows a notice of the saved progress that could not be read and has been kept aside, if there is any,
    /// one after another, the gravest first.
    void TellOfProgressKeptAside();
    void ShowNextKeptAside();
    /// Once for as long as the storage lasts.
    void TellIfProgressEndsWithTheWindow();
    void InitRemoteConfig();
    void InitLocalization();
    void InitPackageHandlerConfig();
    void InitBoostersConfig();

    /// The steps that the bar counts; the last is the game's own loading.
    static constexpr int MAX_TASKS = 4;

    Handle<LoadingView> _loadingView;
    int _tasksDoneCount = 0;
    std::vector<SetAside::Kept> _keptAsideToShow;
};
