/*
 * Replaces a texture's picture from a file, a background job or memory. These routes all end in
 * replacePicture, which also ends any pending load and raises the revision. A background job
 * decodes without touching the texture, and its completion hands over the result if that is still
 * wanted.
 */
#include "host/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "host/render/image/ImageFile.h"
#include "host/render/image/ImageLimits.h"

namespace lumenfold::host {
namespace {

Result<ImageFile> readImageFile(const Files& files, std::string_view path) {
    const Result<std::string> content = files.read(path);
    if (!content) {
        return content.failure();
    }
    return decodeImageFile(*content);
}

}  // namespace

Texture::Texture() = default;

Texture::~Texture() = default;

void Texture::load(const Files& files, std::string_view path) {
    finishLoad(readImageFile(files, path));
}

void Texture::loadInBackground(Worker& worker, const Files& files, std::string path) {
    mIsLoading = true;
    // A weak pointer, so a pending load does not keep a discarded texture alive.
    const std::weak_ptr<Texture> self = shared_from_this();
    worker.post(
        [self, load = ++mLatestLoad, files, path = std::move(path)]() -> Worker::Completion {
            return [self, load, loaded = readImageFile(files, path)]() mutable {
                const std::shared_ptr<Texture> texture = self.lock();
                // Both tests are needed. If load 2 starts before load 1 completes, the number
                // rejects load 1; if setImage or release came in between, the number still matches
                // but the flag is down.
                if (texture && texture->mIsLoading && texture->mLatestLoad == load) {
                    texture->finishLoad(std::move(loaded));
                }
            };
        });
}

void Texture::setImage(Image image) {
    // Negative sides are ruled out before the casts, which would turn them into huge sizes.
    if (image.width < 0 || image.height < 0 ||
        image.pixels.size() != kBytesPerPixel * static_cast<std::size_t>(image.width) *
                                   static_cast<std::size_t>(image.height)) {
        throw std::logic_error("The image has not as many pixels as its size says");
    }
    // An image of 5 by 0 has no pixels but a width, which hasPicture would take for a picture, so
    // it becomes an empty one.
    replacePicture(image.pixels.empty() ? Image{} : std::move(image));
}

void Texture::release() {
    replacePicture({});
}

void Texture::setFilter(TextureFilter minification, TextureFilter magnification) {
    mMinFilter = minification;
    mMagFilter = magnification;
}

void Texture::replacePicture(Image image, Compression compression) {
    mImage = std::move(image);
    mCompression = compression;
    // The test for emptiness is needed because all_of holds for no pixels at all.
    mIsPlainWhite = !mImage.pixels.empty() &&
                    std::ranges::all_of(mImage.pixels, [](int value) { return value == 255; });
    mIsLoading = false;
    ++mRevision;
}

// The size and revision stay, so hasPicture still holds and the copy already made is not outdated.
void Texture::freePixels() const {
    mImage.pixels.clear();
    mImage.pixels.shrink_to_fit();
#ifdef __GLIBC__
    // Left to itself the allocator would keep the megabytes of a large picture for later.
    malloc_trim(0);
#endif
}

void Texture::finishLoad(Result<ImageFile> loaded) {
    if (!loaded) {
        // A failed load also drops the picture that was there before.
        release();
        return;
    }
    replacePicture(std::move(loaded->image),
                   loaded->format == ImageFormat::Dds ? Compression::Dds : Compression::None);
}

}  // namespace lumenfold::host
