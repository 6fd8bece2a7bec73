#pragma once

#include <filesystem>

#include "hosts/common/device_run.h"
#include "hosts/common/directory_data_folder.h"
#include "hosts/common/file_line_log.h"
#include "hosts/desktop/desktop_device.h"
#include "hosts/desktop/log_file.h"
#include "hosts/desktop/window.h"
#include "hosts/native/curl_http.h"
#include "hosts/native/sqlite_store.h"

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
    /// Runs one frame that took `seconds`, and answers whether it has put a new picture in the window.
    bool Frame(double seconds);

private:
    void Receive(const SDL_Event& event);
    void Receive(const SDL_WindowEvent& event);
    void FitWindow();

    SqliteStore _store;
    SqliteStore _onlineRecords;
    LogFile _log;
    FileLineLog _lineLog;
    DirectoryDataFolder _data;
    DesktopDevice _device;
    CurlHttp _http;
    Window _window;
    DeviceRun _run{{_store, _onlineRecords, _data, _log, _device, _http}};
};
