#pragma once

#include <exception>

#include "engine/base/log.h"

namespace baselib {

/// Runs a step that is allowed to fail. A failure's message is logged as an error, and the result is false.
template <class Step>
bool TryOrLog(const Step& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    engine::Log::Error("{}", failure.what());
    return false;
  }
}

}  // namespace baselib
