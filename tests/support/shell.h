#pragma once

#include <filesystem>
#include <string>

namespace test {

/// Runs a command line in a folder and gives its standard output. Throws if it does not end with status 0.
std::string Shell(const std::filesystem::path& folder, const std::string& command);

/// Bytes that compress somewhat and differ at every offset, the same for the same seed.
std::string SampleBytes(size_t size, unsigned seed = 1);

}  // namespace test
