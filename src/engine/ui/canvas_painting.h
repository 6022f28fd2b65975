#pragma once

namespace engine {

class Canvas;
class DrawList;

/// Adds the graphics of a canvas, less those of the canvases inside it.
void PaintCanvas(const Canvas& canvas, DrawList& list);
/// Adds every canvas that no camera draws to a list that is set to pixels.
void PaintOverlays(DrawList& list);

}  // namespace engine
