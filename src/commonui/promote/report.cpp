/*
 * Sends a stored report body as it stands through the signed requests, with no callback for the
 * answer.
 */
#include "commonui/promote/report.h"

#include "commonui/promote/c.h"
#include "commonui/promote/requests.h"
#include "commonui/promote/wire/report_request_model.h"

namespace commonui {

// The strings are taken by value because the routine can outlive the caller's own.
Routine Report::Resend(std::string appKey, std::string data) {
  co_await Requests::RequestInfo<ReportResponseModel>(C::REPORT_URL(), std::move(data), nullptr, std::move(appKey));
}

}  // namespace commonui
