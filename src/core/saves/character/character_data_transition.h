#pragma once

#include <memory>

#include "core/saves/character/character_data.h"
#include "core/saves/wallet/wallet_data.h"

namespace core {

/// A character file from before the wallet had a file of its own.
class CharacterDataTransition final : public CharacterData {
 public:
  static void Describe(Fields<CharacterDataTransition>& fields) {
    fields.Base<CharacterData>();
    fields.Optional("walletData", &CharacterDataTransition::m_walletData);
  }

  /// The wallet in the character file; null when the file holds none.
  static std::shared_ptr<WalletData> ReadWalletData() {
    const auto stored = CharacterDataTransition().TryReadData<CharacterDataTransition>();
    return stored ? stored->m_walletData : nullptr;
  }

 private:
  std::shared_ptr<WalletData> m_walletData;
};

}  // namespace core
