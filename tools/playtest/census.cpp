#include "playtest/census.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <span>
#include <system_error>
#include <vector>

#include <sys/stat.h>

#include "core/foundation/home_config.h"
#include "core/saves/character/character_data.h"
#include "core/saves/clothes/clothes_data.h"
#include "core/saves/game_data.h"
#include "core/saves/progress/achievement_data.h"
#include "core/saves/wallet/character_wallet_data.h"
#include "engine/assets/assets.h"
#include "engine/base/temporary_folder.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/storage/journal.h"
#include "engine/storage/json.h"
#include "engine/storage/nrbf_mapping.h"
#include "engine/storage/safe_file.h"
#include "playtest/player.h"
#include "world/rewards/five_star_rate_script.h"

namespace playtest {
namespace {

using core::Island;
namespace fs = std::filesystem;

constexpr Island ADVENTURE_ISLANDS[] = {Island::Jungle, Island::Desert, Island::Ice, Island::Fairytale};
constexpr std::string_view RESCUE = "Rescue";
constexpr std::string_view RESCUED_SKIN = "RigRenderer.skin";
constexpr std::string_view CALENDAR_SKIN = "DailyBonusClaimButton.rewardSkinName";

/// Where an egg comes from, and whether it has been taken from there.
struct Source {
  std::string name;
  bool isUsedUp = false;
};

/// Copies what lies in the folder, each thing as what it is, so that the copy reads as the folder would: a regular
/// file's bytes (never more than one past what any read of the game takes), a link as a link to the same place, a FIFO
/// or anything else that is no file as a FIFO, a folder as an empty one. Nothing in the folder is opened but its
/// regular files, for reading.
void CopyFolder(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const fs::path copy = to / entry.path().filename();
    const fs::file_type type = entry.symlink_status().type();
    if (type == fs::file_type::regular) {
      File source(entry.path(), File::Mode::Read);
      File target(copy, File::Mode::Create);
      std::string buffer(1 << 20, '\0');
      for (size_t left = MAX_READ_BYTES + 1; left > 0;) {
        const size_t count = source.Read(std::span(buffer.data(), std::min(left, buffer.size())));
        if (count == 0) break;
        target.Write(std::string_view(buffer.data(), count));
        left -= count;
      }
    } else if (type == fs::file_type::symlink) {
      const fs::path target = fs::read_symlink(entry.path());
      fs::create_symlink(target.is_relative() ? from / target : target, copy);
    } else if (type == fs::file_type::directory) {
      fs::create_directory(copy);
    } else if (mkfifo(copy.c_str(), 0600) != 0) {
      throw std::system_error(errno, std::generic_category(), copy.string());
    }
  }
}

/// The records as the next start of the game holds them once it has read them, and what did not read.
struct Files {
  std::vector<std::string> unreadable;
  std::shared_ptr<core::CarryingItemsData> basket;
  std::shared_ptr<core::DailyBonusData> calendar;
  core::HomeIslandData home;
  bool isTutorialCompleted = false;
  std::map<Island, std::shared_ptr<core::IslandData>> islands;
  int diamonds = 0;
  /// Whether the reward for rating the game has been paid, so that it is never offered again.
  bool isRated = false;

  /// Reads a copy, which the game's read may change as every start changes its folder: it moves a damaged journal
  /// aside, finishes the step that the journal holds, clears pending files, keeps damaged files aside and puts good
  /// copies in their place.
  explicit Files(const fs::path& folder) {
    const TemporaryFolder copy("wuffet-census");
    CopyFolder(folder, copy.Path());
    // Before the first read of the folder, which would move such a journal aside.
    IsOther(copy.Path() / Journal::FILE_NAME);
    core::GameData::ReadApart(copy.Path(), [&] {
      const fs::path read = Folders::Persistent();
      basket = core::GameData::GetCarryingItemsData();
      calendar = core::GameData::GetDailyBonusData();
      home = core::GameData::GetHomeIslandData();
      isTutorialCompleted = core::GameData::IsTutorialCompleted();
      for (const Island island : ADVENTURE_ISLANDS) islands[island] = core::GameData::GetIslandData(island);
      diamonds = core::GameData::GetWalletData()->diamondCount;
      // Once read, a file that does not read still lies in its place only where no good copy could take it: that
      // record started anew.
      CheckRead<core::CharacterData>(read / "CharacterData_saved.json");
      CheckRead<core::HomeIslandData>(read / "HomeIslandData_saved.json");
      CheckRead<core::AchievementData>(read / "AchievementData_saved.json");
      CheckRead<core::ClothesData>(read / "ClothesData_saved.json");
      for (const Island island : ADVENTURE_ISLANDS) {
        CheckRead<core::IslandData>(read / fmt::format("{}_IslandData_saved.json", EnumName(island)),
                                    core::IslandData(island));
      }
      CheckWallet(read / "CharacterWalletData_saved");
      CheckPreferences(read / "preferences.json");
      Journal::Forget(read);
    });
  }

  template <class Record>
  void CheckRead(const fs::path& path, Record record = Record()) {
    if (IsThere(path) && !core::SaveFile::Read(path, TypeOf<Record>(), &record)) unreadable.push_back(Name(path));
  }

  /// Whether there is a file to read: bytes that the journal holds for a file that cannot be written, or a regular
  /// file. Anything else in its place, such as a FIFO or a link to a device, is unreadable.
  bool IsThere(const fs::path& path) {
    if (Journal::Held(path)) return true;
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error)) && !IsOther(path);
  }

  /// Whether something that is not a regular file lies at the path, which is then unreadable.
  bool IsOther(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)) || IsFile(path)) return false;
    unreadable.push_back(Name(path) + " (not a regular file)");
    return true;
  }

  void CheckWallet(const fs::path& path) {
    if (!IsThere(path)) return;
    try {
      const auto bytes = SafeFile::Read(path);
      if (bytes && FromNrbf<core::CharacterWalletData>(*bytes)) return;
    } catch (const FormatError&) {
    }
    unreadable.push_back(Name(path));
  }

  void CheckPreferences(const fs::path& path) {
    if (!IsThere(path)) return;
    const auto text = SafeFile::Read(path);
    const Json preferences = text ? ParsedOrNull(*text) : Json();
    if (!preferences.IsObject()) {
      unreadable.push_back(Name(path));
      return;
    }
    const Json* rated = preferences.Find(world::FiveStarRateScript::RATE_KEY);
    isRated = rated && rated->IsInteger() && rated->AsInteger() == 1;
  }

  static Json ParsedOrNull(const std::string& text) {
    try {
      return Json::Parse(text);
    } catch (const FormatError&) {
      return {};
    }
  }

  static std::string Name(const fs::path& path) { return path.filename().string(); }
};

/// Calls the visitor with every map in a scene or template, and the zone that it lies in.
void VisitMaps(const Node& node, std::string_view zone,
               const std::function<void(const Node& map, std::string_view zone)>& visit) {
  if (node.IsList()) {
    for (const Node& item : node.Items()) VisitMaps(item, zone, visit);
  }
  if (!node.IsMap()) return;
  const Node* name = node.Find("name");
  if (node.Find("IslandZone") && name) zone = name->Text();
  visit(node, zone);
  for (const Node& entry : node.Entries()) VisitMaps(entry, zone, visit);
}

/// The value of the first key of a `set` that ends so, if any.
const Node* SetValue(const Node& map, std::string_view keyEnding) {
  const Node* set = map.Find("set");
  if (!set || !set->IsMap()) return nullptr;
  for (const Node& entry : set->Entries()) {
    if (entry.Key().ends_with(keyEnding)) return &entry;
  }
  return nullptr;
}

/// Every egg that an island or the calendar gives, by skin, as the scenes place them.
std::map<std::string, Source, std::less<>> Sources(const Files& files) {
  std::map<std::string, Source, std::less<>> sources;
  for (const Island island : ADVENTURE_ISLANDS) {
    const core::IslandData& saved = *files.islands.at(island);
    VisitMaps(*Assets::ReadYaml(fmt::format("scenes/{}.yaml", EnumName(island))), "", [&](const Node& map, auto zone) {
      const Node* name = map.Find("name");
      if (const Node* skin = SetValue(map, RESCUED_SKIN); skin && name && name->Text() == RESCUE) {
        const std::string identifier = fmt::format("{}_{}_{}", EnumName(island), zone, RESCUE);
        bool isDone = false;
        for (const auto& zoneData : saved.islandZonesData) {
          if (const auto activity = zoneData->TryGetActivityData(identifier)) isDone = isDone || activity->completed;
        }
        sources[skin->Text()] = {fmt::format("to be rescued on {}", EnumName(island)), isDone};
      }
      const Node* gifts = map.Find("IslandGiftsManager") ? map.At("IslandGiftsManager").Find("gifts") : nullptr;
      if (!gifts) return;
      for (int index = 0; index < static_cast<int>(gifts->Items().size()); ++index) {
        const bool isFound = std::ranges::count(saved.foundGiftBoxes, index) > 0;
        const Node& gift = gifts->Items()[index];
        sources[gift.At("eggSkinName").Text()] = {fmt::format("in a gift on {}", EnumName(island)), isFound};
      }
    });
  }
  const core::DailyBonusData& calendar = *files.calendar;
  VisitMaps(*Assets::ReadYaml("templates/DailyBonus/Calendar.yaml"), "", [&](const Node& map, auto) {
    const Node* skin = SetValue(map, CALENDAR_SKIN);
    const Node* name = map.Find("name");
    if (!skin || !name || !name->Text().starts_with("Day")) return;
    const int day = std::stoi(name->Text().substr(3)) - 1;
    const bool isClaimed = calendar.TakenAll() != 0 || calendar.UpcomingIndex() == core::DailyBonusData::NO_DAY_LEFT ||
                           day < calendar.UpcomingIndex();
    sources[skin->Text()] = {fmt::format("on day {} of the calendar", day + 1), isClaimed};
  });
  return sources;
}

std::string_view HouseStatus(core::ResidentData::ResidentStatus status) {
  using Status = core::ResidentData::ResidentStatus;
  switch (status) {
    case Status::HATCHING:
    case Status::WAITING_TO_HATCH:
      return "in a robot";
    case Status::BABY:
      return "a baby in its house";
    case Status::GROWN:
      return "grown in its house";
    default:
      return {};
  }
}

/// Where each creature is held, by skin. A house is read as its plot reads it: the first record of its number, with
/// its resident named after the house (the load leaves one record a house).
std::map<std::string, std::vector<std::string>, std::less<>> Holdings(const Files& files) {
  std::map<std::string, std::vector<std::string>, std::less<>> held;
  std::vector<int> numbers;
  for (const auto& house : files.home.housesData) {
    if (std::ranges::count(numbers, house->houseID) > 0) continue;
    numbers.push_back(house->houseID);
    const std::string skin = core::HomeConfig::GetBabySkinName(house->houseID);
    const std::string_view where = house->residentData ? HouseStatus(house->residentData->StoredStatus()) : "";
    if (!skin.empty() && !where.empty()) held[skin].emplace_back(where);
  }
  const core::CarryingItemsData& basket = *files.basket;
  for (const auto& egg : basket.eggs) held[egg->skinName].emplace_back("carried");
  for (const auto& box : basket.boxes) {
    if (box->boxData->GiveEgg()) held[box->boxData->eggSkinName].emplace_back("carried in a gift");
  }
  for (const auto& box : files.home.giftsData) {
    if (box->boxData->GiveEgg()) held[box->boxData->eggSkinName].emplace_back("in a gift at home");
  }
  return held;
}

}  // namespace

std::string Census::Take(const std::filesystem::path& dataFolder) {
  const Files files(dataFolder);
  const auto sources = Sources(files);
  const auto held = Holdings(files);
  std::string lines;
  std::vector<std::string> lost;
  std::vector<std::string> twice;
  std::vector<std::string> heldTwice;
  for (const core::HomeAssignments& house : core::HomeConfig::Assignments) {
    const std::string skin(house.BabyRigSkinName);
    std::vector<std::string> places;
    if (const auto holding = held.find(skin); holding != held.end()) places = holding->second;
    const auto source = sources.find(skin);
    // The one creature that no island or calendar day gives comes with the first run.
    const Source from =
        source != sources.end() ? source->second : Source{"in the first run", files.isTutorialCompleted};
    // A calendar day whose creature is already held would give it a second time.
    if (!places.empty() && !from.isUsedUp && from.name.starts_with("on day")) twice.push_back(skin);
    // An egg or a box beside the house that holds its creature is held twice as well: the basket or the box gives it
    // up in the step that houses the creature.
    if (places.size() > 1) heldTwice.push_back(skin);
    if (places.empty() && !from.isUsedUp) places.push_back("still " + from.name);
    if (places.empty()) lost.push_back(skin);
    lines += fmt::format("{}: {}\n", skin, places.empty() ? "LOST" : fmt::format("{}", fmt::join(places, ", ")));
  }
  // What a reward paid twice would show: the soak compares it with a run that was not killed.
  lines += fmt::format("The wallet holds {} diamonds; the rating reward is {}.\n", files.diamonds,
                       files.isRated ? "paid" : "still to be paid");
  std::vector<std::string> faults;
  if (!files.unreadable.empty()) faults.push_back(fmt::format("unreadable {}", fmt::join(files.unreadable, ", ")));
  if (!lost.empty()) faults.push_back(fmt::format("lost {}", fmt::join(lost, ", ")));
  if (!twice.empty()) faults.push_back(fmt::format("to be given twice {}", fmt::join(twice, ", ")));
  if (!heldTwice.empty()) faults.push_back(fmt::format("held twice {}", fmt::join(heldTwice, ", ")));
  if (!faults.empty()) throw PlayFailure(fmt::format("{}\n{}", lines, fmt::join(faults, "; ")));
  return lines;
}

}  // namespace playtest
