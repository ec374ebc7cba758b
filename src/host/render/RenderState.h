#pragma once

namespace lumenfold::host {

enum class BlendFactor {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    DestinationColor,
    OneMinusDestinationColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
};

/// Colours and textures have straight alpha, so the default is ordinary transparency.
struct BlendMode {
    BlendFactor source = BlendFactor::SourceAlpha;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const BlendMode&) const = default;

    /// Whether what has the alpha 0 leaves the target as it is.
    constexpr bool hidesTransparent() const {
        return source == BlendFactor::SourceAlpha &&
               (destination == BlendFactor::One || destination == BlendFactor::OneMinusSourceAlpha);
    }
};

inline constexpr BlendMode kBlendAlpha{};
inline constexpr BlendMode kBlendAdd{BlendFactor::One, BlendFactor::One};
inline constexpr BlendMode kBlendAddByAlpha{BlendFactor::SourceAlpha, BlendFactor::One};
inline constexpr BlendMode kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendMode kBlendMultiply{BlendFactor::DestinationColor,
                                          BlendFactor::OneMinusSourceAlpha};

enum class CullMode { None, Front, Back };

enum class DepthTest {
    Off,
    Never,
    Less,
    LessEqual,
    Equal,
    GreaterEqual,
    Greater,
    NotEqual,
    Always
};

/// `LinearMipmap` blends two mipmaps; `LinearOneMipmap` reads only the nearer.
enum class TextureFilter { Nearest, Linear, NearestMipmap, LinearMipmap, LinearOneMipmap };

}  // namespace lumenfold::host
