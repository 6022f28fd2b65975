#pragma once

namespace engine {

/// How the process's memory goes back to the system.
class Memory {
 public:
  /// Large blocks, such as a picture on its way to the graphics card, go back as soon as they are freed, unless the
  /// heap had room for them among its free memory. Left to itself, the allocator raises that size each time one is
  /// freed, and then keeps every later picture's pages.
  static void ReturnLargeBlocksAtOnce();
  /// Gives back the pages that freed blocks leave empty, which the allocator would keep for later. A scene torn down
  /// leaves many of them among the blocks still in use.
  static void ReturnFreePages();
  /// The same, once, when the frame is next on the screen, however often it is asked for before then: for pixels that
  /// were read, halved and sent to the graphics card, which leave their pages among the heap's free memory. Done then,
  /// it takes nothing from the game's logic.
  static void ReturnFreePagesSoon();
  /// What `ReturnFreePagesSoon` asked for, if it did: called once a frame has been shown.
  static void ReturnAskedForFreePages();
};

}  // namespace engine
