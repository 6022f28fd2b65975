#include "baselib/download/url_verifier.h"

namespace baselib {

void URLVerifier::Start() {
  if (m_urlGroup.empty()) return Settle({});
  if (m_worker.joinable()) return;
  // Cleared here and not by the worker, or a caller could take the end of an aborted run for this one's.
  m_isDone = false;
  m_worker = std::jthread([this] { Settle(m_urlGroup.front()); });
}

void URLVerifier::Abort() {
  m_worker = {};
  Settle({});
}

std::string URLVerifier::URL() const {
  const std::scoped_lock lock(m_lock);
  return m_url;
}

void URLVerifier::Settle(std::string url) {
  const std::scoped_lock lock(m_lock);
  m_url = std::move(url);
  m_isDone = true;
}

}  // namespace baselib
