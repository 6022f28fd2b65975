/*
 * Collects entries from any thread in a locked list and hands them to listeners on the main
 * thread. A write there flushes at once, taking along what other threads left; their entries
 * otherwise wait for the next Flush.
 */
#include "engine/base/log.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Set during static initialisation, so it names the thread that starts the program.
const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<bool> isLogEnabled = true;
std::mutex pendingLock;
std::vector<LogEntry> pending;
bool isFlushing = false;

}  // namespace

Event<const LogEntry&> Log::OnEntry;

void Log::Write(LogLevel level, std::string text, std::string where) {
  if (!isLogEnabled && level != LogLevel::Exception) return;
  {
    const std::lock_guard lock(pendingLock);
    pending.push_back({level, std::move(text), std::move(where)});
  }
  if (std::this_thread::get_id() == mainThread) Flush();
}

void Log::CurrentException(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& exception) {
    Write(LogLevel::Exception, exception.what(), std::string(where));
  } catch (...) {
    Write(LogLevel::Exception, "Unknown exception", std::string(where));
  }
}

void Log::SetEnabled(bool isEnabled) { isLogEnabled = isEnabled; }

bool Log::IsEnabled() { return isLogEnabled; }

void Log::Flush() {
  // What a listener logs waits for the next flush, so that it cannot feed itself.
  if (std::exchange(isFlushing, true)) return;
  std::vector<LogEntry> entries;
  {
    const std::lock_guard lock(pendingLock);
    // Taken out under the lock but raised without it, since a listener that logs needs the same
    // lock.
    entries.swap(pending);
  }
  for (const LogEntry& entry : entries) OnEntry.Raise(entry);
  // Reached even if a listener throws: Raise catches that and logs it, which leaves an entry for
  // the next flush.
  isFlushing = false;
}

std::string_view Log::NameOf(LogLevel level) {
  constexpr std::string_view NAMES[] = {"error", "assert", "warning", "info", "exception"};
  return NAMES[static_cast<int>(level)];
}

}  // namespace engine
