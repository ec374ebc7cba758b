/*
 * Follows particle descriptions through loading, sharing, reloading and release, and compares the
 * schema with the runtime's values. A description holds a material, which brings in a shader, and
 * a texture; the tests look both up in the graphics libraries to see whether the description still
 * keeps them. Changes arrive as file notices from the debugger and are applied to the existing
 * object, so pointers handed out earlier stay valid. The last test walks the schema field by field
 * to keep its defaults equal to those of native::ParticleValues.
 */
#include "library/effects/Particles.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "library/kiln/SchemaTypes.h"
#include "support/effects/TestEffects.h"

namespace lumenfold::CVCommon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kFile = "Linux/Munged/Fx/Puff.particles";

struct ParticlesTest : testing::Test, test::TestEffects {
    ParticlesTest() : TestEffects("") {
        // The material names the shader and the shader names its two sources, so the whole chain
        // has to be written before a description can load.
        write("Data/Glow.material", "return {sShader = 'Glow.shd'}");
        writeAsset("Glow.shd", "return {sVertexShader = 'a', sFragmentShader = 'a'}");
        writeAsset("a", "");
        write(kFile, "return {MATERIAL = 'Glow.material', TEXTURE = 'Spark', DURATION = 4}");
    }

    auto shader() const { return graphics.shaderLibrary().find("Glow"); }
    auto texture() const { return graphics.textureLibrary().find("Spark"); }
};

TEST_F(ParticlesTest, AddsTheSuffixWhereThereIsNone) {
    EXPECT_EQ(Particles::getParticleDataPath("Fx/Puff"), "Fx/Puff.particles");
    // A number after the dot is not taken for a suffix, so Puff.2 still gets one, while Puff.fx is
    // left alone.
    EXPECT_EQ(Particles::getParticleDataPath("Fx/Puff.2"), "Fx/Puff.2.particles");
    EXPECT_EQ(Particles::getParticleDataPath("Fx/Puff.fx"), "Fx/Puff.fx");
}

TEST_F(ParticlesTest, SharesADescriptionUntilItsLastReferenceGoes) {
    const auto data = particles.loadParticleData("Fx/Puff");
    EXPECT_EQ(particles.loadParticleData("Fx/Puff.particles"), data);
    EXPECT_EQ(data->refCount, 2);
    // The file is read once and logged under the name of the first request; the second name, with
    // its suffix, resolves to the same description.
    EXPECT_EQ(std::ranges::count(lines, "loading particle system: Fx/Puff"), 1);
    EXPECT_FALSE(logged("loading particle system: Fx/Puff.particles"));

    particles.unloadParticleData("Fx/Puff");
    EXPECT_TRUE(shader() && texture());
    particles.unloadParticleData("Fx/Puff");
    // One unload more than there were loads is harmless.
    particles.unloadParticleData("Fx/Puff");
    EXPECT_FALSE(shader() || texture() || particles.find("Fx/Puff.particles"));
}

TEST_F(ParticlesTest, AFailedLoadIsLoggedAndTriedAgainNextTime) {
    EXPECT_EQ(particles.loadParticleData("Late"), nullptr);
    EXPECT_THAT(complaints(), ElementsAre("TT_Error: \tFailed to load particle data at \t"
                                          "Late.particles\tLinux/Munged/Late.particles"));
    // Nothing is held under this path after the failed load, so there is nothing to reload, and
    // that counts as success.
    EXPECT_TRUE(particles.reloadParticleData("Late.particles", true));

    writeAsset("Late.particles", "return {SIZE = 'large', DURATION = 2}");
    EXPECT_EQ(particles.loadParticleData("Late")->values().duration, 2.0);
    // A value of the wrong type is reported and skipped; the other fields of the file still apply,
    // as the duration of 2 shows.
    EXPECT_THAT(complaints().back(), HasSubstr("Late.particles: SIZE"));
}

TEST_F(ParticlesTest, AChangedFileIsReadAgainInPlace) {
    // With a cache in place, a reload must still deliver the text written later.
    library.dataCache.createCache("particles", 4);
    const auto data = particles.loadParticleData("Fx/Puff");
    const auto firstShader = shader();
    const auto firstTexture = texture();

    write(kFile, "return {MATERIAL = 'Glow.material', TEXTURE = 'Spark', WARMUP_TIME = 3}");
    // The directory counts as well as the name: a notice from Elsewhere is ignored, while
    // Linux/_Cache and Linux/Munged below both stand for this asset.
    library.debugger._onFileChange("Elsewhere/Fx/Puff.particles");
    EXPECT_EQ(data->values().warmupTime, 0.0);
    library.debugger._onFileChange("Linux/_Cache/Fx/Puff.particles");
    EXPECT_EQ(data->values().warmupTime, 3.0);
    // A reload starts from the defaults and not from the old values: DURATION was 4 and is missing
    // from the new text, so it becomes 1.
    EXPECT_EQ(data->values().duration, 1.0);
    EXPECT_EQ(shader(), firstShader);
    EXPECT_EQ(texture(), firstTexture);

    ASSERT_TRUE(core.files.remove(kFile));
    // A reload that cannot read its file fails and leaves the description with its material.
    EXPECT_FALSE(particles.reloadParticleData("Fx/Puff.particles", true));
    EXPECT_NE(data->drawMaterial(), nullptr);

    write(kFile, "return {}");
    library.debugger._onFileChange(kFile);
    // An empty table is a valid description, so the material and texture are dropped and their
    // last references go with them.
    EXPECT_FALSE(data->drawMaterial() || data->drawTexture() || shader() || texture());
}

/// What an editor host would offer for a field that a document leaves out.
Value defaultOf(const CVKiln::Schema& schema) {
    // A curve is a list of values, so its single default has to be wrapped in one.
    if (const auto* const curve = dynamic_cast<const CVKiln::CurveType*>(&schema)) {
        return Value::list({curve->defaultValue});
    }
    // An object has no single value to offer; its table is put together from the initial value of
    // each field, under the field's own key.
    if (const auto* const tuple = dynamic_cast<const CVKiln::ObjectType*>(&schema)) {
        Value list = Value::newTable();
        for (const CVKiln::FieldSchema& field : tuple->tFieldSchemas) {
            list.set(field.key, field.schema->initial);
        }
        return list;
    }
    return schema.initial;
}

TEST_F(ParticlesTest, TheRuntimeTakesEveryValueOfTheSchemaAndHasTheSameDefaults) {
    // The count makes a field added to or removed from the schema show up here.
    EXPECT_EQ(particles.rSchema->tFieldSchemas.size(), 77U);
    for (const CVKiln::FieldSchema& field : particles.rSchema->tFieldSchemas) {
        const std::string key = field.key.toString();
        if (key != ParticleData::MATERIAL) {
            // Starts afresh for each field, so setting the default must be accepted and must also
            // leave the values equal to untouched ones.
            native::ParticleValues values;
            EXPECT_TRUE(values.set(key, defaultOf(*field.schema))) << key;
            EXPECT_EQ(values, native::ParticleValues{}) << key;
        }
    }
}

}  // namespace
}  // namespace lumenfold::CVCommon
