#pragma once

#include <memory>

#include "core/foundation/mono_singleton.h"
#include "core/saves/wallet/wallet_data.h"

namespace core {

/// The live account of diamonds and keys. A change reaches the file with the next GameData::SaveCharacter.
class Wallet final : public MonoSingleton<Wallet> {
 public:
  static inline Event<> OnDiamondsCollected;
  static inline Event<> OnDiamondsSpent;
  static inline Event<> OnNotEnoughDiamonds;
  static inline Event<> OnDiamondsBalanceChanged;
  static inline Event<> OnKeysCollected;
  static inline Event<> OnKeysSpent;
  static inline Event<> OnNotEnoughKeys;
  static inline Event<> OnKeysBalanceChanged;
  /// True after a change, false when the saved balances have been taken over.
  static inline Event<bool> OnWalletBalanceChanged;

  /// Each handler replaces all that its event had. Bind them to their owner.
  static void OverwriteDiamondEvents(Callback onDiamondCollect, Callback onDiamondSpend,
                                     Callback onInsufficientDiamonds);
  static void OverwriteKeyEvents(Callback onKeyCollect, Callback onKeySpend, Callback onInsufficientKeys);

  /// Both read 0 until the wallet has started, which raises the collected events so that listeners catch up.
  int DiamondBalance() const { return m_diamondCount; }
  int KeyBalance() const { return m_keyCount; }
  std::shared_ptr<WalletData> Data() const { return m_walletData; }

  void AddDiamonds(int amount = 1);
  void AddKeys(int amount = 1);
  /// False, changing nothing, when the balance is too low.
  bool SpendDiamonds(int amount);
  bool SpendKeys(int amount);

  /// For developers: sets the live balances to the configured starting amounts, and leaves the saved record alone.
  void Reset();

 private:
  void Created() override;
  void Started() override { EnsureInitialized(); }

  void EnsureInitialized();
  void Initialize();
  void ChangeDiamonds(int change, const Event<>& cause);
  void ChangeKeys(int change, const Event<>& cause);

  std::shared_ptr<WalletData> m_walletData;
  int m_diamondCount = 0;
  int m_keyCount = 0;
};

}  // namespace core
