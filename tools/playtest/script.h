#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "playtest/monkey.h"

namespace playtest {

class FrameRecorder;

/// Carries out a script's commands, a line each, through a Player. docs/playtesting.md lists them.
class Script {
 public:
  explicit Script(Player& player);
  ~Script();

  /// A PlayFailure that this throws names the line.
  void Run(std::istream& lines);

 private:
  using Words = std::vector<std::string>;

  struct Command {
    /// Capitals stand for arguments: "until scene NAME".
    std::string form;
    std::function<void(const Words& arguments)> run;
  };

  void RunLine(const std::string& line);

  Player& m_player;
  Monkey m_monkey;
  std::unique_ptr<FrameRecorder> m_frames;
  std::vector<Command> m_commands;
};

}  // namespace playtest
