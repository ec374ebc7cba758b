#include "library/online/clients/JsonFile.h"

#include <fmt/core.h>

#include "base/Json.h"
#include "base/Log.h"
#include "host/core/Compression.h"
#include "host/core/Files.h"
#include "host/core/Worker.h"

namespace lumenfold::CVCommon {
namespace {

/// Room for the queue of months without a network.
constexpr std::size_t kMaxJsonSize = std::size_t{64} << 20U;

Result<> writeDeflated(const host::Files& files, const std::string& path, std::string_view json) {
    const Result<> folder = files.makeFolder(path.substr(0, path.rfind('/')));
    return folder ? files.write(path, host::deflate(json)) : folder;
}

}  // namespace

std::optional<Value> JsonFile::load() const {
    const Result<std::string> deflated = mFiles.read(mPath);
    if (!deflated) {
        return std::nullopt;
    }
    const Result<std::string> json = host::inflate(*deflated, kMaxJsonSize);
    const Result<Value> value = json ? parseJson(*json) : json.failure();
    if (!value) {
        mLog.Trace(TT_Warning, fmt::format("Ignoring {}: {}", mPath, value.reason()));
        return Value();
    }
    return *value;
}

void JsonFile::save(std::string_view json) {
    mUnsaved = false;
    if (const Result<> written = writeDeflated(mFiles, mPath, json); !written) {
        reportFailure(written.reason());
    }
}

void JsonFile::saveInBackground(host::Worker& worker, std::string json) {
    mUnsaved = false;
    worker.post([files = mFiles, path = mPath, json = std::move(json),
                 self = std::weak_ptr(mSelf)]() -> host::Worker::Completion {
        const Result<> written = writeDeflated(files, path, json);
        return [self, written] {
            if (const auto file = self.lock(); file && !written) {
                (*file)->reportFailure(written.reason());
            }
        };
    });
}

void JsonFile::reportFailure(const std::string& reason) {
    mUnsaved = true;
    mLog.Trace(TT_Error, fmt::format("Couldn't save {}: {}", mPath, reason));
}

}  // namespace lumenfold::CVCommon
