/*
 * Writes a set of frame measurements as one line of JSON.
 */
#include "playtest/frame_stats.h"

#include <fmt/format.h>

namespace playtest {

std::string FrameStats::ToJson() const {
  // Values fill the placeholders by position, so keys and arguments must keep the same order;
  // doubled braces print single.
  return fmt::format(
      R"({{"logic_ms_p50":{:.3f},"logic_ms_p99":{:.3f},"cpu_ms_per_frame":{:.2f},"draw_calls":{},"screens_drawn":{:.2f},"peak_rss_mib":{:.1f},)"
      R"("rss_mib":{:.1f},"heap_mib":{:.1f},"worst_frame_ms":{:.1f},"worst_uncovered_frame_ms":{:.1f},)"
      R"("first_frame_ms":{:.0f}}})",
      logicMsMedian, logicMs99, cpuMsPerFrame, drawCalls, screensDrawn, peakMemoryMib, memoryMib, heapMib, worstFrameMs,
      worstUncoveredFrameMs, firstFrameMs);
}

}  // namespace playtest
