/*
 * Turns ABC text into MIDI by way of an outside program, through files in a temporary folder. The
 * text is written, the program run to its end, its output searched for complaints, and only then
 * is the MIDI file read; the folder goes on every way out, exceptions included.
 */
#include "bake/sound/abc.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {
namespace {

/// A private folder that goes with its owner.
class ScratchFolder {
 public:
  ScratchFolder() : m_path(std::filesystem::temp_directory_path() / "wuffet-tune-XXXXXX") {
    // mkdtemp writes the name it chose over the X's in `m_path` itself, so the path is right from
    // here on.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }

  std::string File(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

std::string ReadWhole(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

void Run(std::vector<std::string> command, const std::string& outputFile) {
  // These point into the strings of `command`, which must stay unchanged until the spawn; the null
  // marks the end of the list.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot run " + command[0]);
  waitpid(child, nullptr, 0);
}

/// Complaints read "Error in line-char 12-3 : reason", or the same with "Warning".
void ThrowFirstComplaint(const Source& abc, const std::string& output) {
  std::istringstream lines(output);
  for (std::string text; std::getline(lines, text);) {
    int line = 0;
    int reason = 0;
    // Only the line number counts towards the result, as %* stores nothing and %n is not counted.
    // `reason` becomes the offset of the text after the colon.
    if (std::sscanf(text.c_str(), "%*s in line-char %d-%*d : %n", &line, &reason) == 1) {
      throw SourceError(abc.file, line, text.substr(reason));
    }
  }
}

}  // namespace

std::string AbcToMidi(const Source& abc) {
  const ScratchFolder folder;
  // The stream is a temporary, so the file is flushed and closed before the program opens it.
  std::ofstream(folder.File("tune.abc")) << abc.text;
  Run({"abc2midi", folder.File("tune.abc"), "-o", folder.File("tune.mid")}, folder.File("output"));
  ThrowFirstComplaint(abc, ReadWhole(folder.File("output")));
  std::string midi = ReadWhole(folder.File("tune.mid"));
  // A file that was never written also reads as empty, so it ends here.
  if (midi.empty()) throw SourceError(abc.file, 1, "there is no tune");
  return midi;
}

}  // namespace bake
