/*
 * Translates fields of asset descriptions from document values into the types that the renderer
 * works with. Each enum has its own table of names, which readConstant() searches for the enum it
 * is asked for; numbers and lists of texts have readers of their own. A constant that cannot be
 * read comes back empty, which leaves the default to the caller.
 */
#include "library/assets/DescriptionFields.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "host/render/RenderState.h"
#include "host/render/Shader.h"

namespace lumenfold::CVCommon {
namespace {

using host::BlendFactor;
using host::CullMode;
using host::DepthTest;
using host::ShaderValueType;
using host::TextureFilter;

template <typename Constant>
struct Named {
    // Points at a string literal, so it stays valid when the table is copied or gone.
    std::string_view name;
    Constant constant;
};

// The parameter serves only to pick the overload by its type, and its value is ignored. An
// enumerator can be named in a document only if its table lists it.
constexpr auto namesOf(TextureFilter /*kind*/) {
    return std::to_array<Named<TextureFilter>>({
        {"GL_NEAREST", TextureFilter::Nearest},
        {"GL_LINEAR", TextureFilter::Linear},
        {"GL_NEAREST_MIPMAP_NEAREST", TextureFilter::NearestMipmap},
        {"GL_LINEAR_MIPMAP_LINEAR", TextureFilter::LinearMipmap},
        {"GL_LINEAR_MIPMAP_NEAREST", TextureFilter::LinearOneMipmap},
    });
}

constexpr auto namesOf(BlendFactor /*kind*/) {
    return std::to_array<Named<BlendFactor>>({
        {"GL_ZERO", BlendFactor::Zero},
        {"GL_ONE", BlendFactor::One},
        {"GL_SRC_COLOR", BlendFactor::SourceColor},
        {"GL_ONE_MINUS_SRC_COLOR", BlendFactor::OneMinusSourceColor},
        {"GL_DST_COLOR", BlendFactor::DestinationColor},
        {"GL_ONE_MINUS_DST_COLOR", BlendFactor::OneMinusDestinationColor},
        {"GL_SRC_ALPHA", BlendFactor::SourceAlpha},
        {"GL_ONE_MINUS_SRC_ALPHA", BlendFactor::OneMinusSourceAlpha},
        {"GL_DST_ALPHA", BlendFactor::DestinationAlpha},
        {"GL_ONE_MINUS_DST_ALPHA", BlendFactor::OneMinusDestinationAlpha},
    });
}

constexpr auto namesOf(CullMode /*kind*/) {
    return std::to_array<Named<CullMode>>({
        {"None", CullMode::None},
        {"Front", CullMode::Front},
        {"Back", CullMode::Back},
    });
}

constexpr auto namesOf(DepthTest /*kind*/) {
    return std::to_array<Named<DepthTest>>({
        {"Off", DepthTest::Off},
        {"Never", DepthTest::Never},
        {"Less", DepthTest::Less},
        {"LessEqual", DepthTest::LessEqual},
        {"Equal", DepthTest::Equal},
        {"GreaterEqual", DepthTest::GreaterEqual},
        {"Greater", DepthTest::Greater},
        {"NotEqual", DepthTest::NotEqual},
        {"Always", DepthTest::Always},
    });
}

constexpr auto namesOf(ShaderValueType /*kind*/) {
    return std::to_array<Named<ShaderValueType>>({
        {"Float", ShaderValueType::Float},
        {"Int", ShaderValueType::Int},
        {"Vec2", ShaderValueType::Vec2},
        {"Vec3", ShaderValueType::Vec3},
        {"Vec4", ShaderValueType::Vec4},
        {"Texture", ShaderValueType::Texture},
        {"ViewProjection", ShaderValueType::ViewProjection},
        {"MaterialColor", ShaderValueType::MaterialColor},
        {"Time", ShaderValueType::Time},
        {"TargetSize", ShaderValueType::TargetSize},
        {"TexelSize", ShaderValueType::TexelSize},
    });
}

}  // namespace

template <typename Constant>
std::optional<Constant> readConstant(const Value& name, const Log& log, std::string_view document) {
    // The value-initialized constant is just a tag that selects the table. The loop keeps the
    // returned table alive until it ends.
    for (const Named<Constant>& named : namesOf(Constant{})) {
        // The whole name must match, case included: "GL_LINEAR" is found, while "gl_linear" is
        // reported as unknown.
        if (name.text() == named.name) {
            return named.constant;
        }
    }
    // An absent field is a normal case and passes without a log line; only a name that is present
    // but not in the table is an error.
    if (!name.isAbsent()) {
        log.Trace(TT_Error, fmt::format("{}: unknown constant \"{}\"", document, name.toString()));
    }
    return std::nullopt;
}

// The template's body is visible only in this file, so other files can link only to the
// instantiations listed here. A further enum needs both a namesOf() table and a line here.
template std::optional<TextureFilter> readConstant(const Value&, const Log&, std::string_view);
template std::optional<BlendFactor> readConstant(const Value&, const Log&, std::string_view);
template std::optional<CullMode> readConstant(const Value&, const Log&, std::string_view);
template std::optional<DepthTest> readConstant(const Value&, const Log&, std::string_view);
template std::optional<ShaderValueType> readConstant(const Value&, const Log&, std::string_view);

std::array<double, 4> readNumbers(const Value& value, double fallback) {
    // A single number fills just the first place: 5 with a fallback of 1 gives 5, 1, 1, 1. A list
    // is read from index 1, so 2, 3 with a fallback of 0 gives 2, 3, 0, 0.
    return {value.numberOr(value[1].numberOr(fallback)), value[2].numberOr(fallback),
            value[3].numberOr(fallback), value[4].numberOr(fallback)};
}

std::vector<std::string> readTexts(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& item : list.items()) {
        // An item that is not a text becomes an empty one instead of being dropped, so the
        // positions still match those in the list.
        texts.push_back(item.textOr(""));
    }
    return texts;
}

}  // namespace lumenfold::CVCommon
