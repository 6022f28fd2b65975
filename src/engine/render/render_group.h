#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Makes one cut-out of the renderers on and beneath its object, such as a house with its door or a price tag with its
/// text. It takes one place among the other renderers, inside which their own layers, orders and z count; and those
/// that face the camera are tipped together about its position, so that their offsets stay as drawn. Of nested groups
/// the outermost counts.
class RenderGroup final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<RenderGroup>& fields);

  /// The group that renderers on this object belong to, or null.
  static const RenderGroup* Of(const Object& object);

  SortingLayer sortingLayer;
  int sortingOrder = 0;
  float depthBias = 0;

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
