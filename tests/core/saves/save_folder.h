/*
 * Lets a test plant or inspect save files on disk directly, without going through the game's data
 * classes. The helpers take a bare file name and join it to the persistent folder at the moment of
 * the call.
 */
#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/file.h"
#include "engine/storage/folders.h"

/// The files in the test's own data folder.
namespace test {

inline constexpr const char* CHARACTER_FILE = "CharacterData_saved.json";
inline constexpr const char* HOME_FILE = "HomeIslandData_saved.json";
inline constexpr const char* JUNGLE_FILE = "Jungle_IslandData_saved.json";
inline constexpr const char* CLOTHES_FILE = "ClothesData_saved.json";
inline constexpr const char* PROGRESS_FILE = "AchievementData_saved.json";
// Has no .json ending, unlike the names above.
inline constexpr const char* WALLET_FILE = "CharacterWalletData_saved";

inline bool HasSave(const std::string& name) { return std::filesystem::exists(engine::Folders::Persistent() / name); }

inline std::string ReadSave(const std::string& name) { return engine::ReadFile(engine::Folders::Persistent() / name); }

inline void WriteSave(const std::string& name, std::string_view bytes) {
  engine::WriteFile(engine::Folders::Persistent() / name, bytes);
}

}  // namespace test
