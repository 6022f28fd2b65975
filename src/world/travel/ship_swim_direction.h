#pragma once

namespace world {

/// None sails as Right does.
enum class ShipSwimDirection { None, Left, Right };

}  // namespace world
