/*
 * Runs WebRequest against a small server in the same process, which can be told to redirect,
 * stall, cut off or flood its replies. Fetch sends one request and blocks until it ends, while
 * tests that look at a request in flight drive it by hand. Two kinds of failure are told apart
 * throughout: an HTTP error has a status and a body, a network error leaves the body empty where
 * it is checked. Limits and trusted roots are set on Network, not on a request, so they reach
 * beyond the request at hand.
 */
#include "engine/net/web_request.h"

#include "engine/net/network.h"
#include "engine/storage/file.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Server = test::LoopbackServer;
using enum WebRequest::Scope;

std::unique_ptr<WebRequest> Fetch(HttpRequest options, WebRequest::Scope scope = WebOnly) {
  auto request = std::make_unique<WebRequest>(std::move(options), scope);
  request->Send();
  request->Wait();
  return request;
}

void Redirect(Server& server, const std::string& path, const std::string& location) {
  // Captures by copy, because the handler runs long after the two strings passed in may be gone.
  server.Handle(path, [=](const Server::Request&) { return Server::Reply{302, "moved", {{"Location", location}}}; });
}

TEST(WebRequest, PostsABodyWithHeadersAndReadsAnErrorPage) {
  Server server;
  server.Handle("report it", [](const Server::Request& request) {
    return Server::Reply{500, request.method + request.headers.at("sign") + request.body};
  });
  // The length 3 is given because a plain literal would end at the zero byte. The reply is then 4
  // + 1 + 3 = 8 bytes: "POST", the header's value and the body.
  const auto request = Fetch({server.Url() + "report it", std::string("a\0b", 3), {{"sign", "s"}}});
  EXPECT_EQ(request->Status(), 500);
  EXPECT_EQ(request->Body(), std::string("POSTsa\0b", 8));
  EXPECT_TRUE(request->IsHttpError());
  EXPECT_FALSE(request->IsNetworkError());

  // A line break in a header value could start a header of its own, so the request fails before it
  // is sent: the server still counts one.
  EXPECT_TRUE(Fetch({.url = server.Url(), .headers = {{"a", "b\r\nsign: forged"}}})->IsNetworkError());
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(WebRequest, FollowsRedirectsUpToItsLimitAndNeverToAFile) {
  const std::string secret = test::TemporaryFolder() / "secret";
  WriteFile(secret, "secret");
  Server server;
  server.Serve("end", "found");
  Redirect(server, "near", "/end");
  Redirect(server, "far", "/near");
  Redirect(server, "trap", "file://" + secret);

  // One hop fits a limit of 1. "far" needs two, by way of "near", and fails.
  const auto near = Fetch({.url = server.Url() + "near", .redirectLimit = 1});
  EXPECT_EQ(near->Status(), 200);
  EXPECT_EQ(near->Body(), "found");
  EXPECT_TRUE(Fetch({.url = server.Url() + "far", .redirectLimit = 1})->IsNetworkError());
  // The scope allows files here, yet a redirect may not lead to one.
  EXPECT_TRUE(Fetch({server.Url() + "trap"}, WebAndFiles)->IsNetworkError());
}

TEST(WebRequest, ReadsFilesOnlyWhenAllowedTo) {
  // The percent sign begins no valid escape, so the name has to be taken as it stands.
  const std::string path = test::TemporaryFolder() / "a 100% file";
  WriteFile(path, "content");
  for (const std::string& url : {path, "file://" + path, "file:///" + path}) {
    EXPECT_EQ(Fetch({url}, WebAndFiles)->Body(), "content") << url;
    EXPECT_TRUE(Fetch({url})->IsNetworkError()) << url;
    // The added letter names a file that does not exist, which ends as a 404 and not as a network
    // error.
    EXPECT_EQ(Fetch({url + "s"}, WebAndFiles)->Status(), 404) << url;
  }
}

TEST(WebRequest, EndsOnATimeOutACutAndAnAbort) {
  Server server;
  server.Serve("file", "0123456789");
  for (const Server::Fault& fault : {Server::Fault{.staysSilent = true}, {.stallAfter = 5}, {.cutAfter = 5}}) {
    server.Misbehave("file", fault);
    const auto request = Fetch({.url = server.Url() + "file", .timeout = 500ms});
    EXPECT_TRUE(request->IsNetworkError());
    // Five of the ten bytes may have arrived, but a failed request hands out none of them.
    EXPECT_EQ(request->Body(), "");
  }

  server.Misbehave("file", {.stallAfter = 5});
  WebRequest request({server.Url() + "file"});
  request.Send();
  // Half of the ten bytes is exactly 0.5, so the comparison needs no tolerance. The bytes arrive
  // on another thread, hence the wait.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return request.Progress() == 0.5f; }));
  EXPECT_FALSE(request.IsDone());
  request.Abort();
  EXPECT_TRUE(request.IsDone());
  EXPECT_TRUE(request.IsNetworkError());
}

TEST(WebRequest, EndsWhenTheServerSendsTooMuchOrTooLittle) {
  Server server;
  const std::string body = std::string(20'000, 'x');
  server.Serve("file", body);
  // In turn: a flood without a stated length, a stated length above the limit, a drip whose 20 ms
  // gaps are shorter than the stall limit, silence, and a stall in mid-body. Each has to end in an
  // error within 5 seconds.
  for (const Server::Fault& fault : {Server::Fault{.omitsLength = true, .repeats = 100'000},
                                     {.statedLength = 100'000},
                                     {.dripEvery = 20ms},
                                     {.staysSilent = true},
                                     {.stallAfter = 5}}) {
    server.Misbehave("file", fault);
    const auto start = std::chrono::steady_clock::now();
    const auto request = Fetch({.url = server.Url() + "file",
                                .readsUntilClosed = true,
                                .maxBodySize = static_cast<int64_t>(body.size()),
                                .stallTimeout = 300ms});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_EQ(request->Body(), "");
    // Lifts the fault and lets a held reply go on, so the last fetch below gets the whole body.
    server.Release();
  }
  // The limit is inclusive: a body of exactly 20,000 bytes passes.
  EXPECT_EQ(Fetch({.url = server.Url() + "file", .maxBodySize = 20'000, .stallTimeout = 300ms})->Body(), body);
}

TEST(WebRequest, WaitsForItsTurnWhenTheHostHasAllTheConnectionsItMay) {
  Network::SetConnectionLimitPerHost(1);
  Server server;
  Server other;
  for (Server* one : {&server, &other}) one->Serve("file", "0123456789");
  server.Misbehave("file", {.stallAfter = 5});
  WebRequest first({server.Url() + "file"});
  first.Send();
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return first.Progress() == 0.5f; }));

  WebRequest second({server.Url() + "file"});
  second.Send();
  // Another host has room, and an exchange that waits too long for its turn times out.
  EXPECT_EQ(Fetch({other.Url() + "file"})->Body(), "0123456789");
  // Time spent waiting for a turn counts towards the timeout. This request never reaches the
  // server, which is why the count is 1 here and 2 at the end, not 3.
  EXPECT_TRUE(Fetch({.url = server.Url() + "file", .timeout = 200ms})->IsNetworkError());
  EXPECT_FALSE(second.IsDone());
  EXPECT_EQ(server.Requests().size(), 1u);

  server.Release();
  first.Wait();
  second.Wait();
  EXPECT_EQ(first.Body(), "0123456789");
  EXPECT_EQ(second.Body(), "0123456789");
  EXPECT_EQ(server.Requests().size(), 2u);
  // The limit is shared by all requests and would outlast this test.
  Network::SetConnectionLimitPerHost(0);
}

TEST(WebRequest, ChecksTheCertificatesRootAndName) {
  Server server(Server::Security::Tls);
  server.Serve("file", "content");
  std::string url = server.Url() + "file";
  // Has to come before SetTrustedRoots, as it checks that an unknown root is refused.
  EXPECT_THAT(Fetch({url})->Error(), testing::HasSubstr("certificate"));
  Network::SetTrustedRoots(server.CertificateFile());
  EXPECT_EQ(Fetch({url})->Body(), "content");
  EXPECT_THAT(Fetch({url.replace(url.find("127"), 9, "localhost")})->Error(), testing::HasSubstr("name"));
}

}  // namespace
}  // namespace engine
