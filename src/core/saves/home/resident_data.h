#pragma once

#include <string>

#include "core/common.h"
#include "core/saves/saved_time.h"

namespace core {

/// The creature of one house, on its way from egg to grown-up by the device's clock.
class ResidentData {
 public:
  /// Saved by value.
  enum class ResidentStatus { NOT_YET_FOUND, HATCHING, WAITING_TO_HATCH, BABY, GROWN };

  static void Describe(Fields<ResidentData>& fields);
  /// After a read: a hatch duration within what the game gives any creature, and a skin that names one.
  int MendValues();

  /// Both carry the skin, and may be raised any number of times for one resident.
  static inline Event<const std::string&> OnHatchReady;
  static inline Event<const std::string&> OnHatchCompleted;

  explicit ResidentData(std::string skinName = {}) : skin(std::move(skinName)) {}

  /// Every read raises the event of a waiting egg or a baby again: that is how listeners learn of loaded residents.
  ResidentStatus Status() const;
  bool IsHatched() const { return Status() == ResidentStatus::BABY || Status() == ResidentStatus::GROWN; }
  /// Stamps the start of incubation, and announces an egg that is ready or a baby that has grown.
  void SetStatus(ResidentStatus targetStatus);
  /// Only stores it.
  void StoreStatus(ResidentStatus status) { m_status = status; }
  /// Only reads it, announcing nothing.
  ResidentStatus StoredStatus() const { return m_status; }

  float GetHatchDuration() const { return m_hatchDuration; }
  void SetHatchDuration(float seconds) { m_hatchDuration = seconds; }
  /// When incubation began.
  DateTime GetTimeStamp() const { return SavedTime::Read(m_timestamp); }
  void ReduceWaitTimeBy(float seconds) { m_timestamp = SavedTime::MovedBack(m_timestamp, seconds); }
  /// At most the hatch duration; negative when the clock has been set back.
  int SecondsPassed() const;
  int SecondsRemaining() const;

  void RecordFeedingDate() { m_feedTS = SavedTime::Now(); }
  /// A resident that was never fed counts as fed now.
  int GetSecondsPassedAfterFeeding();

  /// Identifies the resident throughout the game.
  std::string skin;

 private:
  ResidentStatus m_status = ResidentStatus::NOT_YET_FOUND;
  float m_hatchDuration = 0;
  std::string m_timestamp;
  std::string m_feedTS;
};

}  // namespace core

/// A status that no save writes stands for a creature that was somewhere: it waits in its robot, ready to hatch, where
/// the child finds it again and the game's own steps lead on to every later one, with no clock needed.
template <>
inline constexpr std::optional<core::ResidentData::ResidentStatus>
    engine::UNKNOWN_ENUM_MEMBER<core::ResidentData::ResidentStatus> =
        core::ResidentData::ResidentStatus::WAITING_TO_HATCH;
