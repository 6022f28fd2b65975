#pragma once

#include <filesystem>
#include <string>

namespace playtest {

/// Where each of the thirty creatures is by the saved files alone: in a house, in a robot, carried as an egg or in a
/// gift, waiting in a gift at home, or still to be found where it comes from. It reads the files as they lie, and not
/// the game's records in memory.
class Census {
 public:
  /// A line a creature. Throws PlayFailure naming every file that does not read and every creature that is nowhere.
  static std::string Take(const std::filesystem::path& dataFolder);
};

}  // namespace playtest
