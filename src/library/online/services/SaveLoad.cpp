/*
 * Maps a base name to a path in the save folder, and moves tables through JSON into a compressed
 * file there. saveTable adds the optional header and logs failures, while write does the encoding
 * and storing; loadTable runs those two steps backwards. setAside lets a caller keep an old file
 * before saving anew under its name.
 */
#include "library/online/services/SaveLoad.h"

#include <tuple>

#include <fmt/core.h>

#include "host/core/Core.h"
#include "host/core/DeflatedFile.h"
#include "library/online/services/SaveJson.h"

namespace lumenfold::CVCommon {

std::string SaveLoad::getSaveDir() const {
    const std::string& documents = mCore.environment.documentFolder;
    // The closing slash matters, since callers append a file name directly.
    std::string folder = (documents.empty() ? "." : documents) + "/Saves/";
    // Without the folder the read or write that follows fails, and says why.
    std::ignore = mCore.files.makeFolder(folder);
    return folder;
}

std::string SaveLoad::getSaveFilename(std::string_view name) const {
    return fmt::format("{}{}.sav", getSaveDir(), name);
}

Result<> SaveLoad::saveTable(const Value& table, std::string_view name, bool withHeader) const {
    const Value saved = table.isAbsent() ? Value::newTable() : table;
    if (withHeader && saved.isTable()) {
        // Set before encoding, so that the file itself carries the header. A table without the
        // field counts from 0: its first save stores 1, the next 2.
        saved.set(kNumSavesField, saved[kNumSavesField].numberOr(0.0) + 1.0);
        saved.set(kSaveTimeField, mCore.clock.calendarTime());
    }
    const std::string path = getSaveFilename(name);
    Result<> written = write(saved, path);
    if (!written) {
        mCore.log.Trace(TT_Error, fmt::format("Couldn't save {}: {}", path, written.reason()));
    }
    return written;
}

Result<> SaveLoad::write(const Value& table, const std::string& path) const {
    // Encoding comes first, so a value that JSON cannot hold fails before any save file is
    // touched.
    const Result<std::string> json = encodeSave(table);
    if (!json) {
        return json.failure();
    }
    // A save cut short by the end of the process leaves its temporary file, which no later one
    // would remove.
    mCore.files.removeLeftoversOf(path);
    return host::DeflatedFile(mCore.files, path, kMaxJsonSize).write(*json);
}

Result<Value> SaveLoad::loadTable(std::string_view name) const {
    const Result<std::string> json =
        host::DeflatedFile(mCore.files, getSaveFilename(name), kMaxJsonSize).read();
    return json ? decodeSave(*json) : json.failure();
}

bool SaveLoad::hasFile(std::string_view name) const {
    return mCore.files.exists(getSaveFilename(name));
}

Result<std::string> SaveLoad::setAside(std::string_view name) const {
    const std::string path = getSaveFilename(name);
    std::string aside;
    int number = 0;
    // Tries numbers from 1 upward: if slot.sav.damaged-1 is taken, slot.sav moves to
    // slot.sav.damaged-2.
    do {
        aside = fmt::format("{}.damaged-{}", path, ++number);
    } while (mCore.files.isTaken(aside));

    if (const Result<> moved = mCore.files.rename(path, aside); !moved) {
        return moved.failure();
    }
    return aside;
}

}  // namespace lumenfold::CVCommon
