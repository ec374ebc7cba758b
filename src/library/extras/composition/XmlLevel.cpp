/*
 * Loads a composition file into a module, then does the same for each composition nested in it.
 * The path is checked, the XML is parsed or taken from the library, a reader fills the module's
 * records, and each footage record gets a prop in a layer. Only when the nested modules are
 * complete are the entities listed and their extent measured, since both take in the nested props.
 * A bad layer or nested file turns the result false, but the remaining ones are still built.
 */
#include "library/extras/composition/XmlLevel.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "host/core/Files.h"
#include "library/assets/File.h"
#include "library/assets/SpriteSheet.h"
#include "library/extras/ConfinedPath.h"
#include "library/extras/composition/CompositionReader.h"
#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {
namespace {

/// Props at this depth or nearer belong to the foreground.
constexpr double kForegroundZ = -1.0;
/// The share by which a declared size may differ from the frame's without a warning.
constexpr double kSizeTolerance = 0.1;

// Lets a module be loaded again. The extent goes back to its reversed bounds, so that the first
// prop measured replaces both.
void clear(LevelModule& module) {
    module.collision = {};
    module.entities.clear();
    module.subModules.clear();
    module.allEntities.clear();
    module.minY = LevelModule::kFarAway;
    module.maxY = -LevelModule::kFarAway;
}

// The pointers stay good because a map does not move its elements and nested modules are held by
// pointer. Each nested list already includes the levels below it, so copying one level is enough.
void listEntities(LevelModule& module) {
    for (auto& [index, entity] : module.entities) {
        module.allEntities.push_back(&entity);
    }
    for (const auto& nested : module.subModules) {
        std::ranges::copy(nested->allEntities, std::back_inserter(module.allEntities));
    }
}

void measureExtent(LevelModule& module) {
    for (const LevelEntity* entity : module.allEntities) {
        const EntityProp* prop = entity->prop.get();
        if (const std::optional<Box> bounds = prop ? prop->bounds() : std::nullopt) {
            // Where the frame's y = 0 lands in the world. With a position of 3, a pivot of 50 and
            // a scale of 0.01 it is 2.5, so edges at 0 and 100 come out as 2.5 and 3.5.
            const double origin = prop->origPos.y - prop->pivot().y * prop->origScale.y;
            // Each edge is tried against both bounds, because a negative scale swaps top and
            // bottom.
            for (const double edge : {bounds->min.y, bounds->max.y}) {
                const double y = edge * prop->origScale.y + origin;
                module.minY = std::min(module.minY, y);
                module.maxY = std::max(module.maxY, y);
            }
        }
    }
}

// Moves the original, current and drawn positions together, so that a later projection from
// `curPos` keeps the shift. A negative `diff` moves the props down.
void shiftUp(LevelModule& module, double diff) {
    for (const LevelEntity* entity : module.allEntities) {
        if (EntityProp* prop = entity->prop.get()) {
            prop->origPos.y += diff;
            prop->curPos.y += diff;
            prop->setLocation(prop->curPos);
        }
    }
    module.minY += diff;
    module.maxY += diff;
}

std::string_view stemOf(std::string_view path) {
    return File::stripSuffix(File::getFileName(path).value_or(""));
}

}  // namespace

bool XmlLevel::loadAfterFX(std::string_view filePath, SpriteSheets spriteSheets,
                           const Placement& placement, LevelModule& levelModule) {
    // First, since the path may be a view of something that the module holds.
    levelModule.source = filePath;
    levelModule.offset = placement.offset;
    // Done before any check, so a refused or unreadable file leaves an empty module and not the
    // records of an earlier load.
    clear(levelModule);

    const std::optional<std::string> path = admit(levelModule.source);
    if (!path) {
        return false;
    }
    const pugi::xml_node root = findRoot(*path);
    if (!root) {
        mLog.Trace(TT_Error, "Failed to find or read XML file: " + levelModule.source);
        return false;
    }

    bool success = CompositionReader(mLog, levelModule, overrideHeight).read(root);
    for (auto& [index, entity] : levelModule.entities) {
        success &= makeProp(entity, spriteSheets, placement);
    }
    // The path is listed only while its nested files load. A file may therefore appear twice side
    // by side, but not inside itself.
    mLoading.push_back(*path);
    success &= loadSubModules(levelModule, spriteSheets, placement.layer);
    mLoading.pop_back();

    listEntities(levelModule);
    measureExtent(levelModule);
    if (placement.bDown) {
        // With an offset of 2 and a top edge at 5, everything moves by -3 and the top ends at 2.
        shiftUp(levelModule, placement.offset.y - levelModule.maxY);
    }
    return success;
}

const SpriteSheet* XmlLevel::_getSpriteSheet(SpriteSheets spriteSheets, std::string_view bitmapName,
                                             bool allowFailure) const {
    for (const auto& sheet : spriteSheets) {
        // An index of 0 stands for a frame that the sheet does not have.
        if (sheet && sheet->indexOf(bitmapName) != 0) {
            return sheet.get();
        }
    }
    const std::string message = fmt::format("Failed to find {} in sprite sheets.", bitmapName);
    mLog.Trace(allowFailure ? TT_Warning : TT_Error, message);
    // Throws unless failure is allowed, so the null below is returned only to callers that allow
    // it.
    Util::assertThat(allowFailure, message);
    return nullptr;
}

std::string XmlLevel::getSpriteName(std::string_view layerName, std::string_view sourcePath) {
    std::string name(stemOf(sourcePath));
    if (layerName.ends_with(".psd")) {
        std::string_view folder = File::stripFileName(layerName);
        // Drops the slash that ends the folder: "Tree Top/" becomes "Tree Top". An empty view has
        // nothing to remove, and shortening it would be undefined.
        folder.remove_suffix(folder.empty() ? 0 : 1);
        name = fmt::format("{}_{}", stemOf(layerName), folder);
    }
    std::ranges::replace(name, ' ', '-');
    return name;
}

std::optional<std::string> XmlLevel::admit(std::string_view filePath) const {
    std::optional<std::string> path = confinePath(fmt::format("{}.xml", filePath));
    // `mLoading` holds paths in this same shortest form, so another spelling of a file that is
    // being loaded is still recognised.
    if (path && std::ranges::find(mLoading, *path) == mLoading.end()) {
        return path;
    }
    mLog.Trace(TT_Error, fmt::format("Refused the composition {}: {}", filePath,
                                     path ? "it contains itself" : "it leaves the level folder"));
    return std::nullopt;
}

pugi::xml_node XmlLevel::findRoot(const std::string& path) {
    if (const auto known = xmlLibrary.find(path); known != xmlLibrary.end()) {
        return known->second.document_element();
    }
    const Result<std::string> text = mFile.files().read(mFile.getLevelPath(path));
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size()) ||
        !hasChildElements(document.document_element())) {
        return {};
    }
    // Only usable documents are kept, so a file that failed is read again at the next request.
    // Entries are not removed, which keeps the nodes held by `LevelCollision` valid.
    return xmlLibrary.emplace(path, std::move(document)).first->second.document_element();
}

bool XmlLevel::makeProp(LevelEntity& entity, SpriteSheets spriteSheets,
                        const Placement& placement) const {
    // Allows failure, so that a missing frame costs one prop and a warning instead of ending the
    // load with an exception.
    const SpriteSheet* sheet = _getSpriteSheet(spriteSheets, entity.bitmapName, true);
    if (!sheet) {
        return false;
    }
    const FrameRect& frame = *sheet->findRect(entity.bitmapName);
    // Both sizes are divisors, here in the scale and in `checkDeclaredSize`.
    if (frame.origWidth <= 0.0 || frame.origHeight <= 0.0) {
        mLog.Trace(TT_Error, fmt::format("The frame {} has no size", entity.bitmapName));
        return false;
    }
    checkDeclaredSize(entity, {frame.origWidth, frame.origHeight});

    entity.prop = std::make_unique<EntityProp>();
    EntityProp& prop = *entity.prop;
    const LayerTransform& transform = entity.transform;
    prop.entity = &entity;
    prop.mainLayer = &placement.layer;
    prop.curPos = prop.origPos = transform.position + placement.offset;
    // Makes the sprite as large as the composition declares, whatever the frame's real size. At
    // scale 1, a declared width of 800 and a frame width of 400 give 1 / 400 * 800 / 400 = 0.005,
    // so 400 frame pixels cover 2 units, which is 800 / 400.
    prop.curScale =
        prop.origScale = {transform.scale.x / pixelDensity * entity.sourceWidth / frame.origWidth,
                          transform.scale.y / pixelDensity * entity.sourceHeight / frame.origHeight,
                          transform.scale.z};

    showFrame(prop, sheet, entity.bitmapName);
    prop.setPivot({(frame.x1 - frame.x0) * 0.5, (frame.y1 - frame.y0) * 0.5, 0.0});
    prop.setLocation(prop.origPos);
    prop.setScale(prop.origScale);
    // Since z grows away from the viewer, farther props get lower priorities: z = 0.5 with a nudge
    // of 2 gives -200 - 2 = -202.
    prop.setPriority(-prop.origPos.z * pixelDensity - entity.sortNudge);
    prop.setColor({transform.opacity, transform.opacity, transform.opacity, transform.opacity});
    prop.setRotation(0.0, 0.0, -transform.rotation.z);

    const bool isForeground = placement.fgLayer != nullptr && prop.origPos.z <= kForegroundZ;
    (isForeground ? *placement.fgLayer : placement.layer).insertProp(prop);
    return true;
}

void XmlLevel::checkDeclaredSize(const LevelEntity& entity, Vec2 frameSize) const {
    // The difference is relative to the frame: for a frame 400 wide, a declared 420 is off by 0.05
    // and passes, while 460 is off by 0.15 and warns.
    if (std::abs(1.0 - entity.sourceWidth / frameSize.x) > kSizeTolerance ||
        std::abs(1.0 - entity.sourceHeight / frameSize.y) > kSizeTolerance) {
        mLog.Print(TT_Warning,
                   "Mismatch between AfterEffects declared image size and actual image size. This "
                   "may cause display errors. Verify that AfterEffects has reloaded the latest "
                   "version of the asset.",
                   entity.bitmapName, "AE wh:", entity.sourceWidth, entity.sourceHeight,
                   "Sprite wh:", frameSize.x, frameSize.y);
    }
}

// Nested paths are relative to the folder of the file that names them: "parts/rock" within
// "caves/intro" is loaded as "caves/parts/rock". `loadAfterFX` then stores the joined path as the
// nested source, so this must run only once on freshly read modules. `bDown` is not passed on,
// because the outer load shifts nested props along with its own.
bool XmlLevel::loadSubModules(LevelModule& module, SpriteSheets spriteSheets, host::Layer& layer) {
    const std::string folder(File::stripFileName(module.source));
    bool success = true;
    for (const auto& nested : module.subModules) {
        success &= loadAfterFX(folder + nested->source, spriteSheets,
                               {.layer = layer, .offset = nested->offset}, *nested);
    }
    return success;
}

}  // namespace lumenfold::CVCommon
