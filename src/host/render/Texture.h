#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/core/Files.h"
#include "host/core/Worker.h"
#include "host/render/Image.h"
#include "host/render/RenderState.h"

namespace lumenfold::host {

struct ImageFile;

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
    void setImage(Image image);
    /// Frees the picture.
    void release();

    /// False only while a background load is under way.
    bool isLoadFinished() const { return !mIsLoading; }
    bool isLoadSuccessful() const { return !mIsLoading && hasPicture(); }

    /// In pixels; 0 without a picture.
    int width() const { return mImage.width; }
    int height() const { return mImage.height; }
    /// Of the file that it was loaded from.
    Compression compression() const { return mCompression; }

    /// Nearest and clamped at first.
    void setFilter(TextureFilter minification, TextureFilter magnification);
    void setWrap(bool repeat) { mWraps = repeat; }
    TextureFilter minFilter() const { return mMinFilter; }
    TextureFilter magFilter() const { return mMagFilter; }
    bool wraps() const { return mWraps; }

    bool hasPicture() const { return mImage.width > 0; }
    /// It has a size but no pixels in a frame buffer, and once a window has taken them over.
    const Image& image() const { return mImage; }
    /// Whether every pixel is opaque white.
    bool isPlainWhite() const { return mIsPlainWhite; }
    /// Changes whenever the picture is replaced.
    int revision() const { return mRevision; }

protected:
    void replacePicture(Image image, Compression compression = Compression::None);

private:
    friend class TextureStore;

    /// The picture stays what it is, in the copy that a context has made of it.
    void freePixels() const;
    void finishLoad(Result<ImageFile> loaded);

    mutable Image mImage;
    Compression mCompression = Compression::None;
    bool mIsPlainWhite = false;
    int mRevision = 0;
    bool mIsLoading = false;
    /// Tells the background load that counts from those that it has outdated.
    int mLatestLoad = 0;
    TextureFilter mMinFilter = TextureFilter::Nearest;
    TextureFilter mMagFilter = TextureFilter::Nearest;
    bool mWraps = false;
};

}  // namespace lumenfold::host
