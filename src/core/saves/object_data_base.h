#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/foundation/config.h"
#include "core/saves/save_file.h"
#include "engine/storage/folders.h"

namespace core {

/// The base of every record that has a file of its own, which is named after the class T.
template <class T>
class ObjectDataBase {
 public:
  static constexpr std::string_view FILE_NAME_SUFFIX = "_saved.json";

  virtual ~ObjectDataBase() = default;

  /// A missing or damaged file gives the defaults, and stays as it is until the next save.
  virtual void ReadFromFile() = 0;
  virtual void SaveToFile() = 0;
  virtual void ResetData() = 0;

  void InitializeData() {
    if (Config::START_OVER) {
      ResetData();
      SaveToFile();
    } else {
      ReadFromFile();
    }
  }

  /// The name of the record's file in the data folder; a prefix tells apart the files of one class.
  static std::string FileName(std::string_view prefix = {}) {
    return fmt::format("{}{}{}{}", prefix, prefix.empty() ? "" : "_", TypeName<T>(), FILE_NAME_SUFFIX);
  }

  std::filesystem::path DataPath() {
    if (m_dataPath.empty()) m_dataPath = Folders::Persistent().string();
    return m_dataPath;
  }

 protected:
  void WriteData(const T& target, std::string_view fileNamePrefix = {}) {
    SaveFile::Write(FilePath(fileNamePrefix), TypeOf<T>(), &target);
  }

  /// A key that the file lacks keeps the value that the blank record has. A damaged file gives way to its good copy,
  /// and so does one whose record is not this file's by isOwn.
  template <class Record = T>
  std::optional<Record> TryReadData(std::string_view fileNamePrefix = {}, const Record& blank = Record(),
                                    const std::type_identity_t<std::function<bool(const Record&)>>& isOwn = {}) {
    std::optional<Record> record;
    const auto reader = [&](const std::string& bytes) {
      record.emplace(blank);
      const SaveFile::Reading reading = SaveFile::Map(bytes, TypeOf<Record>(), &*record);
      return reading != SaveFile::Reading::Damaged && isOwn && !isOwn(*record) ? SaveFile::Reading::Damaged : reading;
    };
    if (!SaveFile::ReadKept(FilePath(fileNamePrefix), reader)) return std::nullopt;
    return record;
  }

  std::string m_dataPath;

 private:
  std::filesystem::path FilePath(std::string_view prefix) { return DataPath() / FileName(prefix); }
};

}  // namespace core
