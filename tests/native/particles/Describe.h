#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/Document.h"
#include "native/particles/CVParticleSystemData.h"

namespace lumenfold::native {

/// The description that has the given fields of a document.
inline std::shared_ptr<CVParticleSystemData> describe(const std::string& fields) {
    auto data = std::make_shared<CVParticleSystemData>();
    const Value document = *parseDocument("return {" + fields + "}");
    for (const Table::Entry& field : document.table()->fields()) {
        EXPECT_TRUE(data->setValue(field.key.toString(), field.value)) << field.key.toString();
    }
    return data;
}

}  // namespace lumenfold::native
