#include "core/saves/home/resident_data.h"

namespace core {

void ResidentData::Describe(Fields<ResidentData>& fields) {
  fields.Optional("status", &ResidentData::m_status);
  fields.Optional("skin", &ResidentData::skin);
  fields.Optional("hatchDuration", &ResidentData::m_hatchDuration);
  fields.Optional("timestamp", &ResidentData::m_timestamp);
  fields.Optional("feedTS", &ResidentData::m_feedTS);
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
