#include "tutorial/tutorial_tool_hold_tool.h"

#include "core/sound/sound_interface.h"

namespace tutorial {

void TutorialToolHoldTool::Describe(Fields<TutorialToolHoldTool>& fields) {
  fields.Optional("ToolHintPosition", &TutorialToolHoldTool::m_toolHintPosition);
}

void TutorialToolHoldTool::Begin() {
  // Taking the place again also leaves it hidden and idle, ready to grow in.
  FlowerPotTool::Initialize();
  Appear();
}

void TutorialToolHoldTool::SetToPicked() {
  FlowerPotTool::SetToPicked();
  OnToolPicked.Raise();
}

void TutorialToolHoldTool::SetToReleased() {
  core::SoundInterface::StopSoundAt(Owner());
  FlowerPotTool::SetToReleased();
  OnToolReleased.Raise();
}

}  // namespace tutorial
