#pragma once

#include <filesystem>
#include <memory>

#include "core/saves/object_data_base.h"
#include "core/saves/wallet/wallet_data.h"

namespace core {

/// The wallet's file, the one save that is an MS-NRBF object stream instead of JSON.
class CharacterWalletData final : public ObjectDataBase<CharacterWalletData> {
 public:
  static void Describe(Fields<CharacterWalletData>& fields);

  /// Needs the home island and the islands to be loaded.
  void ReadFromFile() override;
  void SaveToFile() override;
  void ResetData() override { walletData = std::make_shared<WalletData>(); }

  bool FileExists();

  static constexpr const char* STREAM_FILE_NAME = "CharacterWalletData_saved";

  std::shared_ptr<WalletData> walletData;

 private:
  std::filesystem::path StreamPath() { return DataPath() / STREAM_FILE_NAME; }
};

}  // namespace core
