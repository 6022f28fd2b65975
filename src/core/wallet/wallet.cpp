/*
 * Keeps live counts of diamonds and keys beside the saved record and announces changes through
 * events. Adding and spending first call EnsureInitialized, which fetches the record and follows
 * its later replacement; ChangeDiamonds and ChangeKeys then write count and record together. Reset
 * is the exception and sets the counts alone.
 */
#include "core/wallet/wallet.h"

#include <limits>

#include "core/foundation/config.h"
#include "core/saves/game_data.h"
#include "engine/storage/preferences.h"

namespace core {

namespace {

constexpr int DEBUG_GIFT = 2000;
constexpr const char* DEBUG_GIFT_PREFERENCE = "GiftDiamonds2000";

void Overwrite(Event<>& event, Callback handler) {
  event.Clear();
  event.Add(std::move(handler));
}

/// A file may hold any balance, so a sum stops at the largest.
int Sum(int balance, int change) {
  // Added in 64 bits because an int could overflow: 2147483000 + 2000 gives 2147485000, which is
  // cut to 2147483647.
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{balance} + change, std::numeric_limits<int>::max()));
}

}  // namespace

void Wallet::OverwriteDiamondEvents(Callback onDiamondCollect, Callback onDiamondSpend,
                                    Callback onInsufficientDiamonds) {
  Overwrite(OnDiamondsCollected, std::move(onDiamondCollect));
  Overwrite(OnDiamondsSpent, std::move(onDiamondSpend));
  Overwrite(OnNotEnoughDiamonds, std::move(onInsufficientDiamonds));
}

void Wallet::OverwriteKeyEvents(Callback onKeyCollect, Callback onKeySpend, Callback onInsufficientKeys) {
  Overwrite(OnKeysCollected, std::move(onKeyCollect));
  Overwrite(OnKeysSpent, std::move(onKeySpend));
  Overwrite(OnNotEnoughKeys, std::move(onInsufficientKeys));
}

void Wallet::AddDiamonds(int amount) {
  EnsureInitialized();
  ChangeDiamonds(amount, OnDiamondsCollected);
}

void Wallet::AddKeys(int amount) {
  EnsureInitialized();
  ChangeKeys(amount, OnKeysCollected);
}

bool Wallet::SpendDiamonds(int amount) {
  EnsureInitialized();
  // A balance equal to the amount is enough: 5 can be spent from 5, leaving 0.
  if (m_diamondCount < amount) {
    OnNotEnoughDiamonds.Raise();
    return false;
  }
  ChangeDiamonds(-amount, OnDiamondsSpent);
  return true;
}

bool Wallet::SpendKeys(int amount) {
  EnsureInitialized();
  if (m_keyCount < amount) {
    OnNotEnoughKeys.Raise();
    return false;
  }
  ChangeKeys(-amount, OnKeysSpent);
  return true;
}

void Wallet::Reset() {
  // The next change of a currency starts from this count and writes its result to the record.
  m_diamondCount = Config::SHOW_ME_THE_MONEY ? Config::FULL_WALLET : Config::STARTING_DIAMONDS;
  m_keyCount = Config::SHOW_ME_THE_MONEY ? Config::FULL_WALLET : Config::STARTING_KEYS;
  OnDiamondsSpent.Raise();
  OnKeysSpent.Raise();
}

void Wallet::Created() {
  MonoSingleton::Created();
  if (IsInstance()) Owner().KeepAcrossLoads();
}

// The first request may both make the wallet and pay into it, ahead of its start.
void Wallet::EnsureInitialized() {
  // The record doubles as the sign that setup is done, which also keeps the handler from being
  // added twice.
  if (m_walletData) return;
  GameData::OnWalletDataReplaced.Add(this, &Wallet::Initialize);
  Initialize();
}

void Wallet::Initialize() {
  m_walletData = GameData::GetWalletData();
  // The gift goes into the record before the counts are read from it, so 50 becomes 2050 in both.
  // The preference keeps it from being paid again when another record comes in.
  if (Config::DEBUG && Preferences::GetInt(DEBUG_GIFT_PREFERENCE) == 0) {
    m_walletData->diamondCount = Sum(m_walletData->diamondCount, DEBUG_GIFT);
    Preferences::SetInt(DEBUG_GIFT_PREFERENCE, 1);
  }
  m_diamondCount = m_walletData->diamondCount;
  m_keyCount = m_walletData->keyCount;
  OnWalletBalanceChanged.Raise(false);
  OnDiamondsCollected.Raise();
  OnKeysCollected.Raise();
}

void Wallet::ChangeDiamonds(int change, const Event<>& cause) {
  // Count and record are both written before the first event, so a handler reads the new balance
  // from either.
  m_diamondCount = m_walletData->diamondCount = Sum(m_diamondCount, change);
  cause.Raise();
  OnDiamondsBalanceChanged.Raise();
  OnWalletBalanceChanged.Raise(true);
}

void Wallet::ChangeKeys(int change, const Event<>& cause) {
  m_keyCount = m_walletData->keyCount = Sum(m_keyCount, change);
  cause.Raise();
  OnKeysBalanceChanged.Raise();
  OnWalletBalanceChanged.Raise(true);
}

}  // namespace core
