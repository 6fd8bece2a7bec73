#pragma once

#include <optional>

#include "hosts/common/device_run.h"
#include "hosts/common/directory_data_folder.h"
#include "hosts/web/browser_device.h"
#include "hosts/web/browser_store.h"
#include "hosts/web/console_log.h"
#include "hosts/web/fetch_http.h"
#include "hosts/web/web_input.h"

/// The game on a page's canvas, whose WebGL 2 context is current. It lasts as long as the page.
class WebHost {
public:
    static constexpr const char* CANVAS = "#game";

    WebHost();

    /// Called for each frame of the display, with its time in milliseconds.
    void Animate(double now);
    /// The canvas is fitted in the next frame, since resizing it wipes it.
    void OnLayoutChanged() { _fitted = false; }
    /// The page has put a file into the data folder that came after the start.
    void OnDataAdded();
    void Hide();
    void Show();

private:
    static EM_BOOL OnContextEvent(int type, const void* reserved, void* self);

    void FitCanvas();

    BrowserStore _store{"cellvane.save"};
    BrowserStore _onlineRecords{"cellvane.online"};
    DirectoryDataFolder _data{{"/data"}};
    ConsoleLog _log;
    BrowserDevice _device;
    FetchHttp _http;
    DeviceRun _run{{_store, _onlineRecords, _data, _log, _device, _http}};
    WebInput _input{CANVAS, *_run.presenter};
    std::optional<double> _lastFrame;
    bool _fitted = false;
};
