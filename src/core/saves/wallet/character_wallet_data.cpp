#include "core/saves/wallet/character_wallet_data.h"

#include "core/saves/game_data.h"
#include "engine/storage/journal.h"
#include "engine/storage/nrbf_mapping.h"
#include "engine/storage/safe_file.h"

namespace core {

namespace {

std::shared_ptr<WalletData> ReadWallet(const std::filesystem::path& path) {
  std::shared_ptr<WalletData> wallet;
  const auto reader = [&](const std::string& bytes) {
    wallet = nullptr;
    try {
      if (const std::optional<CharacterWalletData> stored = FromNrbf<CharacterWalletData>(bytes))
        wallet = stored->walletData;
    } catch (const FormatError&) {
    }
    if (!wallet) return SaveFile::Reading::Damaged;
    return wallet->MendValues() == 0 ? SaveFile::Reading::Well : SaveFile::Reading::Mended;
  };
  return SaveFile::ReadKept(path, reader) ? wallet : nullptr;
}

/// Every finished house has earned a key, so those not spent on entrances must still be there.
void RepairKeys(WalletData& wallet) {
  const int earned = GameData::GetFullyUpgradedHousesCount();
  wallet.keyCount = std::max(wallet.keyCount, earned - GameData::GetUnlockedEntrancesPriceSum());
}

}  // namespace

void CharacterWalletData::Describe(Fields<CharacterWalletData>& fields) {
  fields.Note(nrbf::ClassName{"Tuvo.CharacterWalletData", WalletData::LIBRARY_NAME});
  fields.Optional("walletData", &CharacterWalletData::walletData);
  fields.Optional("dataPath", &CharacterWalletData::m_dataPath);
  // The format lists an inherited field a second time, under its base's name.
  fields.Optional("ObjectDataBase`1+dataPath", &CharacterWalletData::m_dataPath);
}

void CharacterWalletData::ReadFromFile() {
  walletData = ReadWallet(StreamPath());
  if (walletData) {
    RepairKeys(*walletData);
  } else {
    ResetData();
  }
  if (Config::SHOW_ME_THE_MONEY) *walletData = {.diamondCount = Config::FULL_WALLET, .keyCount = Config::FULL_WALLET};
}

void CharacterWalletData::SaveToFile() {
  // The stream holds the folder too, so that is resolved first.
  const std::filesystem::path path = StreamPath();
  SaveFile::WriteBytes(path, ToNrbf(*this));
}

bool CharacterWalletData::FileExists() {
  // Asked first, the journal takes up what an earlier run left in it: a wallet that waits there exists.
  if (Journal::Held(StreamPath())) return true;
  std::error_code ignored;
  return std::filesystem::exists(StreamPath(), ignored);
}

}  // namespace core
