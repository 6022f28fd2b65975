/*
 * Checks how the wallet's balances, its events and the saved data stay in step. The wallet takes
 * over the saved balance only when it starts, which happens after the first Instance call, so
 * several tests step frames or load a scene before reading it. Other tests plant an older
 * character file and then look at what a save leaves on disk.
 */
#include "core/wallet/wallet.h"

#include "core/saves/game_data.h"
#include "core/saves/wallet/character_wallet_data.h"
#include "save_folder.h"
#include "support/engine_test.h"

namespace core {
namespace {

using testing::ElementsAre;

// Reads through a fresh object, so the count comes from the disk and not from the live wallet.
int DiamondsInFile() {
  CharacterWalletData file;
  file.ReadFromFile();
  return file.walletData->diamondCount;
}

TEST(Wallet, AnnouncesItsStartAndEveryChange) {
  GameData::GetWalletData()->diamondCount = 4;
  std::vector<std::string> heard;
  const auto note = [&](const char* event) { return [&heard, event] { heard.push_back(event); }; };
  Wallet::OnDiamondsCollected.Add(note("overwritten"));
  // Replaces the listener added just before, which is why "overwritten" is never heard.
  Wallet::OverwriteDiamondEvents(note("collected"), note("spent"), note("short"));
  Wallet::OnDiamondsBalanceChanged.Add(note("diamonds"));
  Wallet::OnWalletBalanceChanged.Add([&](bool isChange) { heard.push_back(isChange ? "changed" : "loaded"); });

  const Ref<Wallet> wallet = Wallet::Instance();
  EXPECT_EQ(wallet->DiamondBalance(), 0);
  test::LoadSceneText("- name: Elsewhere");
  EXPECT_EQ(wallet->DiamondBalance(), 4);

  wallet->AddDiamonds();
  // The loaded 4 and one more make 5, so spending 6 is refused with only "short", while spending 5
  // leaves 0.
  EXPECT_FALSE(wallet->SpendDiamonds(6));
  EXPECT_TRUE(wallet->SpendDiamonds(5));
  EXPECT_THAT(heard, ElementsAre("loaded", "collected", "collected", "diamonds", "changed", "short", "spent",
                                 "diamonds", "changed"));
  EXPECT_EQ(GameData::GetWalletData()->diamondCount, 0);
}

TEST(Wallet, APaymentAheadOfItsStartAddsToTheSavedBalance) {
  GameData::GetWalletData()->keyCount = 2;
  Wallet::Instance()->AddKeys();
  test::StepFrames();
  EXPECT_EQ(Wallet::Instance()->KeyBalance(), 3);
  EXPECT_FALSE(test::HasSave(test::WALLET_FILE));
}

// One diamond added and a gift of 2000 make 2001; setting the same data again must not add a
// second gift.
TEST(Wallet, TheDebugGiftIsGivenOnce) {
  Config::DEBUG = true;
  Wallet::Instance()->AddDiamonds();
  GameData::SetWalletData(GameData::GetWalletData());
  EXPECT_EQ(Wallet::Instance()->DiamondBalance(), 2001);
}

TEST(Wallet, AnOldCharacterFileHandsOverItsBalances) {
  test::WriteSave(test::CHARACTER_FILE, R"({"walletData":{"diamondCount":40,"keyCount":2}})");
  Wallet::Instance();
  test::StepFrames();
  GameData::SaveCharacter();
  EXPECT_EQ(DiamondsInFile(), 40);

  // The old file's 40 must not be handed over again, or this diamond would be lost or the 40
  // counted twice.
  Wallet::Instance()->AddDiamonds();
  GameData::SaveCharacter();
  EXPECT_EQ(DiamondsInFile(), 41);
}

TEST(Wallet, ACharacterFileWithoutAWalletLeavesTheLiveOne) {
  test::WriteSave(test::CHARACTER_FILE, R"({"playerData":{"lastScene":"Ice"}})");
  Wallet::Instance()->AddDiamonds(3);
  GameData::SaveCharacter();
  EXPECT_EQ(DiamondsInFile(), 3);
}

}  // namespace
}  // namespace core
