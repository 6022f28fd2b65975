/*
 * Runs file and text jobs on background threads and gathers what each hands back, among them a
 * compression whose callback starts the decompression.
 */
#include "baselib/packing/crypt_utils.h"
#include "engine/storage/file.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/shell.h"

namespace baselib {
namespace {

TEST(BackgroundJobs, EachHandsItsOwnResultToTheMainThreadAndLeaves) {
  const std::string folder = test::TemporaryFolder();
  const std::string content = test::SampleBytes(100'000);
  WriteFile(folder + "/plain", content);
  std::map<std::string, std::string> results;
  const auto keepAs = [&](const char* job) { return [&, job](const std::string& text) { results[job] = text; }; };

  CryptUtils::Md5FromFileAsyn(folder + "/plain", keepAs("file"));
  CryptUtils::Md5Asyn("abc", keepAs("text"));
  // The input does not exist, yet the callback must still come, with the word given to it.
  CryptUtils::DecompressFileLZMAAsyn(folder + "/missing", folder + "/none", "failed", keepAs("missing"));
  CryptUtils::CompressFileLZMAAsyn(folder + "/plain", folder + "/packed", "key", [&](const std::string& key) {
    CryptUtils::DecompressFileLZMAAsyn(folder + "/packed", folder + "/copy", key, keepAs("lzma"));
  });
  // Jobs keep a root object in the scene until they end. The wait holds through the chained pair
  // only because the second job starts before the first one's object goes, and it keeps the
  // captured locals alive long enough.
  ASSERT_TRUE(test::StepUntilThreadsGive([] { return Scenes::AllRoots().empty(); }));

  EXPECT_EQ(results, (decltype(results){{"file", CryptUtils::Md5(content)},
                                        {"text", "900150983CD24FB0D6963F7D28E17F72"},
                                        {"missing", "failed"},
                                        {"lzma", "key"}}));
  EXPECT_EQ(ReadFile(folder + "/copy"), content);
}

}  // namespace
}  // namespace baselib
