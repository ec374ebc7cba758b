/*
 * Reads and writes one JSON text through a deflated file, and tracks whether the owner has changes
 * that are not yet written. A save clears the mark and a failed write sets it again, so a later
 * save can retry.
 */
#include "library/online/clients/JsonFile.h"

#include <fmt/core.h>

#include "base/Json.h"
#include "base/Log.h"
#include "host/core/Worker.h"

namespace lumenfold::CVCommon {
namespace {

/// Room for the queue of months without a network.
constexpr std::size_t kMaxJsonSize = std::size_t{64} << 20U;

}  // namespace

JsonFile::JsonFile(const Log& log, const host::Files& files, std::string path)
    : mLog(log), mFile(files, std::move(path), kMaxJsonSize) {}

std::optional<Value> JsonFile::load() const {
    const Result<std::string> json = mFile.read();
    // A file that cannot be read gives nothing, so the caller can keep what it has. One that is
    // readable but cannot be decoded or parsed gives the absent value instead.
    if (!json && !mFile.isReadable()) {
        return std::nullopt;
    }
    const Result<Value> value = json ? parseJson(*json) : json.failure();
    if (!value) {
        mLog.Trace(TT_Warning, fmt::format("Ignoring {}: {}", path(), value.reason()));
        return Value();
    }
    return *value;
}

void JsonFile::save(std::string_view json) {
    mUnsaved = false;
    if (const Result<> written = mFile.write(json); !written) {
        reportFailure(written.reason());
    }
}

void JsonFile::saveInBackground(host::Worker& worker, std::string json) {
    // Cleared when the write is posted, not when it ends: a change marked in the meantime must
    // keep its mark.
    mUnsaved = false;
    // The job holds its own copies of the file and the text, so the write does not need this
    // object. Only the failure report does, and it is skipped once the object is gone.
    worker.post([file = mFile, json = std::move(json),
                 self = std::weak_ptr(mSelf)]() -> host::Worker::Completion {
        const Result<> written = file.write(json);
        return [self, written] {
            if (const auto owner = self.lock(); owner && !written) {
                (*owner)->reportFailure(written.reason());
            }
        };
    });
}

void JsonFile::reportFailure(const std::string& reason) {
    mUnsaved = true;
    mLog.Trace(TT_Error, fmt::format("Couldn't save {}: {}", path(), reason));
}

}  // namespace lumenfold::CVCommon
