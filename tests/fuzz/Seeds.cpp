/*
 * Gathers the inputs that the fuzzer starts from. Some are files, taken from the distribution, the
 * repository or the seeds folder; others are made from those files by pickling, compressing or
 * rewriting them, and the DDS images are put together byte by byte. Where a seed is needed, the
 * functions use at(0) or dereference a result, so a missing or unreadable file stops them at once
 * instead of leaving a target with fewer seeds.
 */
#include "fuzz/Seeds.h"

#include <cstdint>
#include <sstream>

#include "base/Document.h"
#include "base/Json.h"
#include "host/core/Compression.h"
#include "host/core/Files.h"
#include "library/kiln/Pickle.h"
#include "support/ListFiles.h"
#include "support/TestCore.h"
#include "tools/editor/Edit.h"

namespace lumenfold::fuzz {
namespace {

// 16 << 10 is 16384 bytes.
constexpr std::size_t kMaxSeedSize = 16 << 10;

Seeds filesBelow(const std::string& folder, std::string_view ending) {
    const host::Files files(folder);
    Seeds seeds;
    for (const std::string& path : test::listFiles(folder, ending)) {
        // A file that is over the limit, or cannot be read, is skipped. If that leaves nothing, a
        // caller's at(0) throws.
        if (Result<std::string> content = files.read(path, kMaxSeedSize)) {
            seeds.push_back(*std::move(content));
        }
    }
    return seeds;
}

/// A DDS file of 8 by 8 pixels. `format` are the words that begin with the format's flags.
std::string ddsFile(std::initializer_list<std::uint32_t> format) {
    // Copies the words as they lie in memory. On a little-endian machine 0x31545844 becomes the
    // bytes 44 58 54 31, as DDS wants them.
    const auto bytesOf = [](std::initializer_list<std::uint32_t> words) {
        return std::string(reinterpret_cast<const char*>(words.begin()), 4 * words.size());
    };
    // The magic word and these four fill 20 bytes. Zeros follow up to byte 80, where the flags of
    // the pixel format lie, and again after the format up to byte 128, where the pixels begin.
    std::string file = "DDS " + bytesOf({124, 0x1007, 8, 8});
    file.resize(80);
    file += bytesOf(format);
    file.resize(128);
    // 8 * 8 pixels of 4 bytes make 256, the most that a format here needs. DXT1 takes 32 bytes for
    // its four blocks, and DXT3 and DXT5 take 64.
    return file + std::string(256, '\x5A');
}

}  // namespace

Seeds shipped(std::string_view ending) {
    return filesBelow(test::distFolder(), ending);
}

std::string sourceFile(std::string_view path) {
    return *host::Files(LUMENFOLD_SOURCE_DIR).read(path);
}

Seeds samples(std::string_view ending) {
    return filesBelow(LUMENFOLD_SOURCE_DIR "/tests/fuzz/seeds", ending);
}

Seeds documentSeeds() {
    Seeds seeds = samples(".lua");
    // One shipped file of each kind is enough, as they all go through the same parser.
    for (const char* ending : {".fev", ".font", ".material", ".shd", ".texparams"}) {
        seeds.push_back(shipped(ending).at(0));
    }
    return seeds;
}

Seeds pickleSeeds() {
    Seeds seeds = documentSeeds();
    for (std::string& seed : seeds) {
        seed = CVKiln::Pickle::dumps(*parseDocument(seed));
    }
    return seeds;
}

Seeds saveSeeds() {
    const std::string json = samples("save.json").at(0);
    // The two forms that readSave tells apart by the opening brace.
    return {json, host::deflate(json)};
}

Seeds textureSeeds() {
    constexpr std::uint32_t kCompressed = 0x4;
    constexpr std::uint32_t kColorAndAlpha = 0x41;
    Seeds seeds = shipped(".png");
    seeds.push_back(host::deflate(seeds.at(0), host::Wrapper::Gzip));
    // "DXT1", "DXT3" and "DXT5"
    for (const std::uint32_t code : {0x31545844, 0x33545844, 0x35545844}) {
        seeds.push_back(ddsFile({kCompressed, code}));
    }
    // After the flags come an empty format code, 32 bits per pixel, and the masks of red, green,
    // blue and alpha.
    seeds.push_back(ddsFile({kColorAndAlpha, 0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}));
    return seeds;
}

Seeds outlineFontSeeds() {
    // The font lies outside the source tree, so its path is resolved from the root of the file
    // system.
    return {*host::Files("/").read(LUMENFOLD_TEST_FONT)};
}

Seeds toolMessageSeeds() {
    const auto line = [](std::string_view name, const Value& param = {}) {
        return *writeJson(Value::record({{"name", name}, {"param", param}})) + "\n";
    };
    // The edits among the calls, as a tool would have asked for them.
    std::string requests;
    std::istringstream calls(samples("calls.jsonl").at(0));
    for (std::string text; std::getline(calls, text);) {
        const Value call = *parseJson(text);
        // Calls that are no edits yield nothing here and are left out.
        if (const auto edit = tools::Edit::fromCall(call["call"].textOr(""), call["args"])) {
            requests += line(edit->requestName(), edit->requestParameter());
        }
    }
    const Value document = *parseDocument(sourceFile("docs/samples/misc.geo"));
    // Two conversations: the bare edits, and a tool that first announces itself with a pickled
    // document and then sends the same edits within one transaction.
    return {requests,
            line("__editorReady", Value::record({{"tData", CVKiln::Pickle::dumps(document)}})) +
                line(tools::Edit::kTransactionBegin) + requests +
                line(tools::Edit::kTransactionEnd)};
}

}  // namespace lumenfold::fuzz
