#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "native/particles/CVParticleSystemData.h"

namespace lumenfold::CVKiln {
class Debugger;
class ObjectType;
}  // namespace lumenfold::CVKiln

namespace lumenfold::CVCommon {

class DataCache;
class File;
class Graphics;

/// A particle description in the library, with what the library holds for it.
struct ParticleData : native::CVParticleSystemData {
    int refCount = 1;
    std::shared_ptr<host::Material> material;
    /// The path, as the document gives it.
    std::optional<std::string> texture;
    bool loaded = false;
};

/// The library of particle descriptions: it reads each ".particles" document once, shares it,
/// and reads it again in place when an editor host reports that its file has changed.
class Particles {
public:
    struct Dependencies {
        const Log& log;
        const File& file;
        DataCache& dataCache;
        Graphics& graphics;
        CVKiln::Debugger& debugger;
    };

    /// Listens for changed files for as long as it lives.
    explicit Particles(const Dependencies& uses);
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;
    ~Particles();

    /// The path, with ".particles" added when it has no suffix.
    static std::string getParticleDataPath(std::string_view path);

    /// Takes one reference. Null, after an error line, when the document cannot be read.
    std::shared_ptr<const ParticleData> loadParticleData(std::string_view path);
    /// Gives one reference back; nothing for a path that is not loaded.
    void unloadParticleData(std::string_view path);

    /// Reads a loaded description again. False when its document cannot be read, and it then stays
    /// as it was.
    bool reloadParticleData(std::string_view assetPath, bool clearCache);
    void onFileChange(std::string_view changedPath);

    /// Null when nothing is loaded under the asset path.
    const ParticleData* find(std::string_view assetPath) const;

    /// Describes the document to an editor host.
    const std::shared_ptr<CVKiln::ObjectType> rSchema;

private:
    void apply(ParticleData& data, const Value& document, std::string_view assetPath);
    void release(const std::shared_ptr<host::Material>& material,
                 const std::optional<std::string>& texture);

    Dependencies mUses;
    std::map<std::string, std::shared_ptr<ParticleData>, std::less<>> particleDataLibrary;
};

}  // namespace lumenfold::CVCommon
