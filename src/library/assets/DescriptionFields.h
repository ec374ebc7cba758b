#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace lumenfold {
class Log;
}

// The kinds of field that the descriptions of textures, shaders and materials have in common.
namespace lumenfold::CVCommon {

/// Reads one of the renderer's constants, which documents spell as quoted names:
///
/// - `TextureFilter` and `BlendFactor` as OpenGL does: "GL_LINEAR", "GL_ONE_MINUS_SRC_ALPHA";
/// - `CullMode`, `DepthTest` and `ShaderValueType` by their enumerators: "Back", "Less", "Vec4".
///
/// Empty for an absent value, and, after an error line that names `document`, for an unknown one.
template <typename Constant>
std::optional<Constant> readConstant(const Value& name, const Log& log, std::string_view document);

/// A number, or a list of up to four. What it leaves out is `fallback`.
std::array<double, 4> readNumbers(const Value& value, double fallback = 0.0);

std::vector<std::string> readTexts(const Value& list);

}  // namespace lumenfold::CVCommon
