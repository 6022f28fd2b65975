/*
 * Puts downloads through interruptions, refusals and misbehaving answers from a server on the same
 * machine. A typical test prepares a server fault or a partial file, lets Run make one attempt,
 * and then compares the error code, the finished file and what is left beside it. The partial file
 * holds the received bytes followed by 32 digits for the server's file time. The next attempt asks
 * with that time whether the file has changed and, on a 304, requests the remaining bytes, so a
 * resume takes two requests.
 */
#include <thread>

#include "baselib/download/url_verifier.h"
#include "baselib/download/web_request_download.h"
#include "baselib/download/web_request_download_test.h"
#include "baselib/settings/setting_reader.h"
#include "engine/net/network.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/shell.h"

namespace baselib {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Code = WebRequestDownload::ErrorCodeEnum;
using Server = test::LoopbackServer;
using testing::Contains;
using testing::ElementsAre;

/// The ticks of the server's default Last-Modified time.
const std::string TRAILER = "00000000000000639028224000000000";

class Download : public testing::Test {
 protected:
  Download() { server.Serve("pack/file", content); }

  // The 0 after the name states no size for the file. Progress and errors are only appended, so
  // successive calls add up until a caller clears them.
  void Begin(WebRequestDownload& download, int64_t speedLimit = 0, const std::string& name = "pack/file") {
    const auto update = [this](WebRequestDownload&, int64_t bytes, float, float fraction) {
      progress.push_back(fraction);
      received += bytes;
    };
    download.Start(
        root, name, 0, update, [this](WebRequestDownload& d) { errors.push_back(d.ErrorCode()); }, speedLimit);
  }

  /// One whole attempt, which must report a failure exactly once.
  Code Run(const std::string& url, std::chrono::milliseconds timeout = 20s, const std::string& name = "pack/file") {
    progress.clear();
    errors.clear();
    auto download = std::make_unique<WebRequestDownload>(url, timeout);
    Begin(*download, 0, name);
    EXPECT_TRUE(Finishes(*download));
    const Code code = download->ErrorCode();
    // The download is destroyed before the errors are compared, so a report made during its
    // destruction would count as well.
    download.reset();
    Log::Flush();
    EXPECT_EQ(errors, code == Code::None ? std::vector<Code>() : std::vector{code});
    return code;
  }
  Code Run() { return Run(server.Url()); }

  static bool Finishes(const WebRequestDownload& download) {
    return test::StepUntilThreadsGive([&] { return download.IsDone(); });
  }

  void BeginAndStall(WebRequestDownload& download) {
    received = 0;
    // Without a partial file the attempt starts at byte 0, so a count of exactly 3000 means that
    // the server is now holding back the other 2000.
    fs::remove(partial);
    server.Misbehave("pack/file", {.stallAfter = 3000});
    Begin(download);
    ASSERT_TRUE(test::StepUntilThreadsGive([&] { return received == 3000; }));
  }

  void LeavePartial(const std::string& bytes) {
    CreateParentFolder(partial);
    WriteFile(partial, bytes);
  }

  void ExpectOnlyTarget(const std::string& bytes) {
    EXPECT_EQ(ReadFile(target), bytes);
    EXPECT_FALSE(fs::exists(partial));
  }

  const std::string content = test::SampleBytes(5000);
  // Must be declared after content, from which it is built. The digits count 100-nanosecond ticks
  // since the year 1: 639028224000000000 of them are 739616 days, which is Thu, 01 Jan 2026.
  const std::string resumable = content.substr(0, 3000) + TRAILER;
  const fs::path root = test::TemporaryFolder() / "root";
  const fs::path target = root / "pack/file";
  const fs::path partial = root / "pack/file.download";
  Server server;
  std::vector<float> progress;
  std::vector<Code> errors;
  std::atomic<int64_t> received = 0;
};

TEST_F(Download, IsCutOffAndResumed) {
  server.Misbehave("pack/file", {.cutAfter = 3000});
  EXPECT_EQ(Run(), Code::DownloadError);
  EXPECT_EQ(ReadFile(partial), resumable);
  EXPECT_FALSE(fs::exists(target));

  EXPECT_EQ(Run(), Code::None);
  ExpectOnlyTarget(content);
  // 3000 of 5000 bytes are already on disk, so the first report must exceed 0.6.
  EXPECT_GT(progress.front(), 0.6f);
  EXPECT_EQ(progress.back(), 1);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].headers.at("if-modified-since"), "Mon, 01 Jan 0001 00:00:00 GMT");
  EXPECT_EQ(requests[0].headers.at("accept-encoding"), "identity");
  EXPECT_EQ(requests[1].headers.at("if-modified-since"), "Thu, 01 Jan 2026 00:00:00 GMT");
  EXPECT_EQ(requests[2].headers.at("range"), "bytes=3000-");
  EXPECT_FALSE(requests[2].headers.contains("if-modified-since"));
}

TEST_F(Download, KeepsNothingOfAChangedFileOrAnUnusablePartialOne) {
  server.Serve("pack/file", "short", Server::NEW_YEAR + 1s);
  // In turn: a good partial file of an older version, one shorter than the 32 digits of a trailer,
  // one without a trailer, and one whose number exceeds 64 bits.
  for (const std::string& left : {resumable, content.substr(0, 20), content, content + std::string(32, '9')}) {
    LeavePartial(left);
    EXPECT_EQ(Run(), Code::None);
    ExpectOnlyTarget("short");
  }
}

TEST_F(Download, DoesNotSpliceAFileThatChangesBetweenItsTwoRequests) {
  LeavePartial(resumable);
  server.Serve("pack/file", test::SampleBytes(5000, 2), Server::NEW_YEAR + 1s);
  // The first request is told that nothing changed, while the second meets the newer bytes.
  // Appending them to the old 3000 would mix two versions, so the attempt fails and the partial
  // file goes.
  server.Misbehave("pack/file", {.status = 304});
  EXPECT_EQ(Run(), Code::DownloadError);
  EXPECT_TRUE(fs::is_empty(root / "pack"));
}

TEST_F(Download, ARefusalGivesItsCodeAndDeletesThePartialFile) {
  for (const auto& [status, code] : {std::pair{404, Code::NotFound}, {403, Code::Forbidden}, {500, Code::NoResponse}}) {
    LeavePartial(resumable);
    server.Misbehave("pack/file", {.status = status});
    EXPECT_EQ(Run(), code);
    EXPECT_TRUE(fs::is_empty(root / "pack"));
  }
  EXPECT_THAT(test::LoggedLines(), Contains("OnFailed: Forbidden"));
  EXPECT_THAT(test::LoggedLines(), Contains(server.Url() + "pack/file\n==>ERROR_CODE:Forbidden"));

  const std::string closed = Server().Url();
  EXPECT_EQ(Run(closed), Code::DownloadError);
  EXPECT_EQ(Run("file:///"), Code::NoResponse);
  EXPECT_TRUE(fs::is_empty(root / "pack"));
}

TEST_F(Download, AnAnswerOfNotModifiedNeverLoops) {
  server.Handle("pack/file", [](const Server::Request&) { return Server::Reply{304}; });
  EXPECT_EQ(Run(), Code::Abort);
  EXPECT_EQ(server.Requests().size(), 1u);
  LeavePartial(resumable);
  EXPECT_EQ(Run(), Code::Abort);
  // One request from the first run and two from this one: the question about the time, then the
  // range, both answered by 304.
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(Download, TimesOutOnASilentServerButNotOnASlowBody) {
  server.Misbehave("pack/file", {.staysSilent = true});
  EXPECT_EQ(Run(server.Url(), 500ms), Code::TimeOut);
  EXPECT_FALSE(fs::exists(partial));

  WebRequestDownload download(server.Url(), 1s);
  BeginAndStall(download);
  // The pause exceeds the one-second time-out, which therefore covers the wait for an answer and
  // not the body that follows.
  std::this_thread::sleep_for(1200ms);
  server.Release();
  ASSERT_TRUE(Finishes(download));
  ExpectOnlyTarget(content);
}

TEST_F(Download, NoticesALengthThatIsWrongOrMissing) {
  server.Misbehave("pack/file", {.statedLength = 6000});
  // The connection ends 1000 bytes short, so no target appears. In the later cases the whole
  // content does arrive, and the target is kept although the attempt reports UnmatchedLength.
  EXPECT_EQ(Run(), Code::DownloadError);
  EXPECT_FALSE(fs::exists(target));

  fs::remove(partial);
  server.Misbehave("pack/file", {.omitsLength = true});
  EXPECT_EQ(Run(), Code::UnmatchedLength);
  ExpectOnlyTarget(content);

  server.Misbehave("pack/file", {.statedLength = 3000});
  EXPECT_EQ(Run(), Code::UnmatchedLength);
  ExpectOnlyTarget(content);

  server.Serve("pack/file", "");
  EXPECT_EQ(Run(), Code::UnmatchedLength);
  ExpectOnlyTarget("");
}

TEST_F(Download, AnotherRangeThanTheOneAskedForIsDroppedAndTheFileFetchedWhole) {
  const std::string remainder = content.substr(3000);
  for (const auto& [range, body] : {std::pair{"bytes 0-4999/5000", content},
                                    {"bytes 2000-4999/5000", remainder},
                                    {"", remainder},
                                    {"bytes */5000", remainder},
                                    // From the byte asked, but short of the end, of another file, or of no length.
                                    {"bytes 3000-3999/5000", remainder.substr(0, 1000)},
                                    {"bytes 3000-4999/9000", remainder},
                                    {"bytes 3000-4999/*", remainder},
                                    {"bytes 3000-4998/5000", remainder}}) {
    server.Handle("pack/file", [&, range, body](const Server::Request& request) {
      if (request.headers.contains("range")) {
        Server::Reply part{206, body, {{"Last-Modified", "Thu, 01 Jan 2026 00:00:00 GMT"}}};
        if (*range) part.headers.emplace("Content-Range", range);
        return part;
      }
      // The time stored in the partial file begins with Thu and gets a 304; the year 1 begins with
      // Mon and gets the whole file.
      const bool isUnchanged = request.headers.at("if-modified-since").starts_with("Thu");
      return isUnchanged ? Server::Reply{304} : Server::Reply{200, content};
    });
    LeavePartial(resumable);
    const size_t before = server.Requests().size();
    EXPECT_EQ(Run(), Code::None) << range;
    ExpectOnlyTarget(content);
    const auto requests = server.Requests();
    // Three requests: the time is asked, the answer to the range is dropped, and the file is
    // fetched whole as if nothing were on disk.
    ASSERT_EQ(requests.size(), before + 3) << range;
    EXPECT_EQ(requests.back().headers.at("if-modified-since"), "Mon, 01 Jan 0001 00:00:00 GMT");
  }

  // Where the whole file was asked for, there is nothing better to ask.
  for (const auto& [range, body] :
       {std::pair{"bytes 3000-4999/5000", remainder}, {"bytes 0-2999/5000", content.substr(0, 3000)}}) {
    fs::remove_all(root);
    server.Handle("pack/file", [range, body](const Server::Request&) {
      return Server::Reply{206, body, {{"Content-Range", range}}};
    });
    EXPECT_EQ(Run(), Code::DownloadError) << range;
    EXPECT_TRUE(fs::is_empty(root / "pack")) << range;
  }
}

TEST_F(Download, AHostileServerGetsNoMoreThanTheStatedSizeNorHoldsItOpen) {
  struct Case {
    const char* what;
    Server::Fault fault;
    int64_t fullLength;
    /// The most that the partial file keeps for the next attempt, before its trailer.
    size_t kept;
    std::chrono::milliseconds stall = 400ms;
  };
  const std::vector<Case> cases{
      {"is larger than its manifest states", {}, 4999, 0},
      {"states nothing and sends without end", {.omitsLength = true, .repeats = 100'000}, 5000, 5000},
      {"drips", {.dripEvery = 20ms}, 0, 100},
      // More than a kilobyte in each stall time-out, and yet slower than any phone.
      {"drips a kilobyte at a time", {.dripEvery = 2s, .dripSize = 1100}, 0, 5000, 4s},
      {"stalls", {.stallAfter = 3000}, 0, 3000},
  };
  for (const Case& hostile : cases) {
    fs::remove_all(root);
    server.Misbehave("pack/file", hostile.fault);
    errors.clear();
    const auto start = std::chrono::steady_clock::now();
    {
      // Every case must finish within its stall time plus 4 seconds, at most 8 in all, so waiting
      // out the 20 second time-out would fail.
      WebRequestDownload download(server.Url(), 20s, hostile.stall);
      download.Start(root, "pack/file", hostile.fullLength, {},
                     [&](WebRequestDownload& d) { errors.push_back(d.ErrorCode()); });
      ASSERT_TRUE(Finishes(download)) << hostile.what;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, hostile.stall + 4s) << hostile.what;
    EXPECT_THAT(errors, ElementsAre(Code::DownloadError)) << hostile.what;
    EXPECT_FALSE(fs::exists(target)) << hostile.what;
    const size_t kept = fs::exists(partial) ? fs::file_size(partial) : 0;
    // The trailer adds 32 bytes, so the stalled case may leave 3032. Where nothing may be kept the
    // bound is 0, and a missing file counts as 0.
    EXPECT_LE(kept, hostile.kept ? hostile.kept + TRAILER.size() : 0) << hostile.what;
    server.Release();
  }
}

TEST_F(Download, TheSettingsBoundAFileWithoutAManifestAndKeepTheSavesRoomToBeWritten) {
  const auto asset = baselib::SettingReader::ScriptableObject();
  // The settings are packaged content, which the thread sanitizer's build leaves out.
  if (!asset) GTEST_SKIP() << "no packaged settings in this build";
  baselib::SettingAsset& settings = *asset;
  // The asset is shared, so the test changes the live settings and must put this copy back at the
  // end.
  const baselib::SettingAsset original = settings;
  server.Serve("pack/file", test::SampleBytes(3 << 20));
  settings.DownloadSizeLimitMiB = 2;
  EXPECT_EQ(Run(), Code::DownloadError);
  settings.DownloadSizeLimitMiB = 4;
  EXPECT_EQ(Run(), Code::None);

  fs::remove_all(root);
  // 2 to the 40 MiB are 2 to the 60 bytes, far more than a disk has free, so the space check must
  // fail.
  settings.FreeSpaceKeptMiB = int64_t{1} << 40;
  EXPECT_EQ(Run(), Code::SpaceNotEnough);
  EXPECT_TRUE(fs::is_empty(root / "pack"));
  settings = original;
}

TEST_F(Download, FollowsARedirectAndEndsThoughTheServerStaysConnected) {
  server.Handle("moved/pack/file", [](const Server::Request&) {
    return Server::Reply{302, "Moved", {{"Location", "/pack/file"}}};
  });
  // All 5000 bytes are sent and then the connection stays open, so the length has to end the
  // download, not the closing of the connection.
  server.Misbehave("pack/file", {.stallAfter = content.size()});
  EXPECT_EQ(Run(server.Url() + "moved/"), Code::None);
  ExpectOnlyTarget(content);
}

TEST_F(Download, TakesOnlyATrustedCertificate) {
  Server secure(Server::Security::Tls);
  secure.Serve("pack/file", content);
  EXPECT_EQ(Run(secure.Url()), Code::DownloadError);
  EXPECT_TRUE(fs::is_empty(root / "pack"));
  Network::SetTrustedRoots(secure.CertificateFile());
  EXPECT_EQ(Run(secure.Url()), Code::None);
  ExpectOnlyTarget(content);
}

TEST_F(Download, RefusesANameThatLeavesItsFolder) {
  // A plain step up, one hidden behind a subfolder, an absolute path (even one inside the root)
  // and no name at all. They are turned down before a request is sent or a folder made.
  for (const std::string& name : std::vector<std::string>{"../file", "pack/../../file", root / "file", ""}) {
    EXPECT_EQ(Run(server.Url(), 20s, name), Code::DownloadError) << name;
  }
  EXPECT_TRUE(fs::is_empty(test::TemporaryFolder()));
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(Download, ReportsFullStorageAndFilesThatCannotBeMade) {
  CreateParentFolder(partial);
  // On Linux a write to /dev/full fails for lack of space, so the link stands in for a full disk.
  // Being the partial file, it has to be gone afterwards.
  fs::create_symlink("/dev/full", partial);
  EXPECT_EQ(Run(), Code::SpaceNotEnough);
  EXPECT_TRUE(fs::is_empty(root / "pack"));

  for (const fs::path& blocked : {target, partial}) {
    // A folder that is not empty cannot be overwritten by a file, so first the target and then the
    // partial file is out of reach.
    fs::create_directories(blocked / "occupied");
    EXPECT_EQ(Run(), Code::DownloadError);
    fs::remove_all(root);
  }
}

TEST_F(Download, EveryWayOfStoppingKeepsWhatArrived) {
  auto download = std::make_unique<WebRequestDownload>(server.Url());
  BeginAndStall(*download);
  // Cancel may take effect later, so the test has to wait; Abort below is done on return.
  // Destruction also saves the bytes but reports nothing, which is why two errors are expected,
  // not three.
  download->Cancel();
  ASSERT_TRUE(Finishes(*download));
  EXPECT_EQ(ReadFile(partial), resumable);

  BeginAndStall(*download);
  download->Abort();
  EXPECT_TRUE(download->IsDone());
  EXPECT_EQ(ReadFile(partial), resumable);

  BeginAndStall(*download);
  download.reset();
  EXPECT_EQ(ReadFile(partial), resumable);
  EXPECT_THAT(errors, ElementsAre(Code::Cancel, Code::Abort));
}

TEST_F(Download, ASecondStartAbortsTheFirstAndGoesOnFromIt) {
  WebRequestDownload download(server.Url());
  BeginAndStall(download);
  Begin(download);
  EXPECT_THAT(errors, ElementsAre(Code::Abort));
  server.Release();
  ASSERT_TRUE(Finishes(download));
  EXPECT_EQ(download.ErrorCode(), Code::None);
  // 3000 bytes before the restart and 2000 after it; a second start from zero would have given
  // 8000.
  EXPECT_EQ(received, 5000);
  ExpectOnlyTarget(content);
}

TEST_F(Download, ACallbackMayStartTheNextOne) {
  WebRequestDownload download(server.Url());
  // The name is not served, so this attempt fails and its callback starts the same object again,
  // which must not pass for done in between.
  download.Start(root, "missing", 0, {}, [&](WebRequestDownload& same) { Begin(same); });
  ASSERT_TRUE(Finishes(download));
  EXPECT_EQ(download.ErrorCode(), Code::None);
  ExpectOnlyTarget(content);
}

TEST_F(Download, StaysExactHoweverOftenItIsInterrupted) {
  const std::string large = test::SampleBytes(2'000'000);
  server.Serve("pack/file", large);
  WebRequestDownload download(server.Url());
  for (int i = 0; i < 60; ++i) {
    Begin(download);
    std::this_thread::sleep_for(i * 100us);
    // Two attempts in three are stopped explicitly; the third is left for the next Begin to abort.
    // The pauses grow from 0 to 5.9 milliseconds, so the cuts fall at different places.
    if (i % 3 == 0) download.Cancel();
    if (i % 3 == 1) download.Abort();
  }
  download.Abort();
  // An attempt that was stopped after its last byte asks for an empty range, and only the one after it succeeds.
  if (Run() != Code::None) EXPECT_EQ(Run(), Code::None);
  ExpectOnlyTarget(large);
}

TEST_F(Download, ASpeedLimitPausesAfterEachChunk) {
  const auto start = std::chrono::steady_clock::now();
  WebRequestDownload download(server.Url());
  Begin(download, 1);
  ASSERT_TRUE(Finishes(download));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 400ms);
}

TEST_F(Download, TheSampleComponentFetchesItsFile) {
  server.Serve("p001main", content);
  RegisterComponents<WebRequestDownloadTest>();
  test::Spawn(fmt::format("{{name: Sample, WebRequestDownloadTest: {{url: '{}'}}}}", server.Url()));
  ASSERT_TRUE(test::StepUntilThreadsGive([] { return std::ranges::count(test::LoggedLines(), "----Finished") == 1; }));
  EXPECT_EQ(ReadFile(Folders::Persistent() / "p001main"), content);
}

TEST(URLVerifier, PicksTheFirstAddressIfThereIsOne) {
  URLVerifier none({});
  none.Start();
  EXPECT_TRUE(none.IsDone());

  URLVerifier three({"a", "b", "c"});
  for (int run = 0; run < 2; ++run) {
    // The same object is run twice to show that Abort, which clears the address, leaves it ready
    // for another Start.
    three.Start();
    ASSERT_TRUE(test::StepUntilThreadsGive([&] { return three.IsDone(); }));
    EXPECT_EQ(three.URL(), "a");
    three.Abort();
    EXPECT_EQ(three.URL(), "");
  }
}

}  // namespace
}  // namespace baselib
