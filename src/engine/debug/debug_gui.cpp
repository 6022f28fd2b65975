/*
 * Runs Dear ImGui inside the engine's loop and offers a few widgets on top of it. Start creates
 * the context and the font texture, then hooks in two steps. In LateUpdate, MakeFrame feeds in the
 * input and raises OnGui between NewFrame and Render; at the overlay, Draw turns the finished
 * ImGui data into the engine's triangles. The widget calls therefore belong in OnGui handlers.
 * ImGui's y axis points down and the screen's points up, so positions are flipped on the way in
 * and out.
 */
#include "engine/debug/debug_gui.h"

#include <memory>

#include <imgui.h>

#include "engine/assets/assets.h"
#include "engine/base/loop.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Latin and the common Chinese characters, large enough for a phone held at arm's length.
constexpr const char* FONT = "fonts/wqy-microhei.ttc";
constexpr float FONT_SIZE = 26;
constexpr ImGuiWindowFlags AREA_FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;

struct Host {
  std::shared_ptr<Texture> font;
  // False while nobody listens to OnGui, so that Draw does not keep showing the last frame made.
  bool hasFrame = false;
};

std::unique_ptr<Host> s_host;

ImVec4 ToImGui(Color color) { return {color.r, color.g, color.b, color.a}; }

Color FromPacked(ImU32 packed) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
  return {color.x, color.y, color.z, color.w};
}

/// ImGui counts from the top left; the screen's pixels from the bottom left.
Vec2 ToScreen(ImVec2 point) { return {point.x, static_cast<float>(Screen::Height()) - point.y}; }

void MakeFrame() {
  if (DebugGui::OnGui.IsEmpty()) {
    s_host->hasFrame = false;
    return;
  }
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // The plain step rather than Time::Delta, so the interface keeps its pace when game time is
  // scaled or stopped.
  io.DeltaTime = Time::STEP;
  const Vec2 pointer = Input::PointerPosition();
  // The pointer is measured from the bottom; ImGui wants it from the top.
  io.MousePos = ImVec2(pointer.x, static_cast<float>(Screen::Height()) - pointer.y);
  io.MouseDown[0] = Input::IsPointerHeld();
  io.MouseWheelH = Input::Wheel().x;
  io.MouseWheel = Input::Wheel().y;
  ImGui::NewFrame();
  DebugGui::OnGui.Raise();
  ImGui::Render();
  s_host->hasFrame = true;
}

void Draw(DrawList& list) {
  if (!s_host->hasFrame) return;
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data) return;
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList& commands = *data->CmdLists[n];
    vertices.clear();
    for (const ImDrawVert& vertex : commands.VtxBuffer) {
      // The font texture was turned upside down in Start, so v is mirrored to match: 0.25 becomes
      // 0.75.
      vertices.push_back({Vec3(ToScreen(vertex.pos), 0), {vertex.uv.x, 1 - vertex.uv.y}, FromPacked(vertex.col)});
    }
    for (const ImDrawCmd& command : commands.CmdBuffer) {
      // Commands that carry a callback are skipped, not called.
      if (command.UserCallback || command.ElemCount == 0) continue;
      // ClipRect holds left, top, right and bottom. Flipping swaps the vertical ends, so the low
      // corner takes the bottom: on a screen 1000 high, 100 to 300 from the top becomes 700 to 900
      // from the bottom.
      const Vec2 low = ToScreen({command.ClipRect.x, command.ClipRect.w});
      const Vec2 high = ToScreen({command.ClipRect.z, command.ClipRect.y});
      list.PushClip({low, high});
      indices.assign(commands.IdxBuffer.Data + command.IdxOffset,
                     commands.IdxBuffer.Data + command.IdxOffset + command.ElemCount);
      // A command's indices count from its own VtxOffset, but the whole vertex list is handed
      // over: index 5 at offset 100 becomes 105.
      for (std::uint16_t& index : indices) index = static_cast<std::uint16_t>(index + command.VtxOffset);
      list.AddTriangles(vertices, indices, {.texture = s_host->font.get()});
      list.PopClip();
    }
  }
}

}  // namespace

void DebugGui::Start() {
  // A second call must not create another context or add the hooks twice.
  if (s_host) return;
  s_host = std::make_unique<Host>();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from writing its settings file.
  io.IniFilename = nullptr;
  if (Assets::Exists(FONT)) {
    // The atlas copies what it needs of the font when it is built below.
    static std::string font = Assets::Read(FONT);
    ImFontConfig config;
    // The bytes belong to the static string, so the atlas must not free them.
    config.FontDataOwnedByAtlas = false;
    io.Fonts->AddFontFromMemoryTTF(font.data(), static_cast<int>(font.size()), FONT_SIZE, &config,
                                   io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  // Copied, because the pixels remain the atlas's own.
  std::vector<std::uint8_t> bytes(pixels, pixels + static_cast<std::size_t>(width) * height * Bitmap::CHANNELS);
  s_host->font = std::make_shared<Texture>(Bitmap(width, height, std::move(bytes)).UpsideDown());
  ImGui::StyleColorsDark();
  Loop::Add(Phase::LateUpdate, MakeFrame);
  Rendering::OnOverlay.Add([](DrawList& list) { Draw(list); });
}

// The area is in ImGui's coordinates, from the top left. Each call needs its EndArea, which also
// takes back the two colours pushed here.
void DebugGui::BeginArea(const std::string& id, const Rect& area, Color background, std::optional<float> padding) {
  ImGui::SetNextWindowPos({area.min.x, area.min.y});
  ImGui::SetNextWindowSize({area.max.x - area.min.x, area.max.y - area.min.y});
  ImGui::SetNextWindowBgAlpha(background.a);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ToImGui(background));
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui({0.4f, 1, 0.4f, 1}));
  // The window takes its padding as it begins.
  if (padding) ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {*padding, *padding});
  ImGui::Begin(id.c_str(), nullptr, AREA_FLAGS);
  if (padding) ImGui::PopStyleVar();
}

void DebugGui::EndArea() {
  ImGui::End();
  ImGui::PopStyleColor(2);
}

void DebugGui::BeginScrollView(const std::string& id, Vec2& scroll, bool keepsScroll) {
  ImGui::BeginChild(id.c_str());
  // ImGui knows this limit from the content of an earlier frame, so it is 0 when the view first
  // appears. With keepsScroll the clamped value is written back to the caller; without it the
  // caller's value stands.
  const float most = ImGui::GetScrollMaxY();
  ImGui::SetScrollY(std::clamp(scroll.y, 0.0f, std::max(most, 0.0f)));
  if (keepsScroll) scroll.y = std::clamp(scroll.y, 0.0f, std::max(most, 0.0f));
}

void DebugGui::EndScrollView() { ImGui::EndChild(); }

int DebugGui::SelectionGrid(int selected, const std::vector<std::string>& labels, int columns, float minHeight) {
  // The gaps are taken off before dividing: 320 wide with 4 columns and a spacing of 8 gives (320
  // - 24) / 4 = 74. `columns` must be at least 1.
  const float width =
      (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x * static_cast<float>(columns - 1)) /
      static_cast<float>(columns);
  int chosen = selected;
  for (std::size_t index = 0; index < labels.size(); ++index) {
    // Starts a new row at each multiple of `columns`: with 3, at 0, 3, 6.
    if (index % static_cast<std::size_t>(columns) != 0) ImGui::SameLine();
    // ImGui tells buttons apart by label, so the index keeps equal labels separate.
    ImGui::PushID(static_cast<int>(index));
    if (ImGui::Button(labels[index].c_str(), {width, minHeight})) chosen = static_cast<int>(index);
    ImGui::PopID();
  }
  return chosen;
}

bool DebugGui::Button(const std::string& label, Vec2 size) { return ImGui::Button(label.c_str(), {size.x, size.y}); }

void DebugGui::SameLine() { ImGui::SameLine(); }

void DebugGui::Label(const std::string& text, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
  // Passed as an argument, not as the format, so that percent signs in the text print as they are.
  ImGui::TextWrapped("%s", text.c_str());
  ImGui::PopStyleColor();
}

// What counts is where the press began, so a drag goes on after it leaves the area. The result is
// this frame's movement in ImGui's axes, with y growing downwards, and zero until ImGui regards
// the movement as a drag.
Vec2 DebugGui::DragIn(const Rect& area) {
  const ImGuiIO& io = ImGui::GetIO();
  const ImVec2 start = io.MouseClickedPos[0];
  const bool beganInside =
      start.x >= area.min.x && start.x <= area.max.x && start.y >= area.min.y && start.y <= area.max.y;
  if (!beganInside || !ImGui::IsMouseDragging(0)) return Vec2(0);
  return {io.MouseDelta.x, io.MouseDelta.y};
}

}  // namespace engine
