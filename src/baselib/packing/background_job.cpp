/*
 * Polls the future once a frame without blocking, then delivers its text and destroys the object.
 */
#include "baselib/packing/background_job.h"

namespace baselib {

void BackgroundJob::Update() {
  if (m_thread.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  RunGuarded(Owner().name, [this] {
    // get() rethrows what the work threw, so it belongs inside the guard.
    const std::string result = m_thread.get();
    if (onFinished) onFinished(result);
  });
  Owner().DestroyNow();
}

}  // namespace baselib
