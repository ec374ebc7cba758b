#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/core/Files.h"
#include "host/core/Worker.h"
#include "host/render/Image.h"
#include "host/render/RenderState.h"

namespace lumenfold::host {

/// A picture to draw with, always held by a `std::shared_ptr`. It needs no display: the device
/// makes its own copy when it first draws it. What has a texture without a picture is not drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Compression { None, Dds, Pvr };

    Texture();
    virtual ~Texture();

    /// Each load replaces the picture in place, and outdates a background load under way. Files
    /// are PNG or DDS, plain or gzip-wrapped. A missing, damaged or oversized one ends as finished
    /// without success.
    void load(const Files& files, std::string_view path);
    void loadInBackground(Worker& worker, const Files& files, std::string path);
    void loadFromMemory(std::string_view fileContent);
    void setImage(Image image);
    /// Frees the picture.
    void release();

    /// False only while a background load is under way.
    bool isLoadFinished() const;
    bool isLoadSuccessful() const;

    /// In pixels; 0 without a picture.
    int width() const;
    int height() const;
    /// Of the file that it was loaded from.
    Compression compression() const;

    /// Nearest and clamped at first.
    void setFilter(TextureFilter minification, TextureFilter magnification);
    void setWrap(bool repeat);
    TextureFilter minFilter() const;
    TextureFilter magFilter() const;
    bool wraps() const;
};

}  // namespace lumenfold::host
