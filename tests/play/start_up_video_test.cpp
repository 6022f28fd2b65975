/*
 * Plays the start-up one step past the Intro scene and checks that the video libraries are still
 * not loaded, by the module's own flag and by the process's memory map.
 */
#include <fstream>

#include "engine/video/video_module.h"
#include "play.h"

namespace playtest {
namespace {

std::string MappedFiles() {
  // Linux lists every file mapped into the process here.
  std::ifstream maps("/proc/self/maps");
  return {std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
}

TEST(StartUp, TheMenuOpensWithoutLoadingTheVideoLibraries) {
  Play([](Player& player) {
    player.WaitForScene("Intro");
    player.Step();
    EXPECT_FALSE(VideoModule::IsLoaded());
    const std::string files = MappedFiles();
    EXPECT_THAT(files, testing::Not(testing::HasSubstr("video_module.so")));
    EXPECT_THAT(files, testing::Not(testing::HasSubstr("libavcodec")));
  });
}

}  // namespace
}  // namespace playtest
