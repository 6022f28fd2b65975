#pragma once

#include <vector>

#include "world/activities/quitable_activity.h"

namespace world {

class ActivityTool;
class ToolHoldActivityPart;

/// Watering: the player holds the can over each of the plants beneath it until all have bloomed.
class ToolHoldActivity final : public QuitableActivity {
 public:
  void Initialize() override;
  void SetToWaiting() override;
  void Begin() override;
  void Complete() override;
  void Reset() override;

 private:
  void PartCompleted();

  std::vector<Ref<ToolHoldActivityPart>> m_activityObjects;
  Ref<ActivityTool> m_tool;
  std::size_t m_completedPartCount = 0;
};

}  // namespace world
