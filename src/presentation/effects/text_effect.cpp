/*
 * Animates text by rewriting the vertices of its mesh. Update shifts words and colours for as long
 * as either switch is on, while a separate routine runs the fade for its fixed duration.
 */
#include "presentation/effects/text_effect.h"

#include "engine/render/text_block.h"

namespace presentation {

namespace {

constexpr float APPEAR_DURATION = 1;
/// How far along its gradient a vertex is for each unit that it lies to the right.
constexpr float SHIFT_PER_UNIT = 0.001f;

}  // namespace

void TextEffect::Describe(Fields<TextEffect>& fields) {
  fields.Optional("animateMoving", &TextEffect::m_animateMoving);
  fields.Optional("animateColor", &TextEffect::m_animateColor);
  fields.Optional("moveSpeed", &TextEffect::m_moveSpeed);
  fields.Optional("colorSpeed", &TextEffect::m_colorSpeed);
  fields.Optional("amplitude", &TextEffect::m_amplitude);
  fields.Optional("colorCycle", &TextEffect::m_colorCycle);
  fields.Action("AnimateAppearing", &TextEffect::AnimateAppearing);
}

TextBlock& TextEffect::Text() const { return *GetComponent<TextBlock>(); }

void TextEffect::Update() {
  // With both switches off the mesh is not rebuilt here, which leaves it to the fade.
  if (!m_animateMoving && !m_animateColor) return;
  const auto now = static_cast<float>(Time::Now());
  float wordTime = now;
  for (TextMesh::Character& character : Text().RebuildMesh().characters) {
    // Each space moves the clock on by 1, so the letters of a word share one offset and
    // neighbouring words differ.
    if (character.code == U' ') ++wordTime;
    // Sideways the wave runs twice as fast as upwards, which draws a figure of eight.
    const Vec3 offset = Vec3(std::sin(2 * m_moveSpeed * wordTime), std::cos(m_moveSpeed * wordTime), 0) * m_amplitude;
    for (Vertex& vertex : character.vertices) {
      // This reads x before the offset is added below, so drifting does not disturb the colours.
      // At colour speed 1, a vertex at x = 500 is half a cycle ahead.
      const float cycleTime = now + vertex.position.x * SHIFT_PER_UNIT * m_colorSpeed;
      if (m_animateColor) vertex.color = m_colorCycle.Evaluate(Repeat(cycleTime, 1));
      if (m_animateMoving) vertex.position += offset;
    }
  }
}

void TextEffect::AnimateAppearing() {
  m_fadeIn.Stop();
  m_fadeIn = StartRoutine(FadeIn());
}

Routine TextEffect::FadeIn() {
  for (float time = 0; time < APPEAR_DURATION; time += Time::Delta()) {
    for (TextMesh::Character& character : Text().RebuildMesh().characters) {
      for (Vertex& vertex : character.vertices) {
        // A vertex at x = 500 starts at alpha 0.5 and is opaque after half a second; one at x = 0
        // needs the whole second.
        vertex.color = WHITE.WithAlpha(Clamp01(time + vertex.position.x * SHIFT_PER_UNIT));
      }
    }
    co_await NextFrame();
  }
}

}  // namespace presentation
