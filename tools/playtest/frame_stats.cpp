#include "playtest/frame_stats.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <utility>

#include <sys/resource.h>

#include "engine/base/application.h"
#include "engine/render/rendering.h"

namespace playtest {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Taken as the program starts, before the game does.
const auto STARTED = std::chrono::steady_clock::now();
bool hasDrawn = false;

double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

double PeakMemoryMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What the process holds now, which may be less than it once held.
double MemoryMib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

}  // namespace

FrameStats FrameStats::Measure(Player& player, float seconds) {
  FrameStats stats;
  // The first drawing opens the context, compiles shaders and loads pictures.
  Rendering::DrawFrame();
  if (!std::exchange(hasDrawn, true)) stats.firstFrameMs = Milliseconds(STARTED);

  // In the background the game draws nothing.
  const bool draws = !Application::IsPaused();
  std::vector<double> logic(std::max(1L, std::lround(seconds * Time::FRAMES_PER_SECOND)));
  const double start = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
  for (double& cost : logic) {
    const auto began = std::chrono::steady_clock::now();
    const double before = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    player.Step();
    cost = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - before;
    if (draws) {
      Rendering::DrawFrame();
      stats.drawCalls = std::max(stats.drawCalls, Rendering::DrawCalls());
    }
    stats.worstFrameMs = std::max(stats.worstFrameMs, Milliseconds(began));
  }
  stats.cpuMsPerFrame = (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start) / static_cast<double>(logic.size());

  std::sort(logic.begin(), logic.end());
  stats.logicMsMedian = logic[logic.size() / 2];
  stats.logicMs99 = logic[logic.size() * 99 / 100];
  stats.peakMemoryMib = PeakMemoryMib();
  stats.memoryMib = MemoryMib();
  return stats;
}

std::string FrameStats::ToJson() const {
  return fmt::format(
      R"({{"logic_ms_p50":{:.3f},"logic_ms_p99":{:.3f},"cpu_ms_per_frame":{:.2f},"draw_calls":{},"peak_rss_mib":{:.1f},)"
      R"("rss_mib":{:.1f},"worst_frame_ms":{:.1f},"first_frame_ms":{:.0f}}})",
      logicMsMedian, logicMs99, cpuMsPerFrame, drawCalls, peakMemoryMib, memoryMib, worstFrameMs, firstFrameMs);
}

}  // namespace playtest
