/*
 * Starts the game on the page, then passes the page's calls and the display's frames on to the
 * host and the input. The context must be current before the host is built, and the host must
 * stand before the page may call in. A failure on the way shows one of the page's messages
 * instead.
 */
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/input.h"
#include "hosts/web/browser.h"
#include "hosts/web/web_host.h"

namespace {

/// Made once the context exists, and never destroyed: a page just ends.
WebHost& Host() {
    static auto* const host = new WebHost;
    return *host;
}

bool MakeContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = false;
    attributes.enableExtensionsByDefault = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(WebHost::CANVAS, &attributes);
    // Emscripten answers a failed creation with a handle that is zero or negative.
    return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

EM_BOOL Animate(double now, void* /*unused*/) {
    Host().Animate(now);
    // True asks for the next frame; false would end the loop.
    return true;
}

void Strike(Key key) {
    // The page reports one stroke, not a press and a release, so both are sent here and the key is
    // never left held.
    Input::Current().SendKey(key, true);
    Input::Current().SendKey(key, false);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void OnPageLayout() {
    Host().OnLayoutChanged();
}
EMSCRIPTEN_KEEPALIVE void OnPageHide() {
    Host().Hide();
}
EMSCRIPTEN_KEEPALIVE void OnPageShow() {
    Host().Show();
}
EMSCRIPTEN_KEEPALIVE void OnPageData() {
    Host().OnDataAdded();
}
EMSCRIPTEN_KEEPALIVE void OnPageBack() {
    Strike(Key::Back);
}
EMSCRIPTEN_KEEPALIVE void OnPageBackspace() {
    Strike(Key::Backspace);
}
EMSCRIPTEN_KEEPALIVE void OnPageEnter() {
    Strike(Key::Enter);
}
EMSCRIPTEN_KEEPALIVE void OnPageText(const char* text) {
    Input::Current().onText.Raise(text);
}
}

int main() try {
    if (!MakeContext()) {
        PageFail("no-webgl");
        return 1;
    }
    // Built here rather than in the first callback, so that an exception from its constructor
    // reaches the handler below.
    Host();
    PageListen();
    // This only registers the callback and returns, so main ends while the frames go on.
    emscripten_request_animation_frame_loop(Animate, nullptr);
    PageReady();
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    PageFail("broken");
    return 1;
}
