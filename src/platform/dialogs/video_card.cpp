/*
 * Counts its own updates and ends through Dialog's Accept at full length, or through Dismiss after
 * a third of it when skipsItself is set.
 */
#include "platform/dialogs/video_card.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace platform {

namespace {

constexpr int LENGTH_IN_FRAMES = 3 * Time::FRAMES_PER_SECOND;
constexpr int FRAMES_BEFORE_SKIPPING = Time::FRAMES_PER_SECOND;

}  // namespace

void VideoCard::Describe(Fields<VideoCard>& fields) {
  fields.Base<Dialog>();
  fields.Required("countdown", &VideoCard::m_countdown);
  fields.Required("progress", &VideoCard::m_progress);
}

void VideoCard::Update() {
  ++m_framesShown;
  if (skipsItself && m_framesShown >= FRAMES_BEFORE_SKIPPING) return Dismiss();
  if (m_framesShown >= LENGTH_IN_FRAMES) return Accept();

  // Rounds up so that 0 never shows: at 60 frames a second, frame 59 gives 120 / 60 + 1 = 3 and
  // frame 179 gives 1.
  m_countdown->text = std::to_string((LENGTH_IN_FRAMES - m_framesShown - 1) / Time::FRAMES_PER_SECOND + 1);
  m_progress->fill = 1 - static_cast<float>(m_framesShown) / LENGTH_IN_FRAMES;
}

}  // namespace platform
