#pragma once

#include <string_view>

/// What the targets run. Each starts from nothing, so that one input alone repeats what it did.
namespace lumenfold::fuzz {

// TextReaders.cpp
bool readDocument(std::string_view input);
bool readJson(std::string_view input);
bool readPickle(std::string_view input);
bool readPattern(std::string_view input);
/// The file's JSON, or the deflated file itself.
bool readSave(std::string_view input);

// AssetReaders.cpp
bool readTexture(std::string_view input);
bool readBitmapFont(std::string_view input);
bool readOutlineFont(std::string_view input);
bool readFrameTable(std::string_view input);
bool readClipGeometry(std::string_view input);
bool readMaterial(std::string_view input);
bool readShader(std::string_view input);
bool readParticles(std::string_view input);
bool readTileMap(std::string_view input);
bool readComposition(std::string_view input);

// SoundReaders.cpp
bool readSoundFile(std::string_view input);
bool readEventProject(std::string_view input);

// PeerReaders.cpp
/// Lines of the editor channel, as a tool hears them.
bool readHostCalls(std::string_view input);
/// The same, as the editor host hears them.
bool readToolMessages(std::string_view input);
/// The body of a reply from the web services.
bool readReply(std::string_view input);

}  // namespace lumenfold::fuzz
