/*
 * Describes a gift box for saving and turns its stored texts into usable values. "default" stands
 * for no egg in one field and for a box skin still to be replaced in the other.
 */
#include "core/saves/character/island_gift_data.h"

#include <charconv>

#include "core/foundation/home_config.h"
#include "engine/storage/json_mapping.h"

namespace core {

namespace {

constexpr std::string_view UNSET_SKIN = "default";
constexpr int LONGEST_SCALED_WAIT = 600;
constexpr int CAPPED_WAIT = 300;

}  // namespace

void IslandGiftData::Describe(Fields<IslandGiftData>& fields) {
  fields.Optional("eggSkinName", &IslandGiftData::eggSkinName);
  fields.Optional("giftSkinName", &IslandGiftData::m_giftSkinName);
  fields.Optional("acc", &IslandGiftData::m_acc);
  fields.Optional("dressUpItems", &IslandGiftData::dressUpItems);
  fields.Optional("initIsland", &IslandGiftData::initIsland);
  fields.Optional("unlockDuration", &IslandGiftData::unlockDuration);
  fields.Note(JsonBounds::Of<IslandGiftData>());
}

// As a carried egg of no creature: the box's own skin is mended where it is shown, for the box has a general one.
int IslandGiftData::MendValues() const { return GiveEgg() && !HomeConfig::IsCreature(eggSkinName) ? 1 : 0; }

// A wait of up to 600 is cut to three tenths and rounded down, so 600 gives 180 and 5 gives 1; any
// longer wait gives 300.
IslandGiftData::IslandGiftData(std::string giftSkinName, Island island, int duration)
    : initIsland(island),
      unlockDuration(duration > LONGEST_SCALED_WAIT ? CAPPED_WAIT : duration * 3 / 10),
      m_giftSkinName(std::move(giftSkinName)) {}

bool IslandGiftData::GiveEgg() const { return !eggSkinName.empty() && eggSkinName != UNSET_SKIN; }

// Not const, since the first call may rewrite the stored skin.
const std::string& IslandGiftData::GiftSkinName() {
  if (m_giftSkinName == UNSET_SKIN) UseGeneralSkin();
  return m_giftSkinName;
}

int IslandGiftData::DiamondsCount() const {
  const char* end = m_acc.data() + m_acc.size();
  int count = 0;
  // The whole text has to be binary digits: "101" gives 5, while "12" stops at the 2 and gives 0.
  // Empty text, or a number too large for an int, leaves count at 0, and a negative one is raised
  // to 0.
  return std::from_chars(m_acc.data(), end, count, 2).ptr == end ? std::max(count, 0) : 0;
}

void IslandGiftData::SetDiamondsCount(int count) { m_acc = fmt::format("{:b}", count); }

}  // namespace core
