#include "core/saves/home/resident_data.h"

#include "core/foundation/home_config.h"
#include "engine/storage/json_mapping.h"

namespace core {

void ResidentData::Describe(Fields<ResidentData>& fields) {
  fields.Optional("status", &ResidentData::m_status);
  fields.Optional("skin", &ResidentData::skin);
  fields.Optional("hatchDuration", &ResidentData::m_hatchDuration);
  fields.Optional("timestamp", &ResidentData::m_timestamp);
  fields.Optional("feedTS", &ResidentData::m_feedTS);
  fields.Note(JsonBounds::Of<ResidentData>());
}

int ResidentData::MendValues() {
  // The game gives each creature its hatch duration from the table of houses, so a longer one, or one below nothing,
  // came from outside: the clock would show years left, or an egg that hatched before it began.
  int mended = JsonBounds::Clamp(m_hatchDuration, 0.0f, HomeConfig::GetLongestResidentHatchDuration());
  // A skin of no creature, as one changed byte in its name gives, cannot be told from another: the file does not read
  // well, though the resident is kept as it is when there is nothing better to read.
  if (!skin.empty() && !HomeConfig::IsCreature(skin)) ++mended;
  return mended;
}

ResidentData::ResidentStatus ResidentData::Status() const {
  if (m_status == ResidentStatus::BABY) OnHatchCompleted.Raise(skin);
  if (m_status == ResidentStatus::WAITING_TO_HATCH) OnHatchReady.Raise(skin);
  return m_status;
}

void ResidentData::SetStatus(ResidentStatus targetStatus) {
  m_status = targetStatus;
  if (targetStatus == ResidentStatus::HATCHING) m_timestamp = SavedTime::Now();
  if (targetStatus == ResidentStatus::WAITING_TO_HATCH) OnHatchReady.Raise(skin);
  if (targetStatus == ResidentStatus::GROWN) OnHatchCompleted.Raise(skin);
}

int ResidentData::SecondsPassed() const {
  return SavedTime::WholeSeconds(std::min(static_cast<float>(SavedTime::SecondsSince(m_timestamp)), m_hatchDuration));
}

int ResidentData::SecondsRemaining() const {
  return SavedTime::WholeSeconds(std::trunc(static_cast<double>(m_hatchDuration)) - SecondsPassed());
}

int ResidentData::GetSecondsPassedAfterFeeding() {
  if (DateTime::Parse(m_feedTS)) return SavedTime::WholeSeconds(SavedTime::SecondsSince(m_feedTS));
  RecordFeedingDate();
  return 0;
}

}  // namespace core
