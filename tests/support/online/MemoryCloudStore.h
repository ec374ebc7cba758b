/*
 * Keeps cloud texts in a map, and beside it the set of keys that another device has changed. A key
 * enters that set through `writeFromElsewhere` and leaves it when this side reads or writes it.
 */
#pragma once

#include <map>
#include <set>
#include <string>

#include "host/online/CloudStore.h"

namespace lumenfold::test {

/// A cloud store whose texts a test can read, and change as another device would.
struct MemoryCloudStore final : host::CloudStore {
    bool isEnabled() const override { return isAllowed; }
    bool start() override { return isRunning = true; }
    void shutdown() override { isRunning = false; }

    void write(std::string_view key, std::string_view text) override {
        texts[std::string(key)] = text;
        changedKeys.erase(std::string(key));
    }
    // Reading counts as having seen the change. A key without a text gives an empty string, so
    // `hasData` is needed to tell it from an empty text.
    std::string read(std::string_view key) override {
        changedKeys.erase(std::string(key));
        return hasData(key) ? texts.find(key)->second : "";
    }
    bool hasData(std::string_view key) const override { return texts.contains(key); }
    bool hasNewData(std::string_view key) const override { return changedKeys.contains(key); }

    void writeFromElsewhere(const std::string& key, std::string_view text) {
        texts[key] = text;
        changedKeys.insert(key);
    }

    bool isAllowed = true;
    bool isRunning = false;
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> changedKeys;
};

}  // namespace lumenfold::test
