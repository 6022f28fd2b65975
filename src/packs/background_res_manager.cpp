#include "packs/background_res_manager.h"

#include <filesystem>

#include "baselib/download/web_request_download.h"
#include "baselib/helpers/extensions.h"
#include "baselib/packing/crypt_utils.h"
#include "baselib/packing/zip_helper.h"
#include "baselib/serializers/simple_json_reader.h"
#include "baselib/serializers/simple_json_writer.h"
#include "engine/base/wall_clock.h"

namespace packs {

namespace fs = std::filesystem;
using baselib::Extensions;
using Task = BackgroundResManager::BackgroundDownloadTask;
using TaskState = Task::TaskState;

namespace {

std::string_view StateName(TaskState state) {
  switch (state) {
    case TaskState::ToBeDownloaded:
      return "ToBeDownloaded";
    case TaskState::ToBeUncompressed:
      return "ToBeUncompressed";
    case TaskState::ToBeCopied:
      return "ToBeCopied";
    case TaskState::ToBeExecuted:
      return "ToBeExecuted";
    case TaskState::Finished:
      return "Finished";
  }
  return "Unknown";
}

std::string Now() { return Extensions::GetOrvaneDateString(WallClock::Now()); }

}  // namespace

void Task::Describe(Fields<Task>& fields) {
  fields.Optional("url", &Task::url);
  fields.Optional("md5", &Task::md5);
  fields.Optional("luaCmd", &Task::luaCmd);
  fields.Optional("fileName", &Task::fileName);
  fields.Optional("downloadedTime", &Task::downloadedTime);
  fields.Optional("deployedTime", &Task::deployedTime);
  fields.Optional("_state", &Task::m_state);
}

Task::BackgroundDownloadTask(const std::string& fullUrl, std::string infoLuaCmd) : luaCmd(std::move(infoLuaCmd)) {
  const size_t slash = fullUrl.rfind('/');
  url = slash == std::string::npos ? "" : fullUrl.substr(0, slash + 1);
  fileName = slash == std::string::npos ? fullUrl : fullUrl.substr(slash + 1);
}

void Task::state(TaskState value) {
  Log::Info("{} -> {}", StateName(state()), StateName(value));
  m_state = static_cast<int>(value);
}

std::string Task::FileFullName() const { return BG_RES_ROOT() + fileName; }

bool Task::HasSafeFileName() const {
  if (!fileName.empty() && fileName != "." && fileName != ".." && fileName.find_first_of("/\\") == std::string::npos)
    return true;
  Log::Error("Background package has an unsafe file name: {}", fileName);
  return false;
}

Routine Task::Run(TaskState stopAt, bool skipError) {
  while (state() != stopAt) {
    if (isErrorExist && skipError) co_return;
    switch (state()) {
      case TaskState::ToBeDownloaded:
        co_await Download();
        break;
      case TaskState::ToBeUncompressed:
        co_await Uncompress();
        break;
      case TaskState::ToBeCopied:
        co_await Copy();
        break;
      case TaskState::ToBeExecuted:
        co_await Execute();
        break;
      default:
        co_return;
    }
  }
  co_await NextFrame();
}

Routine Task::Download() {
  if (HasSafeFileName()) {
    baselib::WebRequestDownload download(url);
    download.Start(BG_RES_ROOT(), fileName);
    co_await download.WaitForWebRequestDownload();
    if (download.ErrorCode() == baselib::WebRequestDownload::ErrorCodeEnum::None) {
      md5 = baselib::CryptUtils::Md5FromFile(FileFullName());
      downloadedTime = Now();
      state(TaskState::ToBeUncompressed);
      co_return;
    }
  } else {
    isErrorExist = true;
  }
  // A download can fail inside Start: the next try waits for the next frame.
  co_await NextFrame();
}

Routine Task::Uncompress() {
  try {
    if (!HasSafeFileName()) throw std::invalid_argument("No archive to unpack");
    baselib::ZipHelper::UnzipFile(FileFullName(), UnzippedFolder());
    state(TaskState::ToBeCopied);
  } catch (const std::exception&) {
    CheckFileStateRight();
    isErrorExist = true;
  }
  co_await NextFrame();
}

bool Task::CheckFileStateRight() {
  if (HasSafeFileName() && engine::IsFile(FileFullName())) {
    if (baselib::CryptUtils::Md5FromFile(FileFullName()) == md5) return true;
    state(TaskState::ToBeDownloaded);
    std::error_code ignored;
    fs::remove(FileFullName(), ignored);
    return false;
  }
  state(TaskState::ToBeDownloaded);
  return false;
}

Routine Task::Copy() {
  if (fs::is_directory(UnzippedFolder())) {
    try {
      Extensions::MoveDirectory(UnzippedFolder(), DeployTarget());
      state(TaskState::ToBeExecuted);
      deployedTime = Now();
    } catch (const std::exception& failure) {
      Log::Error("Background package could not be moved into place: {}", failure.what());
      isErrorExist = true;
    }
  } else {
    state(TaskState::ToBeUncompressed);
    isErrorExist = true;
  }
  if (HasSafeFileName()) {
    std::error_code ignored;
    fs::remove(FileFullName(), ignored);
  }
  co_await NextFrame();
}

Routine Task::Execute() {
  try {
    if (!luaCmd.empty()) {
      const LuaExecutor& executor = Instance()->m_luaExecutor;
      if (!executor) throw std::runtime_error("No command executor for: " + luaCmd);
      executor(luaCmd);
    }
    state(TaskState::Finished);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    isErrorExist = true;
  }
  co_await NextFrame();
}

const std::string& BackgroundResManager::BG_RES_ROOT() {
  static const std::string root = Common::PATH() + "/background/";
  return root;
}

const std::string& BackgroundResManager::TASK_INFO_FILE() {
  static const std::string file = BG_RES_ROOT() + "task_info.json";
  return file;
}

std::string BackgroundResManager::DeployTarget() { return Common::PATH() + "/"; }

void BackgroundResManager::Init() {
  BG_RES_ROOT();
  TASK_INFO_FILE();
  m_tasks = {};
  if (engine::IsFile(TASK_INFO_FILE())) baselib::SimpleJsonReader::ReadFromFile(m_tasks, TASK_INFO_FILE());
}

Routine BackgroundResManager::CheckTaskFinished() {
  std::vector<Task>& tasks = Tasks();
  for (Task& task : tasks) {
    if (task.state() != TaskState::ToBeCopied) continue;
    co_await task.Run(TaskState::Finished, true);
    Save();
  }
  co_await NextFrame();
}

void BackgroundResManager::AddTask(const std::string& url, const std::string& infoLuaCmd) {
  if (url.empty()) return;
  Task task(url, infoLuaCmd);
  if (task.fileName.empty()) {
    Log::Error("BackgroundResManager.AddTask: no archive name in {}", url);
    return;
  }
  std::vector<Task>& tasks = Tasks();
  if (std::ranges::any_of(tasks, [&](const Task& stored) { return stored.url == task.url; })) return;
  tasks.push_back(std::move(task));
}

void BackgroundResManager::Run() {
  const Ref<BackgroundResManager> manager = Instance();
  if (manager) manager->StartRoutine(manager->RunYield());
}

void BackgroundResManager::SetLuaExecutor(LuaExecutor action) { Instance()->m_luaExecutor = std::move(action); }

bool BackgroundResManager::HasTaskToRun() {
  return std::ranges::any_of(Tasks(), [](const Task& task) { return task.state() != TaskState::ToBeCopied; });
}

void BackgroundResManager::Save() { baselib::SimpleJsonWriter::WriteToFile(Instance()->m_tasks, TASK_INFO_FILE()); }

Routine BackgroundResManager::RunYield() {
  if (m_tasks.tasks.empty()) co_return;
  while (HasTaskToRun()) {
    for (Task& task : m_tasks.tasks) {
      if (task.state() != TaskState::Finished) co_await task.Run(TaskState::ToBeCopied, false);
      Save();
    }
    co_await Seconds(5);
  }
}

}  // namespace packs
