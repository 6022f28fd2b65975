/*
 * Builds a 200 MiB sample, has a child process serve it over loopback, and measures the library
 * against command-line tools on the same work. main writes the sample and starts the server before
 * any benchmark runs, because Download needs the url and the others read the file named large.
 * Each benchmark gives both forms of its work to Compare, which reports the best time of each
 * side, their ratio and the peak memory.
 */
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <poll.h>
#include <unistd.h>

#include "baselib/download/web_request_download.h"
#include "baselib/packing/compress.h"
#include "baselib/packing/crypt_utils.h"
#include "engine/storage/file.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/shell.h"

// Times the download, hashing and unpacking of a large file against the standard tools, turn and turn about.
namespace {

using namespace baselib;
using namespace std::chrono;

constexpr size_t MIB = 1 << 20;
constexpr size_t FILE_SIZE = 200 * MIB;
/// Packing is slow, so the packed sample is smaller.
constexpr size_t PACKED_SAMPLE_SIZE = 64 * MIB;
constexpr int ROUNDS = 5;

std::string In(const char* name) { return test::TemporaryFolder() / name; }
void Shell(const std::string& command) { test::Shell(test::TemporaryFolder(), command); }

/// The most memory held since the last call, in MiB.
double TakePeakMemory() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kib = 0;
  status >> kib;
  // Writing 5 resets the kernel's high-water mark to the present resident size, so the next call
  // sees just what came after this one.
  std::ofstream("/proc/self/clear_refs") << "5";
  return kib / 1024;
}

double SecondsFor(const std::function<void()>& work) {
  // Old outputs go before the clock starts, so deleting them costs neither side any time.
  Shell("rm -f out*");
  const auto start = steady_clock::now();
  work();
  return duration<double>(steady_clock::now() - start).count();
}

void Compare(benchmark::State& state, const std::function<void()>& ours, const std::string& tools) {
  double oursBest = ENDLESS;
  double toolsBest = ENDLESS;
  TakePeakMemory();
  for (auto _ : state) {
    toolsBest = std::min(toolsBest, SecondsFor([&] { Shell(tools); }));
    const double seconds = SecondsFor(ours);
    // Only our side is handed over as the iteration's time; with UseManualTime in main, the tools'
    // run stays out of the reported figure.
    state.SetIterationTime(seconds);
    oursBest = std::min(oursBest, seconds);
  }
  // A ratio below 1 means ours was faster: 0.5 s against 1 s gives 0.5.
  state.counters = {{"best_s", oursBest},
                    {"tools_best_s", toolsBest},
                    {"ratio", oursBest / toolsBest},
                    {"peak_rss_mib", TakePeakMemory()}};
}

void Download(benchmark::State& state, const std::string& url) {
  const auto ours = [&] {
    WebRequestDownload download(url);
    download.Start(test::TemporaryFolder(), "out", FILE_SIZE);
    while (!download.IsDone()) std::this_thread::sleep_for(1ms);
    if (std::filesystem::file_size(In("out")) != FILE_SIZE) state.SkipWithError("The download failed");
  };
  Compare(state, ours,
          fmt::format("curl -sf --noproxy '*' -o out {}out && dd if=out of=out2 bs=1024 status=none", url));
}

void Hash(benchmark::State& state) {
  Compare(
      state, [] { CryptUtils::Md5FromFile(In("large")); }, "md5sum large");
}

void Unpack(benchmark::State& state) {
  // Made before Compare, so packing is not timed, and named so that the removal of out* spares it.
  Shell(fmt::format("head -c {} large | xz --format=lzma --lzma1=preset=1,dict=4MiB > packed", PACKED_SAMPLE_SIZE));
  const auto ours = [&] {
    if (!Compress::DecompressFile(In("packed"), In("out"))) state.SkipWithError("Unpacking failed");
  };
  Compare(state, ours, "xz --format=lzma -dc packed > out");
}

/// The server holds the file in memory, so it runs in a process of its own. It tells its address and serves until its
/// reader has gone.
void Serve(const std::string& file) {
  test::LoopbackServer server;
  server.Serve("out", ReadFile(file));
  fmt::print("{}\n", server.Url());
  // A pipe is fully buffered, so without the flush the parent would wait in fscanf for an address
  // that never leaves this process.
  std::fflush(stdout);
  // No events are asked for, so poll wakes only on an error or hang-up, which comes when the
  // parent closes its end.
  pollfd output{STDOUT_FILENO};
  poll(&output, 1, -1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == std::string_view("--serve")) return Serve(argv[2]), 0;
  benchmark::Initialize(&argc, argv);
  {
    File large(In("large"), File::Mode::Create);
    for (unsigned part = 1; part <= FILE_SIZE / MIB; ++part) large.Write(test::SampleBytes(MIB, part));
  }
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  // At the end of main pclose shuts the pipe, which ends the child's poll, and then waits for the
  // child to exit.
  const std::unique_ptr<FILE, decltype(&pclose)> server(
      popen(fmt::format("'{}' --serve '{}'", self, In("large")).c_str(), "re"), pclose);
  char url[64]{};
  if (!server || std::fscanf(server.get(), "%63s", url) != 1) return 1;

  for (auto* entry : {benchmark::RegisterBenchmark("Download", Download, std::string(url)),
                      benchmark::RegisterBenchmark("Hash", Hash), benchmark::RegisterBenchmark("Unpack", Unpack)}) {
    entry->Iterations(ROUNDS)->UseManualTime()->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
}
