/*
 * Runs command lines for the tests and makes repeatable sample data.
 */
#include "support/shell.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

namespace test {

std::string Shell(const std::filesystem::path& folder, const std::string& command) {
  // If the folder cannot be entered, the command does not run and the failed cd causes the throw
  // below.
  FILE* pipe = popen(fmt::format("cd '{}' && {}", folder.string(), command).c_str(), "r");
  if (!pipe) throw std::runtime_error("Cannot start: " + command);
  std::string output;
  // An int keeps EOF apart from the byte 0xFF.
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  if (pclose(pipe) != 0) throw std::runtime_error("Failed: " + command);
  return output;
}

std::string SampleBytes(size_t size, unsigned seed) {
  constexpr unsigned WORDS = 2000;
  std::minstd_rand random(seed);
  std::string bytes;
  while (bytes.size() < size) bytes += fmt::format("word{}{}", random() % WORDS, static_cast<char>(random()));
  // The last word may run past the size.
  bytes.resize(size);
  return bytes;
}

}  // namespace test
