#include "playtest/frame_recorder.h"

#include <ctime>
#include <fstream>
#include <utility>

#include <malloc.h>
#include <sys/resource.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define PLAYTEST_HAS_SANITIZED_HEAP
#endif
#endif

#include "engine/base/application.h"
#include "engine/render/rendering.h"

namespace playtest {
namespace {

/// Taken as the program starts, before the game does.
const auto STARTED = std::chrono::steady_clock::now();

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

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

/// What the program has allocated and not freed. The resident set keeps what the allocator holds on to as well, which
/// under the sanitizers is most of what was ever freed.
double HeapMib() {
  constexpr double MIB = 1024.0 * 1024.0;
#ifdef PLAYTEST_HAS_SANITIZED_HEAP
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / MIB;
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / MIB;
#endif
}

}  // namespace

FrameRecorder::FrameRecorder(Player& player) : m_player(player) {
  m_player.OnStepped = [this](Clock::time_point began, double logicMs) { Record(began, logicMs); };
}

FrameRecorder::~FrameRecorder() { m_player.OnStepped = nullptr; }

void FrameRecorder::Start() {
  if (std::exchange(m_isRecording, true)) return;
  m_frames.clear();
  m_drawCalls = 0;
  m_screensDrawn = 0;
  m_framesDrawn = 0;
  m_lookingMs = 0;
  m_startCpuMs = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

void FrameRecorder::Record(Clock::time_point began, double logicMs) {
  if (!m_isRecording) return;
  // In the background the game draws nothing.
  if (!Application::IsPaused()) {
    // The first drawing opens the context, compiles shaders and loads pictures.
    Rendering::DrawFrame();
    m_drawCalls = std::max(m_drawCalls, Rendering::DrawCalls());
    m_screensDrawn += Rendering::ScreensDrawn();
    ++m_framesDrawn;
  }
  const bool isFirst = !m_hasDrawn && !Application::IsPaused();
  if (isFirst) {
    m_firstFrameMs = Milliseconds(STARTED);
    m_hasDrawn = true;
  }
  const double wallMs = Milliseconds(began);
  // Looking for a cover walks the scene, which the game itself never does: that time is not the game's.
  const double lookedAt = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  const bool isCovered = !Application::IsPaused() && IsScreenCovered();
  m_lookingMs += Milliseconds(CLOCK_THREAD_CPUTIME_ID) - lookedAt;
  m_frames.push_back({logicMs, wallMs, std::exchange(m_isCovered, isCovered), isFirst});
}

FrameStats FrameRecorder::Measure(float seconds) {
  Start();
  m_player.Wait(seconds);
  m_isRecording = false;
  FrameStats stats;
  stats.firstFrameMs = std::exchange(m_firstFrameMs, 0);
  if (m_frames.empty()) return stats;

  const double cpuMs = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - m_startCpuMs - m_lookingMs;
  stats.cpuMsPerFrame = cpuMs / static_cast<double>(m_frames.size());
  stats.drawCalls = m_drawCalls;
  stats.screensDrawn = m_framesDrawn ? m_screensDrawn / m_framesDrawn : 0;
  std::vector<double> logic;
  for (const Frame& frame : m_frames) {
    if (frame.isFirst) continue;
    logic.push_back(frame.logicMs);
    stats.worstFrameMs = std::max(stats.worstFrameMs, frame.wallMs);
    if (!frame.wasCovered) stats.worstUncoveredFrameMs = std::max(stats.worstUncoveredFrameMs, frame.wallMs);
  }
  if (logic.empty()) logic.push_back(m_frames.front().logicMs);
  std::sort(logic.begin(), logic.end());
  stats.logicMsMedian = logic[logic.size() / 2];
  stats.logicMs99 = logic[logic.size() * 99 / 100];
  stats.peakMemoryMib = PeakMemoryMib();
  stats.memoryMib = MemoryMib();
  stats.heapMib = HeapMib();
  return stats;
}

}  // namespace playtest
