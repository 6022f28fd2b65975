/*
 * Writes save files to disk, lets the records read them, and compares what the records hold or
 * write back. FreshFiles and PLAYED give the expected texts of a new and a running game; Reread
 * and REREAD pass a file through its record. The later tests damage a file, refuse writes or end a
 * child process early, and check whether the file, its good copy or the journal supplies the data
 * and what is kept aside. GameData loads its records once in a process, so a test sets up its
 * files first, and forks where it needs several loads.
 */
#include <csignal>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/foundation/home_config.h"
#include "core/saves/character/character_data.h"
#include "core/saves/clothes/clothes_data.h"
#include "core/saves/game_data.h"
#include "core/saves/progress/achievement_data.h"
#include "core/saves/wallet/character_wallet_data.h"
#include "engine/base/random.h"
#include "engine/storage/journal.h"
#include "engine/storage/safe_file.h"
#include "save_folder.h"
#include "support/engine_test.h"

namespace core {
namespace {

using namespace test;
using namespace std::string_literals;
using Files = std::map<std::string, std::string>;

// Also the boxData inside PLAYED, so it must stay above it: the objects of one file are
// initialised from top to bottom. Its acc of 101 is read in base two, which is where the five
// diamonds checked further down come from.
const std::string GIFT =
    R"({"eggSkinName":"","giftSkinName":"Ice","acc":"101","dressUpItems":[{"mixedCatIndex":0,"slotIndex":5,)"
    R"("itemIndexInSlot":2,"isNew":true}],"initIsland":2,"unlockDuration":54})";

/// A game in progress, with every kind of nested record.
const Files PLAYED = {
    {CHARACTER_FILE,
     R"({"playerData":{"lastScene":"Desert","lastSeenPosition":{"x":1.5,"y":0.0,"z":-20.1}},"carryingItemsData":)"
     R"({"totalItems":3,"eggs":[{"isVisible":true,"orderNumber":0,"skinName":"Zebra"}],"boxes":[{"isVisible":true,)"
     R"("orderNumber":1,"boxData":)" +
         GIFT +
         R"(}],"bombs":[{"isVisible":false,"orderNumber":2,"originIsland":3}]},)"
         R"("dressUpData":{"currentSkinName":"","slotData":[{"mixedCatIndex":101,"slotIndex":4,"itemIndexInSlot":1,)"
         R"("isNew":false}],"isFormatted":true},"dailyBonusData":{"lastTimeTaken":"06/14/2026 09:00:00",)"
         R"("upcomingIndex":2,"allDailyBonusTaken":0}})"},
    {HOME_FILE,
     R"({"housesData":[{"name":"小屋","houseID":1,"currentTier":1,"residentData":{"status":4,"skin":"Tiger",)"
     R"("hatchDuration":2.4,"timestamp":"06/14/2026 09:00:00","feedTS":""}}],"giftsData":[{"position":{"x":1.0,)"
     R"("y":2.0,"z":3.0},"boxData":)" +
         GIFT +
         R"(,"id":7,"timestamp":"06/14/2026 09:30:00","dur":54}],"visited":true,)"
         R"("initialDiamondCollected":true,"initialDesertGiftCollected":false,"initialIceGiftCollected":true,)"
         R"("initialFairyTaleGiftCollected":false,"initialDailyBonusGiftCollected":true})"},
    {JUNGLE_FILE,
     R"({"name":"Jungle","visitCount":4,"giftBoxesFound":0,"isGamePaused":true,"islandZonesData":[{"zoneId":1,)"
     R"("lockPrice":1000,"visitCount":2,"activitiesData":[{"identifier":"Jungle_Sub1_Fight","completed":true,)"
     R"("completedCount":3}],"sideActivityData":[{"activityName":"Melon","duration":60.0,)"
     R"("timestamp":"06/14/2026 09:00:00","completedThisVisit":false}]}],"foundGiftBoxes":[2,0]})"},
    {CLOTHES_FILE,
     R"({"categoryItemsData":[{"categoryName":"Hats","categoryIndex":5,"categoryItemsData":[{"itemIndex":1,)"
     R"("isLocked":true,"isLockedByBox":false,"isNew":true}]}],"isFormatted":true})"},
    {PROGRESS_FILE, R"({"tutorialCompleted":true,"allHatchedIsReported":false,"allUpgradedIsReported":true,)"
                    R"("allCompletedIsReported":false,"homeDesertIceAreaAccessState":0,"homeDesertAreaAccessState":2,)"
                    R"("homeIceAreaAccessState":1,"homeFairytaleAreaAccessState":0})"},
};

std::string FreshIsland(const std::string& name) {
  return R"({"name":")" + name +
         R"(","visitCount":0,"giftBoxesFound":0,"isGamePaused":false,"islandZonesData":[],"foundGiftBoxes":[]})";
}

// Puts the length before the text in a single byte, as WalletBytes needs it; a text of more than
// 255 bytes would get a wrong count.
std::string Counted(const std::string& text) { return static_cast<char>(text.size()) + text; }

// The two amounts stand at the end, each as one byte followed by three zero bytes, with one more
// byte after them: the diamonds start 9 bytes before the end and the keys 5. Tests rely on that
// distance to overwrite a balance. The bytes also hold the folder of the saves, so they are built
// anew at each call. The s suffix keeps the zero bytes in the literals, which would otherwise end
// at the first one.
std::string WalletBytes(char diamonds, char keys) {
  return "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s + "\x0c\2\0\0\0"s + Counted("WuffetHaven") +  //
         "\5\1\0\0\0"s + Counted("Tuvo.CharacterWalletData") + "\3\0\0\0"s + Counted("walletData") +
         Counted("dataPath") + Counted("ObjectDataBase`1+dataPath") + "\4\1\1" + Counted("Tuvo.WalletData") +
         "\2\0\0\0\2\0\0\0"s +                                                                 //
         "\x09\3\0\0\0"s + "\6\4\0\0\0"s + Counted(Folders::Persistent()) + "\x09\4\0\0\0"s +  //
         "\5\3\0\0\0"s + Counted("Tuvo.WalletData") + "\2\0\0\0"s + Counted("diamondCount") + Counted("keyCount") +
         "\0\0\x08\x08\2\0\0\0"s + diamonds + "\0\0\0"s + keys + "\0\0\0"s + "\x0b";
}

// The nine files of a game in which nothing has happened, exactly as the records write them.
// Defaults changed in a record must be changed here too, since damaged files are expected to turn
// into these texts.
Files FreshFiles() {
  return {
      {CHARACTER_FILE,
       R"({"playerData":{"lastScene":"","lastSeenPosition":{"x":0.0,"y":0.0,"z":0.0}},"carryingItemsData":)"
       R"({"totalItems":0,"eggs":[],"boxes":[],"bombs":[]},"dressUpData":{"currentSkinName":"","slotData":[],)"
       R"("isFormatted":true},"dailyBonusData":{"lastTimeTaken":"01/01/0001 00:00:00","upcomingIndex":0,)"
       R"("allDailyBonusTaken":0}})"},
      {HOME_FILE,
       R"({"housesData":[],"giftsData":[],"visited":false,"initialDiamondCollected":false,)"
       R"("initialDesertGiftCollected":false,"initialIceGiftCollected":false,"initialFairyTaleGiftCollected":false,)"
       R"("initialDailyBonusGiftCollected":false})"},
      {JUNGLE_FILE, FreshIsland("Jungle")},
      {"Desert_IslandData_saved.json", FreshIsland("Desert")},
      {"Ice_IslandData_saved.json", FreshIsland("Ice")},
      {"Fairytale_IslandData_saved.json", FreshIsland("Fairytale")},
      {CLOTHES_FILE, R"({"categoryItemsData":[],"isFormatted":true})"},
      {PROGRESS_FILE,
       R"({"tutorialCompleted":false,"allHatchedIsReported":false,"allUpgradedIsReported":false,)"
       R"("allCompletedIsReported":false,"homeDesertIceAreaAccessState":0,"homeDesertAreaAccessState":0,)"
       R"("homeIceAreaAccessState":0,"homeFairytaleAreaAccessState":0})"},
      {WALLET_FILE, WalletBytes(0, 0)},
  };
}

// The good copy's suffix ends the name, while the damaged one's is looked for anywhere, since more
// may follow it to tell several copies apart.
bool IsKeptCopy(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return name.ends_with(SaveFile::GOOD_SUFFIX) || name.find(SaveFile::DAMAGED_SUFFIX) != std::string::npos;
}

/// The save files, without the copies kept beside them.
Files FilesOnDisk() {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(Folders::Persistent())) {
    // Folders and pipes are passed over; opening a pipe for reading would wait for a writer. The
    // journal does count as a save file here.
    if (entry.is_regular_file() && !IsKeptCopy(entry.path())) files[entry.path().filename()] = ReadFile(entry.path());
  }
  return files;
}

/// The damaged files kept aside of one save file, by name.
std::vector<std::filesystem::path> KeptAside(const std::string& file) {
  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(Folders::Persistent())) {
    // The kind of the entry is not asked, as a pipe, a link or a folder can be kept aside too.
    if (entry.path().filename().string().starts_with(file + std::string(SaveFile::DAMAGED_SUFFIX))) {
      kept.push_back(entry.path());
    }
  }
  return kept;
}

// Takes the good copies, the damaged ones and the journal along with the saves, since any of them
// could feed the next pass of a loop. Links are removed without being followed.
void RemoveAllSaves() {
  for (const auto& entry : std::filesystem::directory_iterator(Folders::Persistent())) {
    std::filesystem::remove_all(entry.path());
  }
}

// Starts from the fresh files and lays the played ones over them, so the islands without a text in
// PLAYED stay fresh. It touches no record, so the records have to load after it to see these
// files.
Files WritePlayedGame() {
  Files files = FreshFiles();
  for (const auto& [name, text] : PLAYED) files[name] = text;
  files[WALLET_FILE] = WalletBytes(24, 3);
  for (const auto& [name, bytes] : files) WriteSave(name, bytes);
  return files;
}

/// What a record writes after it has read its file.
template <class Record>
std::string Reread(const std::string& file) {
  // IslandData has to be told its island, the other records take nothing; either way the record is
  // built in place and is not moved.
  Record record = [] {
    if constexpr (std::is_same_v<Record, IslandData>) {
      return IslandData(Island::Jungle);
    } else {
      return Record();
    }
  }();
  record.InitializeData();
  record.SaveToFile();
  return ReadSave(file);
}

/// What a record writes after it has read these bytes.
template <class Record>
std::string Rewritten(const std::string& file, const std::string& bytes) {
  WriteSave(file, bytes);
  return Reread<Record>(file);
}

/// What each record writes after it has read its file.
const std::map<std::string, std::string (*)()> REREAD = {
    {CHARACTER_FILE, [] { return Reread<CharacterData>(CHARACTER_FILE); }},
    {HOME_FILE, [] { return Reread<HomeIslandData>(HOME_FILE); }},
    {JUNGLE_FILE, [] { return Reread<IslandData>(JUNGLE_FILE); }},
    {CLOTHES_FILE, [] { return Reread<ClothesData>(CLOTHES_FILE); }},
    {PROGRESS_FILE, [] { return Reread<AchievementData>(PROGRESS_FILE); }},
    {WALLET_FILE, [] { return Reread<CharacterWalletData>(WALLET_FILE); }},
};

/// A folder that refuses every copy of a damaged file while isRefused holds.
void RefuseKeepingAside(const bool& isRefused) {
  // Throwing at the Opened step makes the copy fail as soon as its file is opened. isRefused is
  // held by reference, so it can be switched during a test and must outlive the watch, which
  // Watch({}) ends.
  SafeFile::Watch([&isRefused](const std::filesystem::path& written, SafeFile::Step step) {
    if (step == SafeFile::Step::Opened && isRefused &&
        written.filename().string().find(SaveFile::DAMAGED_SUFFIX) != std::string::npos)
      throw std::runtime_error("read-only");
  });
}

template <class Record>
void ExpectDefaultsAfterDamage(const std::string& file, const std::string& sound, std::vector<std::string> damaged) {
  // Sound JSON that is no object, then 100000 open brackets, which would use up the stack of a
  // reader that calls itself for each level.
  damaged.insert(damaged.end(), {"[]", "null", "7", "\"text\"", std::string(100000, '[')});
  // Cuts the file after 0, 7, 14 and so on bytes, so the breaks fall inside names, numbers and
  // strings alike.
  for (std::size_t length = 0; length < sound.size(); length += 7) damaged.push_back(sound.substr(0, length));
  Random random(1);
  for (int i = 0; i < 10; ++i) {
    std::string& noise = damaged.emplace_back(200, '\0');
    std::ranges::generate(noise, [&] { return static_cast<char>(random.Next()); });
  }
  for (const std::string& bytes : damaged) {
    ASSERT_EQ(Rewritten<Record>(file, bytes), FreshFiles().at(file)) << "after " << bytes.substr(0, 200);
  }
}

TEST(SaveFiles, AFreshGameWritesNothingUntilAskedAndThenNineFiles) {
  EXPECT_FALSE(GameData::IsTutorialCompleted());
  GameData::SaveIsland(Island::Home);
  EXPECT_THAT(FilesOnDisk(), testing::IsEmpty());

  GameData::SaveCharacter();
  EXPECT_THAT(FilesOnDisk(), testing::ElementsAre(testing::Key(CHARACTER_FILE), testing::Key(WALLET_FILE)));
  GameData::SaveAll();
  EXPECT_EQ(FilesOnDisk(), FreshFiles());
}

TEST(SaveFiles, APlayedGameComesBackByteForByte) {
  const Files files = WritePlayedGame();
  EXPECT_EQ(GameData::GetPlayerData()->lastSeenPosition, Vec3(1.5f, 0, -20.1f));
  EXPECT_EQ(GameData::GetHomeIslandBoxes().at(0)->boxData->DiamondsCount(), 5);
  EXPECT_TRUE(GameData::WasInitialGiftCollected(HomeType::Ice));
  EXPECT_FALSE(GameData::WasInitialGiftCollected(HomeType::FairyTale));
  EXPECT_EQ(GameData::HomeDesertAreaState(), HomeAreaAccessState::Open);
  EXPECT_EQ(GameData::GetWalletData()->diamondCount, 24);

  // With the files gone, SaveAll has to write all nine from the loaded records; a file that it
  // skipped would be missing instead of matching by its old bytes.
  for (const auto& [name, bytes] : files) std::filesystem::remove(Folders::Persistent() / name);
  GameData::SaveAll();
  EXPECT_EQ(FilesOnDisk(), files);
}

TEST(SaveFiles, WornClothesAreDiscardedOnlyWhenMarkedAsOfTheOlderLayout) {
  // A missing mark counts as the present layout and keeps the entry; false discards it. Either way
  // the mark reads true afterwards, so clothes put on later are not discarded at the next load.
  for (const auto& [mark, worn] : {std::pair("", 1u), {R"(,"isFormatted":false)", 0u}}) {
    WriteSave(CHARACTER_FILE, std::string(R"({"dressUpData":{"slotData":[{"itemIndexInSlot":1}])") + mark + "}}");
    CharacterData character;
    character.ReadFromFile();
    EXPECT_EQ(character.dressUpData->slotData.size(), worn);
    EXPECT_TRUE(character.dressUpData->isFormatted);
  }
}

TEST(SaveFiles, EveryKindOfDamageGivesTheDefaults) {
  // The lists add damage that is sound JSON: a wrong type, a null where a record belongs, 1e300
  // for a float, or a name that is no island's. One such value costs the record its good ones too,
  // as with visited set to true beside a broken housesData.
  ExpectDefaultsAfterDamage<CharacterData>(
      CHARACTER_FILE, PLAYED.at(CHARACTER_FILE),
      {R"({"playerData":{"lastScene":"Ice"},"carryingItemsData":3})", R"({"playerData":null,"dressUpData":null})",
       R"({"carryingItemsData":{"eggs":[null]}})", R"({"playerData":{"lastSeenPosition":{"x":1e300}}})"});
  ExpectDefaultsAfterDamage<HomeIslandData>(HOME_FILE, PLAYED.at(HOME_FILE), {R"({"visited":true,"housesData":{}})"});
  ExpectDefaultsAfterDamage<IslandData>(JUNGLE_FILE, PLAYED.at(JUNGLE_FILE), {R"({"name":"../x","giftBoxesFound":4})"});
  ExpectDefaultsAfterDamage<ClothesData>(CLOTHES_FILE, PLAYED.at(CLOTHES_FILE),
                                         {R"({"categoryItemsData":[{"categoryIndex":5}],"isFormatted":false})"});
  ExpectDefaultsAfterDamage<AchievementData>(PROGRESS_FILE, PLAYED.at(PROGRESS_FILE),
                                             {R"({"tutorialCompleted":"yes"})"});

  std::string otherClass = WalletBytes(24, 3);
  // Four letters take the place of four, so the length bytes still fit and the class name alone is
  // wrong.
  otherClass.replace(otherClass.find("Tuvo"), 4, "Else");
  ExpectDefaultsAfterDamage<CharacterWalletData>(WALLET_FILE, WalletBytes(24, 3), {otherClass});
}

TEST(SaveFiles, ABadFileCostsOnlyItsOwnRecordAndStaysUntilThatIsSaved) {
  Files files = WritePlayedGame();
  WriteSave(HOME_FILE, "{");
  EXPECT_FALSE(GameData::WasHomeVisitedBefore());
  EXPECT_EQ(ReadSave(HOME_FILE), "{");

  GameData::SaveAll();
  files[HOME_FILE] = FreshFiles().at(HOME_FILE);
  EXPECT_EQ(FilesOnDisk(), files);
}

TEST(SaveFiles, MissingKeysTakeDefaults) {
  // The unknown key later is passed over, and the objects that the text lacks are made with
  // defaults, so the calendar can be claimed. The house without a resident counts no baby, and
  // bytes after the wallet's end are ignored.
  WriteSave(CHARACTER_FILE, R"({"later":[1],"playerData":{"lastScene":"Ice"}})");
  WriteSave(HOME_FILE, R"({"housesData":[{"houseID":2,"residentData":null}]})");
  WriteSave(WALLET_FILE, WalletBytes(9, 0) + "the tail of a longer stream");

  EXPECT_EQ(GameData::GetPlayerData()->lastScene, "Ice");
  EXPECT_TRUE(GameData::GetDailyBonusData()->CanClaimDailyBonus());
  EXPECT_EQ(GameData::GetHatchedBabiesCount(), 0);
  EXPECT_EQ(GameData::GetWalletData()->diamondCount, 9);
}

TEST(SaveFiles, StartingOverOverwritesEveryFile) {
  WritePlayedGame();
  // Set before the first call to GameData, which loads the records and, with this flag, writes the
  // fresh files at once.
  Config::START_OVER = true;
  EXPECT_FALSE(GameData::IsTutorialCompleted());
  EXPECT_EQ(FilesOnDisk(), FreshFiles());
}

TEST(SaveFiles, ResettingSparesTheWallet) {
  WritePlayedGame();
  GameData::ResetAll();
  Files files = FreshFiles();
  files[WALLET_FILE] = WalletBytes(24, 3);
  EXPECT_EQ(FilesOnDisk(), files);
}

TEST(SaveFiles, KeysThatHousesEarnedAreRestored) {
  WriteSave(HOME_FILE, R"({"housesData":[{"houseID":1,"currentTier":1},{"houseID":2,"currentTier":1},)"
                       R"({"houseID":3,"currentTier":1},{"houseID":4,"currentTier":1},{"houseID":5}]})");
  WriteSave(JUNGLE_FILE, R"({"islandZonesData":[{"zoneId":0,"lockPrice":0},{"zoneId":1,"lockPrice":-1}]})");
  WriteSave(WALLET_FILE, WalletBytes(0, 1));
  // Four houses with a tier earned four keys and the open Jungle zones took two: 4 - 2 = 2, more
  // than the 1 in the wallet. A wallet that holds more than that, such as 5, is left as it is.
  EXPECT_EQ(GameData::GetWalletData()->keyCount, 2);
  EXPECT_EQ(Rewritten<CharacterWalletData>(WALLET_FILE, WalletBytes(0, 5)), WalletBytes(0, 5));
}

TEST(SaveFiles, AFullDiskLosesNoEarlierSave) {
  const Files files = WritePlayedGame();
  GameData::GetWalletData()->diamondCount = 1;
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // A file may grow to 20 bytes, less than the saves here, so their writes break off midway. The
  // hard limit stays as it was, or the soft one could not be raised again without privileges.
  const rlimit full{.rlim_cur = 20, .rlim_max = before.rlim_max};
  // Exceeding the limit raises SIGXFSZ, which would end the process; ignored, the write fails with
  // an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  GameData::ResetAll();
  // Raised again before the checks, as the limit binds the other files that the process writes
  // too, such as redirected test output.
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(FilesOnDisk(), files);
  // The saves wait a second before they are tried again.
  test::StepSeconds(1);
  GameData::SaveCharacter();
  // The diamonds changed in memory before the failure are still there and land with the next save.
  EXPECT_EQ(ReadSave(WALLET_FILE), WalletBytes(1, 3));
}

TEST(SaveFiles, AFailedWriteWaitsInTheJournalWhileTheLaterOnesLand) {
  const Files played = WritePlayedGame();
  const std::filesystem::path journal = Folders::Persistent() / Journal::FILE_NAME;
  bool isHomeFailing = true;
  // Just the home file's own write fails; the journal beside it can still be written. The lambda
  // holds locals by reference, so the watch has to end before the test does.
  SafeFile::Watch([&](const std::filesystem::path& path, SafeFile::Step step) {
    if (step == SafeFile::Step::Opened && path.filename() == HOME_FILE && isHomeFailing)
      throw std::runtime_error("full");
  });
  // The egg goes into its robot, then leaves the basket: the house's write fails, and waits in the journal, which the
  // basket's write keeps up to date.
  auto house = std::make_shared<HouseData>();
  house->UpdateData("Plot2", 2, 0);
  house->residentData = std::make_shared<ResidentData>("Zebra");
  house->residentData->SetStatus(ResidentData::ResidentStatus::HATCHING);
  GameData::SetHouseData(house);
  GameData::SaveHomeIsland();
  // At once, so that a kill before the next write loses nothing.
  Files onDisk = FilesOnDisk();
  EXPECT_THAT(onDisk[Journal::FILE_NAME], testing::HasSubstr(R"("status":1,"skin":"Zebra")"));
  // With the journal taken out of the list nothing else differs: the home file still has its old
  // bytes.
  onDisk.erase(Journal::FILE_NAME);
  EXPECT_EQ(onDisk, played);
  GameData::GetCarryingItemsData()->RemoveEggData("Zebra");
  GameData::SaveCharacter();
  EXPECT_EQ(ReadFile(Folders::Persistent() / HOME_FILE), played.at(HOME_FILE));
  EXPECT_THAT(ReadFile(Folders::Persistent() / CHARACTER_FILE), testing::Not(testing::HasSubstr("Zebra")));
  EXPECT_THAT(ReadFile(journal), testing::HasSubstr(R"("status":1,"skin":"Zebra")"));
  // SafeFile::Read answers with the bytes that wait, not with the older ones on disk, so a record
  // that loads meanwhile sees the latest state.
  EXPECT_THAT(SafeFile::Read(Folders::Persistent() / HOME_FILE),
              testing::Optional(testing::HasSubstr(R"("status":1,"skin":"Zebra")")));

  isHomeFailing = false;
  test::StepSeconds(1);
  // Saving another record is enough to try the waiting write again, once the second has passed.
  // With nothing left to wait, the journal is removed.
  GameData::SaveAchievements();
  SafeFile::Watch({});
  EXPECT_THAT(ReadFile(Folders::Persistent() / HOME_FILE), testing::HasSubstr(R"("status":1,"skin":"Zebra")"));
  EXPECT_FALSE(std::filesystem::exists(journal));
}

TEST(SaveFiles, ARecordThatOnlyTheJournalHoldsIsReadFromThere) {
  RemoveAllSaves();
  // A new game's first write of its houses fails: there is no file yet, only the journal's bytes.
  SafeFile::Watch([&](const std::filesystem::path& path, SafeFile::Step step) {
    if (step == SafeFile::Step::Opened && path.filename() == HOME_FILE) throw std::runtime_error("full");
  });
  auto house = std::make_shared<HouseData>();
  house->UpdateData("Plot2", 2, 1);
  house->residentData = std::make_shared<ResidentData>("Zebra");
  GameData::SetHouseData(house);
  GameData::SaveHomeIsland();
  ASSERT_FALSE(HasSave(HOME_FILE));

  HomeIslandData home;
  // Loaded while the write still fails, so the house can come from nowhere but the bytes that
  // wait.
  home.InitializeData();
  SafeFile::Watch({});
  ASSERT_TRUE(home.TryGetHouseData(2));
  EXPECT_EQ(home.TryGetHouseData(2)->residentData->skin, "Zebra");
}

TEST(SaveFiles, AReadOnlyFolderLosesNoEarlierSave) {
  using std::filesystem::perms;
  constexpr uid_t NOBODY = 65534;
  const Files files = WritePlayedGame();
  const std::filesystem::path folder = Folders::Persistent();
  ASSERT_TRUE(GameData::IsTutorialCompleted());

  std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec);
  // Permissions do not bind the superuser.
  const bool wasRoot = geteuid() == 0;
  // seteuid changes the effective user alone, so seteuid(0) can take the rights back before the
  // folder is opened up again.
  if (wasRoot && seteuid(NOBODY) != 0) GTEST_SKIP() << "Cannot give up the superuser's rights";
  GameData::ResetAll();
  if (wasRoot) ASSERT_EQ(seteuid(0), 0);
  std::filesystem::permissions(folder, perms::owner_all);

  EXPECT_EQ(FilesOnDisk(), files);
  // The reset holds in memory although no file could follow it.
  EXPECT_FALSE(GameData::IsTutorialCompleted());
}

TEST(SaveFiles, ADamagedFileGivesWayToItsLastGoodCopyAndIsKeptAside) {
  namespace fs = std::filesystem;
  using Damage = std::function<void(const fs::path& path, const std::string& sound)>;
  // The bytes go into a new file; writing into the old one would also change it under any other
  // name linked to it.
  const auto replaceFile = [](const fs::path& path, const std::string& bytes) {
    fs::remove(path);
    engine::WriteFile(path, bytes);
  };
  const auto inJson = [&](std::string (*change)(std::string)) -> Damage {
    return [=](const fs::path& path, const std::string& sound) {
      // The wallet is not text, so these changes pass it by, and the loop below skips a file left
      // as it was.
      if (path.extension() == ".json") replaceFile(path, change(sound));
    };
  };
  /// In the files named, one piece of text in place of another.
  using Changes = std::map<std::string, std::pair<std::string, std::string>>;
  const auto inFiles = [&](Changes changes) -> Damage {
    // changes is copied, since the parameter is gone when the returned function runs; replaceFile
    // is held by reference and lives as long as the test.
    return [&, changes](const fs::path& path, const std::string& sound) {
      const auto change = changes.find(path.filename());
      if (change == changes.end()) return;
      std::string text = sound;
      // Were the text missing, find would give npos and replace would throw, so a case that no
      // longer fits the sound file fails loudly.
      text.replace(text.find(change->second.first), change->second.first.size(), change->second.second);
      replaceFile(path, text);
    };
  };
  // Each entry damages a sound file in one way. Some leave well-formed JSON and are told by their
  // values: -1 for no day left while the days are not all taken, or a key given twice. The one
  // letter changed turns playerData into pXayerData, which a reader that passes over unknown keys
  // would take for a missing record.
  const std::vector<std::pair<std::string, Damage>> damages = {
      {"a Latin-1 byte", inJson([](std::string text) { return text.insert(text.find(R"(":")") + 3, "\xe9"); })},
      {"UTF-16", inJson([](std::string text) {
         // The two bytes that mark little-endian UTF-16, then a zero after each byte.
         std::string wide = "\xff\xfe";
         for (const char c : text) wide.append({c, '\0'});
         return wide;
       })},
      {"a name with one letter changed", inJson([](std::string text) {
         text[text.find('"') + 2] = 'X';
         return text;
       })},
      {"nesting past 64", inJson([](std::string text) {
         return text.insert(1, R"("deep":)" + std::string(65, '[') + std::string(65, ']') + ",");
       })},
      {"a value out of range",
       inFiles({
           {HOME_FILE, {R"("status":4)", R"("status":99)"}},
           {CHARACTER_FILE, {R"("upcomingIndex":2)", R"("upcomingIndex":2147483647)"}},
           {JUNGLE_FILE, {R"("zoneId":1)", R"("zoneId":-7)"}},
           {PROGRESS_FILE, {R"("homeDesertAreaAccessState":2)", R"("homeDesertAreaAccessState":99)"}},
       })},
      // The second value is taken, which is another than the first.
      {"a name given twice",
       inFiles({
           {HOME_FILE, {R"("currentTier":1)", R"("currentTier":1,"currentTier":0)"}},
           {CHARACTER_FILE, {R"("upcomingIndex":2)", R"("upcomingIndex":2,"upcomingIndex":0)"}},
           {JUNGLE_FILE, {R"("visitCount":4)", R"("visitCount":4,"visitCount":0)"}},
           {CLOTHES_FILE, {R"("categoryIndex":5)", R"("categoryIndex":5,"categoryIndex":0)"}},
           {PROGRESS_FILE, {R"("tutorialCompleted":true)", R"("tutorialCompleted":true,"tutorialCompleted":false)"}},
       })},
      // A creature of no name that the game has cannot be told from the one that it was.
      {"a creature's name one byte wrong", inFiles({
                                               {CHARACTER_FILE, {R"("skinName":"Zebra")", R"("skinName":"Zebrb")"}},
                                               {HOME_FILE, {R"("skin":"Tiger")", R"("skin":"Tigre")"}},
                                           })},
      {"a hatch duration past every creature's",
       inFiles({{HOME_FILE, {R"("hatchDuration":2.4)", R"("hatchDuration":1e39)"}}})},
      // The record names its island: another island's would take this one's place, and lose what it holds.
      {"another island's record", inFiles({{JUNGLE_FILE, {R"("name":"Jungle")", R"("name":"Desert")"}}})},
      {"a calendar with no day left that was not all taken",
       [&](const fs::path& path, const std::string& sound) {
         if (path.filename() != CHARACTER_FILE) return;
         std::string text = sound;
         // 17 is the length of the text replaced. The -1 says that no day is left, while
         // allDailyBonusTaken still says 0.
         text.replace(text.find(R"("upcomingIndex":2)"), 17, R"("upcomingIndex":-1)");
         replaceFile(path, text);
       }},
      {"a negative balance",
       [&](const fs::path& path, const std::string& sound) {
         if (path.filename() != WALLET_FILE) return;
         std::string bytes = sound;
         // The four bytes that start 9 before the end are the diamonds; lowest byte first, the new
         // ones make -1000.
         bytes.replace(bytes.size() - 9, 4, "\x18\xfc\xff\xff");
         replaceFile(path, bytes);
       }},
      {"half of it",
       [&](const fs::path& path, const std::string& sound) { replaceFile(path, sound.substr(0, sound.size() / 2)); }},
      {"a FIFO",
       [](const fs::path& path, const std::string&) {
         fs::remove(path);
         // A plain open for reading would hang on the pipe, as nobody writes to it.
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
       }},
      {"a link to /dev/zero",
       [](const fs::path& path, const std::string&) {
         fs::remove(path);
         // Reading to the end would not finish, as the device has none.
         fs::create_symlink("/dev/zero", path);
       }},
      {"a folder",
       [](const fs::path& path, const std::string&) {
         fs::remove(path);
         fs::create_directory(path);
       }},
  };
  Files sound = WritePlayedGame();
  for (const auto& [file, reread] : REREAD) {
    for (const auto& [name, damage] : damages) {
      RemoveAllSaves();
      const fs::path path = Folders::Persistent() / file;
      WriteSave(file, sound.at(file));
      // The sound file is read and saved once, which leaves the good copy that the damage must
      // fall back on.
      ASSERT_EQ(reread(), sound.at(file)) << file;
      damage(path, sound.at(file));
      // Taken before the record sees the file, because the reread below replaces it. A pipe, a
      // link to a device or a folder gives no bytes here.
      const std::optional<std::string> damaged = SafeFile::Read(path);
      if (damaged == sound.at(file)) continue;  // Not a damage of this file.

      EXPECT_EQ(reread(), sound.at(file)) << file << " with " << name;
      const std::vector<fs::path> kept = KeptAside(file);
      ASSERT_EQ(kept.size(), 1u) << file << " with " << name;
      if (damaged) EXPECT_EQ(ReadFile(kept.front()), *damaged) << file << " with " << name;
      // What gave no bytes is kept as the thing it is, the pipe, link or folder itself.
      if (!damaged) EXPECT_FALSE(fs::is_regular_file(kept.front())) << file << " with " << name;
    }
  }
}

// The good copy is what the game last wrote of the file, not what a start read: a damage costs nothing that a later
// save brought, and the records still agree.
TEST(SaveFiles, ADamagedFileGivesWayToWhatTheGameLastWroteOfIt) {
  namespace fs = std::filesystem;
  const Files fresh = FreshFiles();
  const Files sound = WritePlayedGame();
  for (const auto& [file, reread] : REREAD) {
    for (const bool isValueOutOfRange : {false, true}) {
      SCOPED_TRACE(file + (isValueOutOfRange ? " with a value out of range" : " with a byte that is no text"));
      RemoveAllSaves();
      WriteSave(file, fresh.at(file));
      ASSERT_EQ(reread(), fresh.at(file));
      const fs::path path = Folders::Persistent() / file;
      // Written the way the game writes, so the good copy follows; WriteSave further down changes
      // the file alone and leaves the copy as it is.
      SaveFile::WriteBytes(path, sound.at(file));
      const std::map<std::string, std::pair<std::string, std::string>> outOfRange = {
          {HOME_FILE, {R"("status":4)", R"("status":99)"}},
          {CHARACTER_FILE, {R"("upcomingIndex":2)", R"("upcomingIndex":2147483647)"}},
          {JUNGLE_FILE, {R"("zoneId":1)", R"("zoneId":-7)"}},
          {PROGRESS_FILE, {R"("homeDesertAreaAccessState":2)", R"("homeDesertAreaAccessState":99)"}},
      };
      std::string damaged = sound.at(file);
      if (isValueOutOfRange && file == WALLET_FILE) {
        damaged.replace(damaged.size() - 9, 4, "\x18\xfc\xff\xff");
      } else if (isValueOutOfRange && outOfRange.contains(file)) {
        const auto& [from, to] = outOfRange.at(file);
        damaged.replace(damaged.find(from), from.size(), to);
      } else if (isValueOutOfRange) {
        // The clothes have no entry in outOfRange, so that pass is left out for them.
        continue;
      } else if (file == WALLET_FILE) {
        damaged.resize(damaged.size() / 2);
      } else {
        damaged.insert(damaged.find(R"(":")") + 3, "\xe9");
      }
      WriteSave(file, damaged);

      EXPECT_EQ(reread(), sound.at(file));
      ASSERT_EQ(KeptAside(file).size(), 1u);
      EXPECT_EQ(ReadFile(KeptAside(file).front()), damaged);
    }
  }
}

// A file that does not read beside a good copy that only holds values out of bounds: the copy, mended, keeps every
// creature that it names, where the record started anew before.
TEST(SaveFiles, ADamagedFileBesideAGoodCopyOutOfBoundsTakesTheCopyMended) {
  const Files sound = WritePlayedGame();
  RemoveAllSaves();
  std::string copy = sound.at(HOME_FILE);
  // 10 is the length of the status text replaced. The copy still reads as JSON, with one value
  // that has to be mended.
  copy.replace(copy.find(R"("status":4)"), 10, R"("status":99)");
  WriteSave(std::string(HOME_FILE) + std::string(SaveFile::GOOD_SUFFIX), copy);
  const std::string damaged = sound.at(HOME_FILE).substr(0, sound.at(HOME_FILE).size() / 2);
  WriteSave(HOME_FILE, damaged);

  HomeIslandData home;
  home.InitializeData();
  EXPECT_TRUE(home.TryGetHouseData(1));
  ASSERT_EQ(KeptAside(HOME_FILE).size(), 1u);
  EXPECT_EQ(ReadFile(KeptAside(HOME_FILE).front()), damaged);
  // The copy's bytes take the file's place as they are, status 99 included; the mended value is in
  // the loaded record until that is saved.
  EXPECT_EQ(ReadSave(HOME_FILE), copy);
}

TEST(SaveFiles, AFileLargerThanMemoryIsKeptAsideUnread) {
  namespace fs = std::filesystem;
  // Sparse, it takes no room on disk; read whole, it would take more memory than there is.
  constexpr uintmax_t HUGE_SIZE = uintmax_t{1} << 36;
  const Files sound = WritePlayedGame();
  for (const auto& [file, reread] : REREAD) {
    for (const bool hasGoodCopy : {true, false}) {
      RemoveAllSaves();
      WriteSave(file, sound.at(file));
      if (hasGoodCopy) ASSERT_EQ(reread(), sound.at(file)) << file;
      // Extending a file fills it with zeros, here up to 64 GiB, so the sound text is still at its
      // start.
      fs::resize_file(Folders::Persistent() / file, HUGE_SIZE);

      // The text at the start is whole, yet none of it is used: the good copy takes the file's
      // place if there is one, and the defaults otherwise.
      EXPECT_EQ(reread(), hasGoodCopy ? sound.at(file) : FreshFiles().at(file)) << file;
      ASSERT_EQ(KeptAside(file).size(), 1u) << file;
      // The full size shows that the file was kept whole, not cut to a part that could be read.
      EXPECT_EQ(fs::file_size(KeptAside(file).front()), HUGE_SIZE) << file;
    }
  }
}

// With no good copy to fall back on, a readable file is loaded with its bad values replaced one by
// one, and kept aside as it was. In the gift cases three places are shared out: 11 in base two is
// three diamonds, cut to 10, which is two, and the clothes go, so that the egg has room.
TEST(SaveFiles, WithoutAGoodCopyValuesOutOfRangeAreMendedAndTheRestKept) {
  // A text to save, and a piece that must be found in what the record writes back after it loaded
  // that text.
  struct Case {
    std::string file, saved, mended;
  };
  std::string negative = WalletBytes(24, 3);
  negative.replace(negative.size() - 9, 4, "\x18\xfc\xff\xff");
  // Some of the sums behind the texts: items numbered 5, 7 and 9 with a total of 40 become 0, 1
  // and 2 with a total of 3. Two different boxes with id 2 beside one with 3 leave the first its
  // number and give the other 4, one past the highest. A visit count ends at 2147483646, one below
  // the largest int, so one more visit can still be added. Leopard in house 2 moves to house 12,
  // the one that belongs to it.
  std::vector<Case> cases = {
      // A status or a house's number that no save writes keeps the creature where the child finds it.
      {HOME_FILE, R"({"housesData":[{"houseID":1,"residentData":{"status":99,"skin":"Tiger"}}]})",
       R"("status":2,"skin":"Tiger")"},
      {HOME_FILE, R"({"housesData":[{"houseID":1,"residentData":{"status":-1,"skin":"Tiger"}}]})",
       R"("status":2,"skin":"Tiger")"},
      {HOME_FILE, R"({"housesData":[{"houseID":-2,"residentData":{"status":4,"skin":"Zebra"}}]})",
       R"("houseID":2,"currentTier":0,"residentData":{"status":4,"skin":"Zebra")"},
      // Every reader takes a tier below the first as a house not built yet; its resident lives beside it.
      {HOME_FILE, R"({"housesData":[{"houseID":1,"currentTier":-5,"residentData":{"status":4,"skin":"Tiger"}}]})",
       R"("houseID":1,"currentTier":0,"residentData":{"status":4,"skin":"Tiger")"},
      // A number of another house would hand that house this creature's state, and a second record of one house
      // would hide the first's creature: one record a house, with the resident that came furthest.
      {HOME_FILE, R"({"housesData":[{"houseID":2,"currentTier":1,"residentData":{"status":3,"skin":"Leopard"}}]})",
       R"({"housesData":[{"name":"","houseID":12,"currentTier":1,"residentData":{"status":3,"skin":"Leopard",)"},
      {HOME_FILE,
       R"({"housesData":[{"houseID":2,"residentData":{"status":0,"skin":"Zebra"}},{"houseID":-2,"currentTier":1,)"
       R"("residentData":{"status":4,"skin":"Zebra"}},{"houseID":3,"residentData":{"status":1,"skin":"JungleFlower"}},)"
       R"({"houseID":2,"residentData":{"status":2,"skin":"Zebra"}}]})",
       R"({"housesData":[{"name":"","houseID":2,"currentTier":1,"residentData":{"status":4,"skin":"Zebra",)"
       R"("hatchDuration":0.0,"timestamp":"","feedTS":""}},{"name":"","houseID":3,"currentTier":0,"residentData":)"
       R"({"status":1,"skin":"JungleFlower","hatchDuration":0.0,"timestamp":"","feedTS":""}}],)"},
      {HOME_FILE, R"({"giftsData":[{"boxData":{"eggSkinName":"Panda","initIsland":-3},"id":2}]})", R"("initIsland":0)"},
      // Boxes are removed by their id: a second box of one id would be removed in place of the first. Another box
      // takes an id of its own, and the same box again is one.
      {HOME_FILE,
       R"({"giftsData":[{"boxData":{"eggSkinName":"Panda"},"id":2},{"boxData":{"eggSkinName":"Koala"},"id":2},)"
       R"({"boxData":{"eggSkinName":"Panda"},"id":2},{"boxData":{"eggSkinName":"Zebra"},"id":3}]})",
       R"("eggSkinName":"Panda","giftSkinName":"","acc":"","dressUpItems":[],"initIsland":0,"unlockDuration":0},)"
       R"("id":2,"timestamp":"","dur":0},{"position":{"x":0.0,"y":0.0,"z":0.0},"boxData":{"eggSkinName":"Koala",)"
       R"("giftSkinName":"","acc":"","dressUpItems":[],"initIsland":0,"unlockDuration":0},"id":4,"timestamp":"",)"
       R"("dur":0},{"position":{"x":0.0,"y":0.0,"z":0.0},"boxData":{"eggSkinName":"Zebra","giftSkinName":"","acc":"",)"
       R"("dressUpItems":[],"initIsland":0,"unlockDuration":0},"id":3,"timestamp":"","dur":0}],)"},
      // The diamonds and clothes are shown first and the box closes when its places are taken: the egg keeps one.
      {HOME_FILE,
       R"({"giftsData":[{"boxData":{"eggSkinName":"Panda","acc":"11","dressUpItems":[{"slotIndex":5}]},"id":2}]})",
       R"("eggSkinName":"Panda","giftSkinName":"","acc":"10","dressUpItems":[],)"},
      {HOME_FILE,
       R"({"giftsData":[{"boxData":{"eggSkinName":"Panda","acc":"1","dressUpItems":[{"slotIndex":5},{"slotIndex":6},)"
       R"({"slotIndex":7}]},"id":2}]})",
       R"("acc":"1","dressUpItems":[{"mixedCatIndex":0,"slotIndex":5,"itemIndexInSlot":0,"isNew":false}],)"},
      {CHARACTER_FILE, R"({"dailyBonusData":{"upcomingIndex":-3}})", R"("upcomingIndex":-1,)"},
      {CHARACTER_FILE, R"({"dailyBonusData":{"upcomingIndex":2147483647,"allDailyBonusTaken":5}})",
       R"("upcomingIndex":6,"allDailyBonusTaken":1)"},
      {CHARACTER_FILE,
       R"({"carryingItemsData":{"totalItems":40,"eggs":[{"orderNumber":5,"skinName":"Zebra"}],)"
       R"("boxes":[{"orderNumber":9}],"bombs":[{"orderNumber":7,"originIsland":12}]}})",
       R"({"totalItems":3,"eggs":[{"isVisible":false,"orderNumber":0,"skinName":"Zebra"}])"},
      {CHARACTER_FILE, R"({"carryingItemsData":{"bombs":[{"orderNumber":0,"originIsland":12}]}})",
       R"("originIsland":4)"},
      {JUNGLE_FILE, R"({"islandZonesData":[{"zoneId":-7,"lockPrice":-1}]})", R"({"zoneId":0,"lockPrice":-1,)"},
      {JUNGLE_FILE, R"({"visitCount":2147483647,"islandZonesData":[{"visitCount":-2}]})",
       R"("visitCount":2147483646,"giftBoxesFound":0,"isGamePaused":false,"islandZonesData":[{"zoneId":0,"lockPrice":1000,"visitCount":0,)"},
      {PROGRESS_FILE, R"({"tutorialCompleted":true,"homeDesertAreaAccessState":99,"homeIceAreaAccessState":-1})",
       R"("homeDesertAreaAccessState":2,"homeIceAreaAccessState":2,)"},
      {WALLET_FILE, negative, WalletBytes(0, 3)},
      // A number that no field of its kind holds is out of range too, and the file still reads.
      {HOME_FILE, R"({"housesData":[{"houseID":1e400,"residentData":{"status":1e20,"skin":"Tiger"}}]})",
       R"("houseID":1,"currentTier":0,"residentData":{"status":2,"skin":"Tiger")"},
      {JUNGLE_FILE, R"({"visitCount":99999999999})", R"("visitCount":2147483646,)"},
      // A decimal number past what its field holds is the largest, and a hatch duration is at most the longest that
      // the game gives a creature, since the clock shows what is left of it.
      {HOME_FILE, R"({"housesData":[{"houseID":1,"residentData":{"status":1,"skin":"Tiger","hatchDuration":1e39}}]})",
       R"("skin":"Tiger","hatchDuration":300.0,)"},
      {HOME_FILE, R"({"housesData":[{"houseID":1,"residentData":{"status":1,"skin":"Tiger","hatchDuration":1e20}}]})",
       R"("skin":"Tiger","hatchDuration":300.0,)"},
      {HOME_FILE, R"({"housesData":[{"houseID":1,"residentData":{"status":1,"skin":"Tiger","hatchDuration":-1e39}}]})",
       R"("skin":"Tiger","hatchDuration":0.0,)"},
      // A name of no creature is kept as it is, where nothing better is to be had, but the file does not read well.
      {CHARACTER_FILE, R"({"carryingItemsData":{"totalItems":1,"eggs":[{"orderNumber":0,"skinName":"CandyFluft"}]}})",
       R"("skinName":"CandyFluft")"},
      {HOME_FILE, R"({"housesData":[{"houseID":41,"residentData":{"status":4,"skin":"CandyFluft"}}]})",
       R"("skin":"CandyFluft")"},
      {HOME_FILE, R"({"giftsData":[{"boxData":{"eggSkinName":"CandyFluft"},"id":2}]})",
       R"("eggSkinName":"CandyFluft")"},
  };
  // Tiers that no int holds: 18446744073709551616 is 2 to the power of 64, which would wrap to 0
  // in 64 bits, and 1e20 and -1e400 are written with exponents. Too large gives the largest int,
  // too low gives 0, and 0.5 loses its fraction.
  for (const auto& [tier, mended] :
       std::vector<std::pair<std::string, std::string>>{{"99999999999", "2147483647"},
                                                        {"1e20", "2147483647"},
                                                        {"-1e400", "0"},
                                                        {"0.5", "0"},
                                                        {"18446744073709551616", "2147483647"},
                                                        {"123456789012345678901234567890", "2147483647"}}) {
    cases.push_back(
        {HOME_FILE,
         R"({"housesData":[{"houseID":1,"currentTier":)" + tier + R"(,"residentData":{"status":4,"skin":"Tiger"}}]})",
         R"("houseID":1,"currentTier":)" + mended + R"(,"residentData":{"status":4,"skin":"Tiger")"});
  }
  for (const Case& test : cases) {
    RemoveAllSaves();
    WriteSave(test.file, test.saved);
    EXPECT_THAT(REREAD.at(test.file)(), testing::HasSubstr(test.mended)) << test.saved;
    ASSERT_EQ(KeptAside(test.file).size(), 1u) << test.saved;
    EXPECT_EQ(ReadFile(KeptAside(test.file).front()), test.saved);
  }
}

// The creatures that the days gave tell how far the calendar got. FireFox alone gives 2, FireFox
// and Panda 3, five of them 6, and six leave no day: -1 and all taken. With none the calendar
// starts at 0. The record alone is merely held within its range, as the test above expects -1 for
// a saved -3; here GameData loads the home too, and the same -3 gives 0.
TEST(SaveFiles, WithoutAGoodCopyACalendarDayOutOfRangeFollowsTheCreaturesThatTheDaysGave) {
  struct Case {
    std::string calendar;
    /// Grown in their houses, and one egg carried.
    std::string housed, carried;
    int upcoming, takenAll;
  };
  const std::vector<Case> cases = {
      {R"("upcomingIndex":-3)", "", "", 0, 0},
      {R"("upcomingIndex":-3)", "FireFox Panda", "", 3, 0},
      {R"("upcomingIndex":2147483647)", "FireFox", "", 2, 0},
      {R"("upcomingIndex":2147483647,"allDailyBonusTaken":-3)", "FireFox Panda SunnyBear DragonFluff", "CandyFluff", 6,
       0},
      {R"("upcomingIndex":5,"allDailyBonusTaken":7)", "FireFox Panda SunnyBear DragonFluff CandyFluff FluffyLightning",
       "", -1, 1},
      // "No day left" without "all taken", or the other way round: one of the two was changed.
      {R"("upcomingIndex":-1,"allDailyBonusTaken":0)", "FireFox", "", 2, 0},
      {R"("upcomingIndex":3,"allDailyBonusTaken":1)", "FireFox Panda SunnyBear", "", 4, 0},
      // A day within range is taken as it stands.
      {R"("upcomingIndex":2)", "", "", 2, 0},
  };
  for (const Case& test : cases) {
    RemoveAllSaves();
    std::string houses;
    std::istringstream housed(test.housed);
    for (std::string skin; housed >> skin;) {
      // Each creature is put in the house that is its own, since a record under another house's
      // number would itself be changed by the load.
      houses += fmt::format(R"({}{{"houseID":{},"residentData":{{"status":4,"skin":"{}"}}}})",
                            houses.empty() ? "" : ",", HomeConfig::GetHouseNumber(skin), skin);
    }
    WriteSave(HOME_FILE, fmt::format(R"({{"housesData":[{}]}})", houses));
    const std::string eggs =
        test.carried.empty() ? "" : fmt::format(R"({{"orderNumber":0,"skinName":"{}"}})", test.carried);
    WriteSave(CHARACTER_FILE,
              fmt::format(R"({{"carryingItemsData":{{"eggs":[{}]}},"dailyBonusData":{{{}}}}})", eggs, test.calendar));
    // The records load once a run.
    std::fflush(nullptr);
    // The child loads GameData from this case's files. The parent must not have loaded it before,
    // or the child would inherit those records.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const auto calendar = GameData::GetDailyBonusData();
      // Two results in one exit status, which has 8 bits: 6 and 0 give 14, -1 and 1 give 1. _exit
      // leaves the child without running the clean-up that the parent registered.
      _exit((calendar->UpcomingIndex() + 1) * 2 + calendar->TakenAll());
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << test.calendar;
    const int found = WEXITSTATUS(status);
    EXPECT_EQ(std::make_pair(found / 2 - 1, found % 2), std::make_pair(test.upcoming, test.takenAll))
        << test.calendar << " with " << test.housed;
  }
}

// A step of two files that a kill cut short, with a journal that did not read, leaves a creature in both: the load
// keeps it where it came furthest, and the stale egg or box goes from the files too.
TEST(SaveFiles, ACreatureHeldInTwoPlacesStaysWhereItCameFurthest) {
  const std::string box = R"({"eggSkinName":"Tiger","giftSkinName":"Jungle","acc":"1","initIsland":0})";
  const std::map<std::string, std::string> seeds = {
      {"house", R"({"houseID":1,"currentTier":0,"residentData":{"status":1,"skin":"Tiger"}})"},
      {"box at home", R"({"position":{"x":1.0,"y":2.0,"z":3.0},"boxData":)" + box + R"(,"id":7,"dur":54})"},
      {"carried box", R"({"orderNumber":0,"boxData":)" + box + "}"},
      {"carried egg", R"({"orderNumber":1,"skinName":"Tiger"})"},
  };
  struct Case {
    std::vector<std::string> places;
    std::string kept;
  };
  // From the strongest claim down: house, box at home, carried box, carried egg. The last case
  // holds the creature once, and its files must stay untouched.
  const Case cases[] = {
      {{"house", "carried egg"}, "house"},
      {{"house", "carried box"}, "house"},
      {{"house", "box at home"}, "house"},
      {{"box at home", "carried box"}, "box at home"},
      {{"carried box", "carried egg"}, "carried box"},
      {{"house", "box at home", "carried box", "carried egg"}, "house"},
      {{"carried egg"}, "carried egg"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(test.places, " and ")));
    RemoveAllSaves();
    const auto seeded = [&](const std::string& place) {
      return std::ranges::count(test.places, place) > 0 ? seeds.at(place) : "";
    };
    WriteSave(HOME_FILE,
              fmt::format(R"({{"housesData":[{}],"giftsData":[{}]}})", seeded("house"), seeded("box at home")));
    const int carried = !seeded("carried box").empty() + !seeded("carried egg").empty();
    WriteSave(CHARACTER_FILE, fmt::format(R"({{"carryingItemsData":{{"totalItems":{},"eggs":[{}],"boxes":[{}]}}}})",
                                          carried, seeded("carried egg"), seeded("carried box")));
    const Files before = FilesOnDisk();
    // The records load once a run.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Asking for the home is enough to load the records, settle the duplicates and write the
      // files; the child then ends at once, with nothing saved on the way out.
      GameData::GetHomeIslandData();
      _exit(0);
    }
    waitpid(child, nullptr, 0);

    HomeIslandData home;
    // Read straight from the file and not through InitializeData, which could settle the
    // duplicates once more and hide a stale one on disk.
    ASSERT_TRUE(SaveFile::Read(Folders::Persistent() / HOME_FILE, TypeOf<HomeIslandData>(), &home));
    CharacterData character;
    ASSERT_TRUE(SaveFile::Read(Folders::Persistent() / CHARACTER_FILE, TypeOf<CharacterData>(), &character));
    std::vector<std::string> places;
    if (home.TryGetHouseData(1)) places.emplace_back("house");
    // A box that stayed without its egg would add an empty name and fail the comparison, so the
    // losing box has to go as a whole.
    for (const auto& atHome : home.giftsData) places.emplace_back(atHome->boxData->GiveEgg() ? "box at home" : "");
    places.insert(places.end(), character.carryingItemsData->boxes.size(), "carried box");
    places.insert(places.end(), character.carryingItemsData->eggs.size(), "carried egg");
    EXPECT_THAT(places, testing::ElementsAre(test.kept));
    if (test.places.size() == 1) EXPECT_EQ(FilesOnDisk(), before);
  }
}

TEST(SaveFiles, ADamagedFileThatCannotBeKeptAsideIsNotWrittenOverUntilItIs) {
  const std::filesystem::path path = Folders::Persistent() / HOME_FILE;
  for (const bool hasGoodCopy : {true, false}) {
    SCOPED_TRACE(hasGoodCopy);
    RemoveAllSaves();
    WriteSave(HOME_FILE, PLAYED.at(HOME_FILE));
    if (hasGoodCopy) Reread<HomeIslandData>(HOME_FILE);
    WriteSave(HOME_FILE, "{");
    bool isRefused = true;
    RefuseKeepingAside(isRefused);
    HomeIslandData home;
    home.InitializeData();
    EXPECT_EQ(home.TryGetHouseData(1) != nullptr, hasGoodCopy);
    // Turned round from whatever was loaded, so the waiting bytes differ from both the file and
    // the copy.
    home.visited = !home.visited;
    // Saved twice, as a later save must not get past the refusal either.
    home.SaveToFile();
    home.SaveToFile();
    // The game plays on with what it read; its saves wait in memory, as a failed write does.
    EXPECT_EQ(ReadSave(HOME_FILE), "{");
    EXPECT_TRUE(KeptAside(HOME_FILE).empty());
    const std::optional<std::string> held = SafeFile::Read(path);
    ASSERT_THAT(held, testing::Optional(testing::HasSubstr(home.visited ? R"("visited":true)" : R"("visited":false)")));

    isRefused = false;
    // Lets the waiting write fall due; Retry then keeps the damaged file aside and puts the held
    // bytes in its place.
    test::StepSeconds(60);
    Journal::Retry();
    // isRefused ends with this pass of the loop, so the watch that refers to it ends first.
    SafeFile::Watch({});
    ASSERT_EQ(KeptAside(HOME_FILE).size(), 1u);
    EXPECT_EQ(ReadFile(KeptAside(HOME_FILE).front()), "{");
    EXPECT_EQ(ReadSave(HOME_FILE), *held);
  }
}

// A kill while the saves of such a file wait leaves them in the journal, with the basket's write of the same step: the
// next start finishes that step, but writes over the damaged file only once it is kept aside.
TEST(SaveFiles, AStepThatAKillCutShortWritesOverADamagedFileOnlyOnceItIsKeptAside) {
  RemoveAllSaves();
  // As the game's start admits them: a journal naming any other file is not finished.
  Journal::Admit(HOME_FILE);
  Journal::Admit(CHARACTER_FILE);
  WriteSave(HOME_FILE, "{");
  WriteSave(CHARACTER_FILE, FreshFiles().at(CHARACTER_FILE));
  const std::string& home = PLAYED.at(HOME_FILE);
  const std::string& character = PLAYED.at(CHARACTER_FILE);
  // The journal holds, for each file, a line with its name, a line with the number of bytes and
  // then the bytes. Both belong to one step: the house and the basket.
  WriteSave(Journal::FILE_NAME, fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n", HOME_FILE, home.size(), home, CHARACTER_FILE,
                                            character.size(), character));
  // The refused start comes first and must leave the home's part in the journal, since the second
  // pass has nothing else to finish the step from.
  for (const bool isRefused : {true, false}) {
    SCOPED_TRACE(isRefused);
    // A start, ended by a kill once its saves have been tried again.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RefuseKeepingAside(isRefused);
      HomeIslandData homeRecord;
      homeRecord.InitializeData();
      CharacterData characterRecord;
      characterRecord.InitializeData();
      test::StepSeconds(60);
      Journal::Retry();
      // Even while the write is refused the child sees the journal's home and basket: the exit
      // status is 0 if both the house and the Zebra egg are there.
      _exit(homeRecord.TryGetHouseData(1) && characterRecord.carryingItemsData->GetEggData("Zebra") ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadSave(CHARACTER_FILE), character);
    if (isRefused) {
      EXPECT_EQ(ReadSave(HOME_FILE), "{");
      EXPECT_TRUE(KeptAside(HOME_FILE).empty());
    } else {
      ASSERT_EQ(KeptAside(HOME_FILE).size(), 1u);
      EXPECT_EQ(ReadFile(KeptAside(HOME_FILE).front()), "{");
      EXPECT_EQ(ReadSave(HOME_FILE), home);
      EXPECT_FALSE(HasSave(Journal::FILE_NAME));
    }
  }
}

TEST(SaveFiles, OnlyTheLatestDamagedFilesAreKeptAndEachOnce) {
  // Twice as many damages as are kept: six with a limit of three, so 0 to 2 are pushed out by 3 to
  // 5.
  for (int damage = 0; damage < 2 * SaveFile::MAX_DAMAGED_KEPT; ++damage) {
    const std::string bytes = "{" + std::to_string(damage);
    // The same bytes at a second start must not take a second place among the copies.
    for (int start = 0; start < 2; ++start)
      EXPECT_EQ(Rewritten<HomeIslandData>(HOME_FILE, bytes), FreshFiles().at(HOME_FILE));
  }
  const auto keptBytes = [] {
    std::vector<std::string> kept;
    for (const auto& path : KeptAside(HOME_FILE)) {
      // symlink_status looks at the entry without opening it; reading the pipe would hang.
      kept.push_back(std::filesystem::is_fifo(std::filesystem::symlink_status(path)) ? "FIFO" : ReadFile(path));
    }
    // A folder is listed in no fixed order. FIFO sorts before the texts, since F comes before the
    // brace in ASCII.
    std::ranges::sort(kept);
    return kept;
  };
  EXPECT_THAT(keptBytes(), testing::ElementsAre("{3", "{4", "{5"));
  // What is kept by its name is as new as the copies written, whatever time it had, so the next makes room with the
  // oldest written.
  const std::filesystem::path path = Folders::Persistent() / HOME_FILE;
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // 400 days old by its own time, the pipe would be the first to go if that time counted. It
  // pushes out 3, and the next damage pushes out 4 and not the pipe.
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::days(400));
  Reread<HomeIslandData>(HOME_FILE);
  EXPECT_THAT(keptBytes(), testing::ElementsAre("FIFO", "{4", "{5"));
  Rewritten<HomeIslandData>(HOME_FILE, "{6");
  EXPECT_THAT(keptBytes(), testing::ElementsAre("FIFO", "{5", "{6"));
}

}  // namespace
}  // namespace core
