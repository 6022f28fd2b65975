/*
 * Holds the path rewriting and source choice behind asset loads. SetGameFolderName sets the prefix
 * that MainAppPathOf looks for, so it has to run before a sub game's assets are loaded.
 */
#include "packs/resources_manager.h"

#include "baselib/files/file_helper.h"

namespace packs {

void ResourcesManager::SetGameFolderName(const std::string& gameName) {
  GAME_FOLDER = gameName;
  SUBGAME_RESOURCES_DIRECTORY = "Assets/Game/" + gameName + "/";
}

// With the game "Foo", "Assets/Game/Foo/a.png" becomes "Assets/MainApp/a.png"; a path without the
// prefix comes back unchanged.
std::string ResourcesManager::MainAppPathOf(const std::string& asset) {
  std::string path = asset;
  const std::string& from = SUBGAME_RESOURCES_DIRECTORY;
  const std::string to = MAINGAME_RESOURCES_DIRECTORY;
  for (std::size_t at = path.find(from); at != std::string::npos; at = path.find(from, at + to.size())) {
    path.replace(at, from.size(), to);
  }
  return path;
}

std::string ResourcesManager::ResourcePathOf(const std::string& asset) {
  return baselib::FileHelper::AbsoluteToRelativePath(RESOURCES_LOCAL_DIRECTORY,
                                                     baselib::FileHelper::GetPathWithoutExtension(asset));
}

// The pattern is asked anew at each call, so replacing LoadPattern takes effect from the next
// load.
bool ResourcesManager::UsesBundles() {
  const LoadPatternEnum pattern = LoadPattern->ResourcesLoadPatternEnum();
  return pattern == LoadPatternEnum::AssetBundle || pattern == LoadPatternEnum::All;
}

bool ResourcesManager::UsesResources() {
  const LoadPatternEnum pattern = LoadPattern->ResourcesLoadPatternEnum();
  return pattern == LoadPatternEnum::Original || pattern == LoadPatternEnum::All;
}

}  // namespace packs
