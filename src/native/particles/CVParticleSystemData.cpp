/*
 * Keeps the tables in step with the values: setting or resetting values drops them, and tables()
 * builds them anew when next asked. A reference that tables() returned is therefore invalid after
 * such a change.
 */
#include "native/particles/CVParticleSystemData.h"

#include "native/particles/LifeTables.h"

namespace lumenfold::native {

CVParticleSystemData::CVParticleSystemData() = default;
CVParticleSystemData::~CVParticleSystemData() = default;

void CVParticleSystemData::resetValues() {
    mValues = {};
    mMaterial.reset();
    mTexture.reset();
    mTables.reset();
}

bool CVParticleSystemData::setValue(std::string_view id, const Value& value) {
    mTables.reset();
    return mValues.set(id, value);
}

const LifeTables& CVParticleSystemData::tables() const {
    if (!mTables) {
        mTables = std::make_unique<LifeTables>(mValues);
    }
    return *mTables;
}

}  // namespace lumenfold::native
