/*
 * Provides OpenGL without a window through EGL on Mesa's surfaceless platform, with a pbuffer as
 * the framebuffer. The first makeCurrent opens the display, picks a configuration and creates the
 * context; after that, only a change of size replaces the pbuffer. Context and configuration stay
 * the same across sizes, so textures and buffers in the context survive a resize.
 */
#include "host/render/window/OffscreenContext.h"

#include <array>
#include <span>

#include <epoxy/egl.h>
#include <fmt/core.h>

namespace lumenfold::host {
namespace {

// clang-format off
constexpr std::array<EGLint, 13> kConfigWishes{
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
    EGL_RED_SIZE, 8,
    EGL_GREEN_SIZE, 8,
    EGL_BLUE_SIZE, 8,
    EGL_DEPTH_SIZE, 24,
    EGL_NONE};

constexpr std::array<EGLint, 7> kContextWishes{
    EGL_CONTEXT_MAJOR_VERSION, 3,
    EGL_CONTEXT_MINOR_VERSION, 3,
    EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
    EGL_NONE};
// clang-format on

Failure eglFailure(std::string_view step) {
    // EGL keeps only the state of the latest call on this thread, so this must run before any
    // other EGL call.
    return {fmt::format("No OpenGL context without a window: {} (EGL error {:#x})", step,
                        eglGetError())};
}

/// One of 8 bits a channel, as a window has; EGL lists deeper ones first.
EGLConfig chooseConfig(EGLDisplay display) {
    std::array<EGLConfig, 256> configs{};
    EGLint count = 0;
    // EGL writes no more handles than the array holds and reports how many, so the span below
    // stays inside it. With no match the result is null.
    eglChooseConfig(display, kConfigWishes.data(), configs.data(), configs.size(), &count);
    for (EGLConfig config : std::span(configs).first(static_cast<std::size_t>(count))) {
        EGLint redBits = 0;
        // The wished size is a minimum, which 10 bits would meet as well, so the exact depth is
        // checked here.
        if (eglGetConfigAttrib(display, config, EGL_RED_SIZE, &redBits) == EGL_TRUE &&
            redBits == 8) {
            return config;
        }
    }
    return nullptr;
}

}  // namespace

OffscreenContext::~OffscreenContext() {
    // The EGL display is one for the whole process, so it is left for the other contexts.
    if (mContext == nullptr) {
        return;
    }
    // EGL puts off destroying a context while it is current, so it is released first. Another
    // context that is current stays so.
    if (eglGetCurrentContext() == mContext) {
        eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroySurface(mDisplay, mSurface);
    eglDestroyContext(mDisplay, mContext);
}

Result<> OffscreenContext::makeCurrent(PixelSize size) {
    Result<> result = mContext == nullptr ? createContext() : Result<>{};
    // A null surface also means that the last attempt failed. Its size was stored all the same, so
    // comparing sizes alone would not try again.
    if (result && (mSurface == nullptr || size != mSurfaceSize)) {
        result = replaceSurface(size);
    }
    if (result && eglMakeCurrent(mDisplay, mSurface, mSurface, mContext) != EGL_TRUE) {
        return eglFailure("it cannot be made current");
    }
    return result;
}

Result<> OffscreenContext::createContext() {
    if (!epoxy_has_egl() ||
        !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        return Failure{"No OpenGL context without a window: Mesa's EGL is not installed"};
    }
    mDisplay = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // EGL creates OpenGL ES contexts unless told otherwise, so the API is bound before the context
    // is created.
    if (eglInitialize(mDisplay, nullptr, nullptr) != EGL_TRUE ||
        eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        return eglFailure("no driver starts");
    }
    mConfig = chooseConfig(mDisplay);
    if (mConfig != nullptr) {
        mContext = eglCreateContext(mDisplay, mConfig, EGL_NO_CONTEXT, kContextWishes.data());
    }
    return mContext != nullptr ? Result<>{} : eglFailure("the driver lacks OpenGL 3.3");
}

Result<> OffscreenContext::replaceSurface(PixelSize size) {
    // The old surface may still be current; EGL then frees it once makeCurrent() has bound the new
    // one.
    if (mSurface != nullptr) {
        eglDestroySurface(mDisplay, mSurface);
    }
    const std::array<EGLint, 5> wishes{EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    mSurface = eglCreatePbufferSurface(mDisplay, mConfig, wishes.data());
    mSurfaceSize = size;
    return mSurface != nullptr ? Result<>{} : eglFailure("no framebuffer of that size");
}

}  // namespace lumenfold::host
