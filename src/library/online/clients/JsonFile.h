#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "host/core/DeflatedFile.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::host {
class Worker;
}

namespace lumenfold::CVCommon {

/// A file of deflated JSON, and whether its owner holds changes that the file lacks.
class JsonFile {
public:
    JsonFile(const Log& log, const host::Files& files, std::string path);
    JsonFile(const JsonFile&) = delete;
    JsonFile& operator=(const JsonFile&) = delete;

    const std::string& path() const { return mFile.path(); }

    void markUnsaved() { mUnsaved = true; }
    bool isUnsaved() const { return mUnsaved; }

    /// Empty when the file cannot be read. A damaged one is logged and gives the absent value.
    std::optional<Value> load() const;

    /// Both make the folder and replace the file safely. A write that fails is logged and leaves
    /// the mark set.
    void save(std::string_view json);
    void saveInBackground(host::Worker& worker, std::string json);

private:
    void reportFailure(const std::string& reason);

    const Log& mLog;
    host::DeflatedFile mFile;
    bool mUnsaved = false;
    /// Lets a background write find out whether this object is still there.
    std::shared_ptr<JsonFile*> mSelf = std::make_shared<JsonFile*>(this);
};

}  // namespace lumenfold::CVCommon
