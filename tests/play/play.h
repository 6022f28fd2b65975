#pragma once

#include <functional>
#include <string>

#include "playtest/journeys/journeys.h"
#include "playtest/player.h"
#include "support/engine_test.h"

/// A play-through is one or more runs of the whole game on one data folder:
///
///     Play([](Player& player) { StartPlaying(player); player.Tap("HomeButton"); EXPECT_TRUE(...); });
///     EXPECT_THAT(ReadSave("CharacterData_saved.json"), HasSubstr("Home"));
namespace playtest {

/// One run, from launch to the closing of the window. It has a process of its own, so nothing but its failures and its
/// files comes back: what it writes to captured variables is lost.
void Play(const PlayOptions& options, const std::function<void(Player&)>& run);
void Play(const std::function<void(Player&)>& run);

/// Ends a run at once, as a crash or a flat battery would.
[[noreturn]] void Kill();

/// A file of the data folder; empty when there is none.
std::string ReadSave(const std::string& name);
void WriteSave(const std::string& name, std::string_view contents);

}  // namespace playtest
