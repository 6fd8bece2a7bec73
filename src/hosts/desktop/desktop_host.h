#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/runtime.h"
#include "hosts/common/directory_data_folder.h"
#include "hosts/common/file_line_log.h"
#include "hosts/common/open_al_output.h"
#include "hosts/common/presenter.h"
#include "hosts/common/system_clock.h"
#include "hosts/desktop/desktop_device.h"
#include "hosts/desktop/log_file.h"
#include "hosts/desktop/window.h"
#include "hosts/native/curl_http.h"
#include "hosts/native/sqlite_store.h"
#include "services/local/online_store.h"
#include "services/local/service_switches.h"

union SDL_Event;
struct SDL_WindowEvent;

/// The game in a window. The mouse is the finger, Escape is back, minimising is a pause, and closing the
/// window or SIGTERM is a quit.
class DesktopHost {
public:
    /// Starts the game with its storage in `home`. Throws, with a line for the player, when it cannot run.
    explicit DesktopHost(const std::filesystem::path& home);

    /// The user's data folder for this game.
    static std::filesystem::path DefaultHome();

    /// Runs frames until the game is quit.
    void Run();

private:
    void Receive(const SDL_Event& event);
    void Receive(const SDL_WindowEvent& event);
    void FitWindow();

    SqliteStore _store;
    SqliteStore _onlineRecords;
    OnlineStore _online{_onlineRecords};
    LogFile _log;
    FileLineLog _lineLog;
    DirectoryDataFolder _data;
    SystemClock _clock;
    DesktopDevice _device;
    CurlHttp _http;
    ServiceSwitches _switches;
    Window _window;
    std::unique_ptr<OpenAlOutput> _audio = OpenAlOutput::Open();
    Runtime _runtime;
    std::optional<Presenter> _presenter;
};
