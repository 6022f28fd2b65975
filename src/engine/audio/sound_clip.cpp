/*
 * Keeps one shared record for each asset path, so that copies of a clip share its format and
 * decoded samples. Find checks that the file exists but opens nothing; the format and the samples
 * are fetched when first needed and then kept in the record. Streamed clips never fill that cache,
 * as each of their readers decodes the file for itself. Clips made from samples have no path and
 * start with everything filled in.
 */
#include "engine/audio/sound_clip.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/audio/sound_reader.h"

namespace engine {
namespace {

using SharedSamples = std::shared_ptr<const std::vector<std::int16_t>>;

/// Reads samples that were decoded before.
class DecodedReader final : public SoundReader {
 public:
  DecodedReader(SoundFormat format, SharedSamples samples) : m_format(format), m_samples(std::move(samples)) {}

  SoundFormat Format() const override { return m_format; }
  // Stopping at the end keeps the subtraction in Read from wrapping below zero. Frame 100 of a
  // stereo clip is sample 200.
  void Seek(std::int64_t frame) override { m_next = std::min<size_t>(frame * m_format.channels, m_samples->size()); }

  size_t Read(std::span<std::int16_t> samples) override {
    const size_t count = std::min(samples.size(), m_samples->size() - m_next);
    std::copy_n(m_samples->data() + m_next, count, samples.data());
    m_next += count;
    return count;
  }

 private:
  SoundFormat m_format;
  // A share of its own, so that the samples outlive an Unload in the middle of playing.
  SharedSamples m_samples;
  size_t m_next = 0;
};

}  // namespace

struct SoundClip::Data {
  std::string name;
  std::string path;
  bool isStreamed = false;
  bool isLoaded = false;
  std::optional<SoundFormat> format;
  SharedSamples samples;

  // Opens the asset once and remembers its shape, without decoding samples.
  SoundFormat Format() {
    if (!format) format = SoundReader::OpenAsset(path)->Format();
    return *format;
  }

  SharedSamples Samples() {
    if (!samples) {
      std::vector<std::int16_t> decoded(Format().frames * Format().channels);
      // Cut to what was really read, in case the decoder delivers less than its frame count
      // promised.
      decoded.resize(SoundReader::OpenAsset(path)->Read(decoded));
      samples = std::make_shared<const std::vector<std::int16_t>>(std::move(decoded));
    }
    return samples;
  }
};

SoundClip SoundClip::Find(std::string_view name) {
  // The same path gives the same record, which is what makes two clips found by one name compare
  // equal.
  static std::map<std::string, std::shared_ptr<Data>> byPath;
  SoundClip clip;
  // Effects are tried first, so an effect hides a tune of the same name.
  for (const bool isMusic : {false, true}) {
    const std::string path = fmt::format("{}/{}.ogg", isMusic ? "music" : "sounds", name);
    if (!Assets::Exists(path)) continue;
    std::shared_ptr<Data>& data = byPath[path];
    if (!data) data = std::make_shared<Data>(Data{std::string(name), path, isMusic});
    clip.m_data = data;
    break;
  }
  return clip;
}

SoundClip SoundClip::FromSamples(std::string name, SoundFormat format, std::vector<std::int16_t> samples) {
  SoundClip clip;
  // The path stays empty, which is how Unload knows made samples.
  clip.m_data = std::make_shared<Data>(Data{.name = std::move(name), .isLoaded = true, .format = format});
  clip.m_data->samples = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
  return clip;
}

SoundClip SoundClip::FromNode(const Node& node) {
  if (node.IsNull()) return {};
  const SoundClip clip = Find(node.Text());
  if (!clip) node.Fail("unknown sound '" + node.Text() + "'");
  return clip;
}

std::string_view SoundClip::Name() const { return m_data ? std::string_view(m_data->name) : std::string_view(); }

double SoundClip::Length() const {
  if (!m_data) return 0;
  const SoundFormat format = m_data->Format();
  return static_cast<double>(format.frames) / format.sampleRate;
}

bool SoundClip::IsLoaded() const { return m_data && m_data->isLoaded; }

void SoundClip::Load() const {
  if (!m_data) return;
  if (!m_data->isStreamed) m_data->Samples();
  m_data->isLoaded = true;
}

void SoundClip::Unload() const {
  // Made samples could not be had again.
  if (!m_data || m_data->path.empty()) return;
  // Drops only the record's share; the next use decodes the file again.
  m_data->samples.reset();
  m_data->isLoaded = false;
}

// The clip must not be empty. Opening an effect that was not loaded decodes all of it here.
std::unique_ptr<SoundReader> SoundClip::OpenReader() const {
  if (m_data->isStreamed) return SoundReader::OpenAsset(m_data->path);
  return std::make_unique<DecodedReader>(m_data->Format(), m_data->Samples());
}

}  // namespace engine
