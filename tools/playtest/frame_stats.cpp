#include "playtest/frame_stats.h"

#include <ctime>

#include <sys/resource.h>

#include "engine/render/rendering.h"

namespace playtest {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double PeakMemoryMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

FrameStats FrameStats::Measure(Player& player, float seconds) {
  // The first drawing opens the context, compiles shaders and loads pictures.
  Rendering::DrawFrame();

  FrameStats stats;
  std::vector<double> logic(std::max(1L, std::lround(seconds * Time::FRAMES_PER_SECOND)));
  const double start = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
  for (double& cost : logic) {
    const double before = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    player.Step();
    cost = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - before;
    Rendering::DrawFrame();
    stats.drawCalls = std::max(stats.drawCalls, Rendering::DrawCalls());
  }
  stats.cpuMsPerFrame = (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start) / static_cast<double>(logic.size());

  std::sort(logic.begin(), logic.end());
  stats.logicMsMedian = logic[logic.size() / 2];
  stats.logicMs99 = logic[logic.size() * 99 / 100];
  stats.peakMemoryMib = PeakMemoryMib();
  return stats;
}

std::string FrameStats::ToJson() const {
  return fmt::format(
      R"({{"logic_ms_p50":{:.3f},"logic_ms_p99":{:.3f},"cpu_ms_per_frame":{:.2f},"draw_calls":{},"peak_rss_mib":{:.1f}}})",
      logicMsMedian, logicMs99, cpuMsPerFrame, drawCalls, peakMemoryMib);
}

}  // namespace playtest
