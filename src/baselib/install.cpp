/*
 * Registers three component types with the engine in one call, then lets the UI toolkit install
 * its own.
 */
#include "baselib/install.h"

#include "baselib/download/web_request_download_test.h"
#include "baselib/routines/coroutine_executor.h"
#include "baselib/routines/coroutine_runner.h"
#include "baselib/ui/install.h"

namespace baselib {

void InstallBaselib() {
  RegisterComponents<CoroutineExecutor, CoroutineRunner, WebRequestDownloadTest>();
  InstallUiToolkit();
}

}  // namespace baselib
