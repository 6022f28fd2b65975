/*
 * Links one tool with a set of plants and completes once they have all finished. Begin subscribes
 * to the plants and brings up the tool; a finished plant calls PartCompleted, and the last one
 * leads to Complete, which puts the tool away. Reset must come before the next Begin, as it drops
 * the handlers and the count.
 */
#include "world/tools/tool_hold_activity.h"

#include "world/tools/activity_tool.h"
#include "world/tools/tool_hold_activity_part.h"

namespace world {

void ToolHoldActivity::Initialize() {
  QuitableActivity::Initialize();
  m_activityObjects = GetComponentsInChildren<ToolHoldActivityPart>();
  for (const auto& plant : m_activityObjects) plant->Initialize();
  m_tool = GetComponentInChildren<ActivityTool>(Search::All);
  if (!m_tool) return;
  // The object is switched on first; the tool's own Initialize then hides it by its scale.
  m_tool->Owner().SetActive(true);
  m_tool->Initialize();
}

void ToolHoldActivity::SetToWaiting() {
  QuitableActivity::SetToWaiting();
  for (const auto& plant : m_activityObjects) plant->SetToWaiting();
}

void ToolHoldActivity::Begin() {
  QuitableActivity::Begin();
  for (const auto& plant : m_activityObjects) {
    plant->Begin();
    plant->OnCompleted.Add(this, &ToolHoldActivity::PartCompleted);
  }
  if (m_tool) m_tool->Appear();
}

void ToolHoldActivity::Complete() {
  QuitableActivity::Complete();
  if (m_tool) m_tool->Hide();
}

void ToolHoldActivity::Reset() {
  QuitableActivity::Reset();
  for (const auto& plant : m_activityObjects) {
    plant->Reset();
    // Otherwise the next Begin would add a second handler, and one plant would count twice.
    plant->OnCompleted.RemoveAll(this);
  }
  m_completedPartCount = 0;
  if (m_tool) m_tool->Hide();
}

void ToolHoldActivity::PartCompleted() {
  if (++m_completedPartCount == m_activityObjects.size()) Complete();
}

}  // namespace world
