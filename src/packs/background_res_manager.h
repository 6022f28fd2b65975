#pragma once

#include <functional>
#include <string>
#include <vector>

#include "baselib/singletons/boot_mono_singleton.h"
#include "packs/common.h"

namespace packs {

/// Fetches zip packages of content while the app runs and unpacks them; the next start moves them into the live packs
/// before any launch content is made. Each package is a task that survives restarts in "task_info.json".
class BackgroundResManager final : public baselib::BootMonoSingleton<BackgroundResManager> {
 public:
  using LuaExecutor = std::function<void(const std::string&)>;

  /// One package.
  class BackgroundDownloadTask {
   public:
    enum class TaskState { ToBeDownloaded, ToBeUncompressed, ToBeCopied, ToBeExecuted, Finished };

    static void Describe(Fields<BackgroundDownloadTask>& fields);

    BackgroundDownloadTask() = default;
    /// The folder is the address up to its last '/', the archive's name what follows.
    BackgroundDownloadTask(const std::string& fullUrl, std::string infoLuaCmd);

    TaskState state() const { return static_cast<TaskState>(m_state); }
    /// Logs the change.
    void state(TaskState value);
    std::string FileFullName() const;

    /// Takes the next steps until the state is `stopAt`. Each try costs a frame, so a step that keeps failing does
    /// not hold the game up.
    Routine Run(TaskState stopAt, bool skipError);
    /// Whether the archive is the one that was fetched; if not, it is to be fetched again.
    bool CheckFileStateRight();

    std::string url;
    std::string md5;
    std::string luaCmd;
    std::string fileName;
    std::string downloadedTime;
    std::string deployedTime;
    /// For this run only.
    bool isErrorExist = false;

   private:
    Routine Download();
    Routine Uncompress();
    Routine Copy();
    Routine Execute();
    /// The archive's name comes from the list on disk, so it must be a plain name.
    bool HasSafeFileName() const;

    int m_state = static_cast<int>(TaskState::ToBeDownloaded);
  };

  struct BGDTasks {
    static void Describe(Fields<BGDTasks>& fields) { fields.Optional("tasks", &BGDTasks::tasks); }

    std::vector<BackgroundDownloadTask> tasks;
  };

  /// Under the live pack root.
  static const std::string& BG_RES_ROOT();
  static const std::string& TASK_INFO_FILE();
  static std::string UnzippedFolder() { return BG_RES_ROOT() + "unzipped/"; }
  static std::string DeployTarget();

  /// Moves the unpacked packages into place and runs their commands. Ends after the last task.
  static Routine CheckTaskFinished();
  /// Ignores an address that is empty, names no file, or lies in a folder that a task already has.
  static void AddTask(const std::string& url, const std::string& infoLuaCmd);
  /// Fetches and unpacks in the background, until every task waits to be moved into place.
  static void Run();
  static void SetLuaExecutor(LuaExecutor action);
  static bool HasTaskToRun();
  static void Save();

  static std::vector<BackgroundDownloadTask>& Tasks() { return Instance()->m_tasks.tasks; }

 private:
  void Init() override;
  Routine RunYield();

  BGDTasks m_tasks;
  LuaExecutor m_luaExecutor;
};

}  // namespace packs
