#pragma once

#include <filesystem>
#include <string>

namespace playtest {

/// Where each of the thirty creatures is by the saved files alone: in a house, in a robot, carried as an egg or in a
/// gift, waiting in a gift at home, or still to be found where it comes from. It judges the records as the next start
/// of the game will hold them, read by the game's own load from a copy of the folder: the journal's step finished, a
/// damaged file taken from its last good copy, and every mend of that load made. The folder itself is only read, and
/// the game's records in memory are not looked at.
class Census {
 public:
  /// A line a creature. Throws PlayFailure naming every file that does not read, even from a good copy, and every
  /// creature that is nowhere or in two places.
  static std::string Take(const std::filesystem::path& dataFolder);
};

}  // namespace playtest
