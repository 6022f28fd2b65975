#pragma once

#include <string>

#include "engine/skeleton/format/rig_reader.h"

namespace test {

/// A small rig with the given animations, whose first stands on line 20. The drawing "toy" has every part, and
/// "panda" only a head.
inline engine::Rig ToyRig(const std::string& animations) {
  const std::string text = R"(art: toy
mix: 0.2
bones:
  body: [0, -100]
  arm_lr: [body, -50, -150]
  ear: [body, 0, -200]
floppy:
  ear: [0, -300]
slots:
  arm_lr:
  head: body
  eye_lr: [body, eye_l_open, eye_l_shut]
  cracks: [body, none, crack1, crack2]
  hat: body
skins:
  Panda: {art: panda, bones: {arm_lr: [-80, -150]}}
  HatTemplate: {parts: {hat: none}}

animations:
)" + animations;
  return engine::ReadRig("toy", engine::Node::Parse(text, "toy.yaml"), [](const std::string& picture) {
    return picture.starts_with("toy/") || picture == "panda/head";
  });
}

}  // namespace test
