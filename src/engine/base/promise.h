#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A value to come, or the error that stopped it. The body runs at once, inside the constructor; it may settle the
/// promise then, later, or never. Only the first settling counts. Copies share one outcome.
///
///     Promise<int>([](auto resolve, auto reject) { resolve(7); }).Then([](int value) { ... });
template <class T>
class Promise {
 public:
  using Resolve = std::function<void(T)>;
  using Reject = std::function<void(const std::runtime_error&)>;

  explicit Promise(const std::function<void(Resolve, Reject)>& body) : m_state(std::make_shared<State>()) {
    const Reject reject = [state = m_state](const std::runtime_error& error) { state->Fail(error); };
    try {
      body([state = m_state](T value) { state->Settle(std::move(value)); }, reject);
    } catch (const std::runtime_error& error) {
      reject(error);
    }
  }

  bool IsPending() const { return !m_state->value && !m_state->error; }
  bool IsResolved() const { return m_state->value.has_value(); }
  bool IsRejected() const { return m_state->error.has_value(); }
  /// Only once resolved.
  const T& Value() const { return *m_state->value; }
  /// Only once rejected.
  const std::runtime_error& Error() const { return *m_state->error; }

  /// Calls one of the two when the promise settles, or at once when it has.
  const Promise& Then(std::function<void(const T&)> onResolved, Reject onRejected = {}) const {
    m_state->waiting.emplace_back(std::move(onResolved), std::move(onRejected));
    m_state->Notify();
    return *this;
  }

 private:
  struct State {
    std::optional<T> value;
    std::optional<std::runtime_error> error;
    std::vector<std::pair<std::function<void(const T&)>, Reject>> waiting;

    void Settle(T settled) {
      if (value || error) return;
      value = std::move(settled);
      Notify();
    }
    void Fail(const std::runtime_error& failure) {
      if (value || error) return;
      error = failure;
      Notify();
    }
    void Notify() {
      if (!value && !error) return;
      for (auto waiters = std::exchange(waiting, {}); auto& [onResolved, onRejected] : waiters) {
        if (value && onResolved) onResolved(*value);
        if (error && onRejected) onRejected(*error);
      }
    }
  };

  std::shared_ptr<State> m_state;
};

}  // namespace engine
