/*
 * Renders a draw list without a window and writes the pixels out as a PNG. Take first makes sure
 * that a context is current, then builds a renderer for that one capture; SavePng needs only the
 * pixels.
 */
#include "hosts/headless/screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stb/stb_image_write.h>

#include "engine/render/asset_pack.h"
#include "engine/render/gl/renderer.h"
#include "hosts/headless/drive_error.h"

namespace {

/// The context stays for the rest of the process, since loading the driver is most of a screenshot's cost.
void RequireContext() {
    // EGL keeps the current context per thread, so a call from another thread makes one of its
    // own.
    if (eglGetCurrentContext() != EGL_NO_CONTEXT) return;
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    constexpr EGLint VERSION_3[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // Without a display eglInitialize fails as well, so the one check below covers each step.
    EGLContext context = eglInitialize(display, nullptr, nullptr)
                             ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, VERSION_3)
                             : EGL_NO_CONTEXT;
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw DriveError("no OpenGL ES 3 context can be made (EGL error {:#x})", eglGetError());
}

}  // namespace

Screenshot Screenshot::Take(const DrawList& list, Vec2Int size) {
    RequireContext();
    return {size, Renderer(AssetPack::Current()).Capture(list, size)};
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
    // The last argument is the bytes from one row to the next, with no padding: 1280 for a width
    // of 320.
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4))
        throw DriveError("cannot write {}", file.string());
}
