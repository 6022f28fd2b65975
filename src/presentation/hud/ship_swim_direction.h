#pragma once

namespace presentation {

/// None sails as Right does.
enum class ShipSwimDirection { None, Left, Right };

}  // namespace presentation
