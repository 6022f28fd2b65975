/*
 * Turns each line of a script into a call on the Player, the Monkey, the FrameRecorder or a
 * helper. Run reads the lines in order and hands each to RunLine, which splits it into words and
 * tries the forms in the command table until Match accepts one. The words that stood in the places
 * of capitals then become the command's arguments. Trouble travels as exceptions: a helper throws,
 * and Run puts the line's number and text in front.
 */
#include "playtest/script.h"

#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "engine/storage/folders.h"
#include "playtest/census.h"
#include "playtest/frame_recorder.h"
#include "playtest/journeys/journeys.h"
#include "playtest/journeys/walking.h"
#include "world/travel/entrances_controller.h"
#include "world/travel/ship.h"

namespace playtest {
namespace {

/// A word with spaces stands in quotes.
std::vector<std::string> SplitIntoWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  // A word that begins with # ends the line, so the rest is a remark. The line: tap "Play Button"
  // # start, gives the two words tap and Play Button. A blank line gives none.
  for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) words.push_back(word);
  return words;
}

/// The words that stand where the form has capitals; none if the rest do not match.
std::optional<std::vector<std::string>> Match(const std::string& form, const std::vector<std::string>& words) {
  const std::vector<std::string> expected = SplitIntoWords(form);
  // The counts must agree, so a missing or surplus word rejects the form even when its beginning
  // fits.
  if (expected.size() != words.size()) return {};
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Only the first letter decides, so FILE.png takes any word and its ending is not checked.
    // With the form "until scene NAME", the words until, scene, Home give the one argument Home.
    if (std::isupper(expected[i].front())) {
      arguments.push_back(words[i]);
    } else if (expected[i] != words[i]) {
      return {};
    }
  }
  return arguments;
}

double Number(const std::string& word) {
  // A word that does not parse as a number stops the script here, before the command that wanted
  // it has begun.
  const Node node(word);
  if (!node.IsNumber()) throw PlayFailure(fmt::format("'{}' is not a number", word));
  return node.Number();
}

float Duration(const std::string& word) { return static_cast<float>(Number(word)); }

/// Whether the creature, once free, stands where it can walk: from there it can reach the jetty that leaves its scene.
void ExpectAshore(Player& player) {
  // The position is judged only after this wait, since the creature may still be under way before
  // it.
  WaitUntilFree(player);
  const bool isHome = Scenes::Active().Name() == "Home";
  // Home is left for the Jungle, and every other scene for Home. Where no such ship is found,
  // there is nothing to reach and the check passes.
  const Ref<world::Ship> ship = world::EntrancesController::GetEntranceShipObject(isHome ? "Jungle" : "Home");
  if (ship && !CanReach(ship->exitPoint->Position(), 1.5f)) {
    const Vec3 at = CreaturePosition();
    throw PlayFailure(
        fmt::format("the creature stands at ({:.1f}, {:.1f}, {:.1f}) in {}, from where it cannot walk to "
                    "its jetty",
                    at.x, at.y, at.z, Scenes::Active().Name()));
  }
}

[[noreturn]] void Kill() {
  // _Exit runs no destructors or exit handlers and need not write out buffered output, so what the
  // script has printed is flushed by hand first.
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace

Script::Script(Player& player) : m_player(player), m_monkey(player), m_frames(std::make_unique<FrameRecorder>(player)) {
  // The commands capture this, so they are valid only as long as this Script stays where it is.
  // Match has already fixed the number of arguments, which is why they index without a check.
  m_commands = {
      {"wait SECONDS", [&](const Words& w) { m_player.Wait(Duration(w[0])); }},
      {"until scene NAME", [&](const Words& w) { m_player.WaitForScene(w[0]); }},
      {"until shown OBJECT", [&](const Words& w) { m_player.WaitUntilShown(w[0]); }},
      {"until gone OBJECT", [&](const Words& w) { m_player.WaitUntilGone(w[0]); }},
      {"tap TARGET", [&](const Words& w) { m_player.Tap(w[0]); }},
      {"hold TARGET SECONDS", [&](const Words& w) { m_player.Hold(w[0], Duration(w[1])); }},
      {"drag TARGET TARGET", [&](const Words& w) { m_player.Drag(w[0], w[1]); }},
      {"key escape", [&](const Words&) { m_player.PressKey("Escape"); }},
      {"key menu", [&](const Words&) { m_player.PressKey("Menu"); }},
      {"clock SECONDS", [&](const Words& w) { m_player.MoveClock(Number(w[0])); }},
      {"pause", [&](const Words&) { m_player.Pause(); }},
      {"resume", [&](const Words&) { m_player.Resume(); }},
      {"video paid", [&](const Words&) { m_player.SetVideoOutcome(platform::VideoOutcome::Paid); }},
      {"video skipped", [&](const Words&) { m_player.SetVideoOutcome(platform::VideoOutcome::Skipped); }},
      {"video unavailable", [&](const Words&) { m_player.SetVideoOutcome(platform::VideoOutcome::Unavailable); }},
      {"walk X Z", [&](const Words& w) { WalkTo(m_player, Vec3(Number(w[0]), 0, Number(w[1]))); }},
      {"sail SCENE", [&](const Words& w) { SailTo(m_player, w[0]); }},
      {"journey NAME", [&](const Words& w) { PlayJourney(m_player, w[0]); }},
      {"monkey COUNT", [&](const Words& w) { m_monkey.Play(static_cast<int>(Number(w[0]))); }},
      {"shot FILE.png", [&](const Words& w) { m_player.Shoot(w[0]); }},
      {"listen FILE.wav SECONDS", [&](const Words& w) { m_player.Listen(w[0], Duration(w[1])); }},
      {"tree", [&](const Words&) { fmt::print("{}", DescribeTree()); }},
      {"ashore", [&](const Words&) { ExpectAshore(m_player); }},
      {"census", [&](const Words&) { fmt::print("{}", Census::Take(Folders::Persistent())); }},
      {"record", [&](const Words&) { m_frames->Start(); }},
      {"stats SECONDS", [&](const Words& w) { fmt::print("{}\n", m_frames->Measure(Duration(w[0])).ToJson()); }},
      {"kill", [&](const Words&) { Kill(); }},
  };
}

// Defined here because destroying the unique_ptr needs the whole FrameRecorder, which the header
// only declares.
Script::~Script() = default;

void Script::Run(std::istream& lines) {
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // The first failure ends the script. GameQuit is no std::exception, so it passes through
    // without a line number.
    try {
      RunLine(line);
    } catch (const std::exception& failure) {
      throw PlayFailure(fmt::format("line {}: {}: {}", number, line, failure.what()));
    }
  }
}

void Script::RunLine(const std::string& line) {
  const Words words = SplitIntoWords(line);
  if (words.empty()) return;
  std::vector<std::string_view> alike;
  for (const Command& command : m_commands) {
    if (const std::optional<Words> arguments = Match(command.form, words)) return command.run(*arguments);
    // Gathers forms for the error message in case none fits: "key back" ends in "expected key
    // escape or key menu".
    if (command.form.starts_with(words.front())) alike.push_back(command.form);
  }
  throw PlayFailure(alike.empty() ? "unknown command" : fmt::format("expected {}", fmt::join(alike, " or ")));
}

}  // namespace playtest
