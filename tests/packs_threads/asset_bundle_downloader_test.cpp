/*
 * Drives the pool that downloads a list of bundles with several workers, against a loopback server
 * that can refuse, cut off or stall a request. Start takes a target folder, the names and a
 * manifest; the tests then step until the pool reaches the expected state and compare its lists of
 * completed and failed names with the files on disk. Some tests stop, restart or destroy the pool
 * in the middle of its work, and one goes through the size and CRC checks that decide whether a
 * bundle is put in place.
 */
#include "packs/asset_bundle_downloader.h"

#include "baselib/packing/compress.h"
#include "engine/storage/crypto/checksum.h"
#include "engine/storage/file.h"
#include "packs/resources_manifest.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/shell.h"

namespace packs {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// Several workers at once, with callbacks that start one another's next bundles, under the thread sanitizer.
class BundlePool : public testing::Test {
 protected:
  BundlePool() {
    auto raw = std::make_shared<ResourcesManifestRawData>();
    for (int i = 0; i < 8; ++i) {
      const std::string name = fmt::format("pack/b{}", i);
      // Bundle i has 3000 + i bytes made from i, so a file can be checked against its own sample:
      // pack/b7 must equal SampleBytes(3007, 7).
      const std::string bytes = test::SampleBytes(3000 + i, i);
      server.Serve("srv/" + name, bytes);
      raw->AssetBundles.push_back({name, {.AssetBundleName = name, .Size = static_cast<int64_t>(bytes.size())}});
      names.push_back(name);
    }
    manifest = std::make_shared<ResourcesManifest>(raw);
  }

  const fs::path root = test::TemporaryFolder() / "live";
  // The pools are locals of the test bodies and so are gone before this server is.
  test::LoopbackServer server;
  std::vector<std::string> names;
  std::shared_ptr<ResourcesManifest> manifest;
};

TEST_F(BundlePool, EndsWhenEveryBundleHasArrivedOrFailed) {
  for (int round = 0; round < 4; ++round) {
    fs::remove_all(root);
    // A fault serves one request, so both are queued anew in each round. One cut is enough to fail
    // b5: a second request would have met no fault and succeeded.
    server.Misbehave("srv/pack/b2", {.status = 404});
    server.Misbehave("srv/pack/b5", {.cutAfter = 100});
    AssetBundleDownloader pool(server.Url() + "srv/", 3);
    std::vector<std::string> list = names;
    // A name that the manifest does not know ends up in none of the three lists and does not keep
    // the pool from getting done.
    list.insert(list.begin() + 3, "pack/unknown");
    ASSERT_TRUE(pool.Start(root, list, manifest));
    ASSERT_TRUE(test::StepUntilThreadsGive([&] { return pool.IsDone(); }));
    EXPECT_EQ(pool.ErrorCode(), emErrorCode::DownloadFailed);
    EXPECT_THAT(pool.FailedDownloads(), UnorderedElementsAre("pack/b2", "pack/b5"));
    EXPECT_THAT(pool.CompleteDownloads(),
                UnorderedElementsAre("pack/b0", "pack/b1", "pack/b3", "pack/b4", "pack/b6", "pack/b7"));
    EXPECT_TRUE(pool.ImcompleteDownloads().empty());
    EXPECT_EQ(ReadFile(root / "pack/b7"), test::SampleBytes(3007, 7));
  }
}

TEST_F(BundlePool, AStopFromTheMainThreadEndsTheStalledWorkersWithoutStartingMore) {
  for (const std::string& name : names) server.Misbehave("srv/" + name, {.stallAfter = 1000});
  auto pool = std::make_unique<AssetBundleDownloader>(server.Url() + "srv/", 3);
  ASSERT_TRUE(pool->Start(root, names, manifest));
  // Three workers hold at 1000 bytes each, 3 x 1000 = 3000, while five names still wait for a
  // worker.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return pool->CompletedSize() == 3000; }));
  pool->Cancel();
  // The three running bundles count as failed after the stop. The other five were never asked for,
  // so the server stays at 3 requests, and IsDone stays false.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return pool->FailedDownloads().size() == 3; }));
  EXPECT_FALSE(pool->IsDone());
  EXPECT_EQ(server.Requests().size(), 3u);

  // Started again, it aborts what runs and goes through the list; destroyed meanwhile, it calls nothing back.
  server.Release();
  ASSERT_TRUE(pool->Start(root, {"pack/b0", "pack/b1"}, manifest));
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return pool->IsDone(); }));
  EXPECT_THAT(pool->CompleteDownloads(), UnorderedElementsAreArray({"pack/b0", "pack/b1"}));
  for (const std::string& name : names) server.Misbehave("srv/" + name, {.stallAfter = 1000});
  ASSERT_TRUE(pool->Start(root, names, manifest));
  // Requests() counts from the start of the test, the first run's three included, so this waits
  // for a total and not for eight requests of the present run.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return server.Requests().size() >= 8; }));
  // The pool is destroyed while its requests are stalled; the server lets go only afterwards.
  pool.reset();
  server.Release();
}

TEST_F(BundlePool, CanBeDestroyedWhileItsWorkersStartOneAnother) {
  for (int round = 0; round < 20; ++round) {
    fs::remove_all(root);
    auto pool = std::make_unique<AssetBundleDownloader>(server.Url() + "srv/", 3);
    ASSERT_TRUE(pool->Start(root, names, manifest));
    // The first completed bundle marks the time when a worker turns to its next name. Whether the
    // destruction falls into that moment depends on the threads, hence the 20 rounds.
    ASSERT_TRUE(test::StepUntilThreadsGive([&] { return !pool->CompleteDownloads().empty(); }));
    pool.reset();
  }
}

TEST_F(BundlePool, ANameThatHoldsTheCompressedEndingStillEnds) {
  // Here .7z stands inside the name and the record does not set IsCompress, so the bundle must be
  // asked for and stored under its full name. "odd bundle" has the 10 bytes that the record
  // states.
  const std::string odd = "pack/old.7z.b0";
  server.Serve("srv/" + odd, "odd bundle");
  manifest->RawData->AssetBundles.push_back({odd, {.AssetBundleName = odd, .Size = 10}});
  AssetBundleDownloader pool(server.Url() + "srv/", 1);
  // A new manifest is built from the extended raw data, so the test does not rely on the fixture's
  // manifest noticing a record added later.
  ASSERT_TRUE(pool.Start(root, {odd}, std::make_shared<ResourcesManifest>(manifest->RawData)));
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return pool.IsDone(); }));
  EXPECT_EQ(pool.ErrorCode(), emErrorCode::None);
  EXPECT_EQ(ReadFile(root / odd), "odd bundle");
}

TEST_F(BundlePool, ABundleIsInPlaceOnlyWhenItsSizeAndCrcAreThoseOfItsManifest) {
  const std::string bytes = test::SampleBytes(3000, 9);
  const auto size = static_cast<int64_t>(bytes.size());
  const uint32_t crc = Crc32(bytes);
  // A megabyte of zeros packs into a small file but unpacks to far more than the 3000 bytes listed
  // for it. CompressFile leaves its result beside the input, with .7z added to the name.
  WriteFile(test::TemporaryFolder() / "zeros", std::string(1 << 20, '\0'));
  baselib::Compress::CompressFile(test::TemporaryFolder() / "zeros");
  WriteFile(test::TemporaryFolder() / "bundle", bytes);
  baselib::Compress::CompressFile(test::TemporaryFolder() / "bundle");
  const std::string bomb = ReadFile(test::TemporaryFolder() / "zeros.7z");
  const std::string packed = ReadFile(test::TemporaryFolder() / "bundle.7z");
  WriteFile(test::TemporaryFolder() / "empty", "");
  baselib::Compress::CompressFile(test::TemporaryFolder() / "empty");
  const std::string packedEmpty = ReadFile(test::TemporaryFolder() / "empty.7z");
  const auto packedSize = [](const std::string& file) { return static_cast<int64_t>(file.size()); };

  struct Case {
    const char* what;
    std::string served;
    ResourcesManifestRawData::AssetBundle listed;
    bool isInPlace;
  };
  // A size or CRC is checked where the record states it: an empty record accepts the bytes as they
  // come, while one with just a CRC refuses other bytes. For a packed bundle CompressSize is held
  // against the .7z file and Size against what it unpacks to. Unpacking to nothing fails even when
  // no size is stated.
  const std::vector<Case> cases{
      {"the listed bundle", bytes, {.Size = size, .Crc = crc}, true},
      {"other bytes of the same size", test::SampleBytes(3000, 8), {.Size = size, .Crc = crc}, false},
      {"a shorter file", bytes.substr(0, 2000), {.Size = size, .Crc = crc}, false},
      {"a longer file", bytes + "more", {.Size = size}, false},
      {"the bytes of a record that states neither size nor CRC", bytes, {}, true},
      {"other bytes of a record that states only its CRC", test::SampleBytes(2000, 8), {.Crc = crc}, false},
      {"a packed file that unpacks to nothing, for a record that states no size",
       packedEmpty,
       {.CompressSize = packedSize(packedEmpty), .IsCompress = true},
       false},
      {"the listed bundle, packed",
       packed,
       {.Size = size, .CompressSize = packedSize(packed), .IsCompress = true, .Crc = crc},
       true},
      {"a packed file that unpacks to more",
       bomb,
       {.Size = size, .CompressSize = packedSize(bomb), .IsCompress = true},
       false},
      {"a packed file longer than listed",
       packed + "more",
       {.Size = size, .CompressSize = packedSize(packed), .IsCompress = true},
       false},
  };
  for (const Case& served : cases) {
    // Each case starts with an empty folder, so a file from the case before cannot satisfy the
    // checks on disk.
    fs::remove_all(root);
    ResourcesManifestRawData::AssetBundle listed = served.listed;
    listed.AssetBundleName = "pack/listed";
    const auto raw = std::make_shared<ResourcesManifestRawData>();
    raw->AssetBundles.push_back({listed.AssetBundleName, listed});
    server.Serve(listed.IsCompress ? "srv/pack/listed.7z" : "srv/pack/listed", served.served);
    AssetBundleDownloader pool(server.Url() + "srv/", 1);
    ASSERT_TRUE(pool.Start(root, {"pack/listed"}, std::make_shared<ResourcesManifest>(raw)));
    ASSERT_TRUE(test::StepUntilThreadsGive([&] { return pool.IsDone(); }));
    EXPECT_EQ(pool.CompleteDownloads().size(), served.isInPlace ? 1u : 0u) << served.what;
    EXPECT_EQ(pool.FailedDownloads().size(), served.isInPlace ? 0u : 1u) << served.what;
    EXPECT_EQ(fs::exists(root / "pack/listed"), served.isInPlace) << served.what;
    // Served plain or packed, an accepted bundle ends up as the same unpacked bytes, and the .7z
    // file is gone in either outcome.
    if (served.isInPlace) EXPECT_EQ(ReadFile(root / "pack/listed"), bytes) << served.what;
    EXPECT_FALSE(fs::exists(root / "pack/listed.7z")) << served.what;
  }
}

TEST(BundlePoolStart, WithoutAManifestIsDoneAtOnceWithAParameterError) {
  AssetBundleDownloader pool("http://127.0.0.1:9/", 1);
  // Start refuses, yet the pool counts as done, so a caller that waits for IsDone does not hang
  // and can read the reason from ErrorCode.
  EXPECT_FALSE(pool.Start("live", {"a"}, nullptr));
  EXPECT_TRUE(pool.IsDone());
  EXPECT_EQ(pool.ErrorCode(), emErrorCode::ParameterError);
  EXPECT_THAT(test::LoggedLines(), testing::Contains("AssetBundleDownloader: Start -> resources_manifest is null"));
}

}  // namespace
}  // namespace packs
