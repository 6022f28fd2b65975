/*
 * Reads one animation of a rig from its node into channels of evenly indexed samples and a list of
 * timed events. Entries either drive a channel of named bones or slots directly, or layer an
 * animation the rig already has, with its own timing, weight, mirroring and direction. Both ways
 * end in Add, which merges everything that drives the same channel of the same target. Read then
 * sorts the events and shrinks constant channels.
 */
#include "engine/skeleton/format/animation_reader.h"

#include <charconv>
#include <map>
#include <span>

#include <fmt/format.h>

#include "engine/skeleton/format/timing.h"
#include "engine/skeleton/format/words.h"

namespace engine {
namespace {

// The names "scale", "squash" and "tint" are absent because each drives several channels;
// ReadChannel splits them up.
const std::map<std::string_view, Channel> CHANNELS = {
    {"x", Channel::X},         {"y", Channel::Y},           {"turn", Channel::Turn},       {"lean", Channel::Lean},
    {"width", Channel::Width}, {"height", Channel::Height}, {"opacity", Channel::Opacity}, {"alpha", Channel::Alpha},
    {"show", Channel::Show},   {"above", Channel::Above}};

// The value that changes nothing when Add combines channels: factors are multiplied, so 1, and the
// rest are added, so 0.
float RestOf(Channel channel) { return IsFactor(channel) ? 1 : 0; }

const RigAnimation& TakeLayer(const Rig& rig, Words& words) {
  const std::string_view name = words.Take();
  const RigAnimation* layer = rig.FindAnimation(name);
  if (!layer) words.Where().Fail(fmt::format("'{}' is neither a 'bone.channel' nor an earlier animation", name));
  return *layer;
}

float ReadDuration(const Rig& rig, const Node& node) {
  constexpr float SHORTEST = 0.01f;
  constexpr float LONGEST = 600;
  if (const Node* length = node.IsMap() ? node.Find("length") : nullptr) {
    if (length->Float() < SHORTEST || length->Float() > LONGEST) length->Fail("a length is from 0.01 to 600 seconds");
    return length->Float();
  }
  // Without a length, the first layer under "with" sets the duration, or the first of the node
  // itself if it is no map. Layers written as keys are not consulted. With no such layer the
  // duration is 0.
  const std::span<const Node> layers = OneOrMany(node.IsMap() ? node.Find("with") : &node);
  if (layers.empty()) return 0;
  Words words(layers.front().Text(), layers.front());
  return TakeLayer(rig, words).duration;
}

bool IsHeld(const Node& node) { return node.IsMap() && node.Find("hold") && node.At("hold").Bool(); }

// Gives one primary of the colour, as each is a channel of its own and the same word is read once
// for each. The pointer check rejects words like "#ffd0zz", where parsing stops early.
float ReadTint(Channel channel, std::string_view word, const Node& where) {
  constexpr int HEXADECIMAL = 16;
  unsigned rgb = 0;
  if (word.size() != std::string_view("#rrggbb").size() || word[0] != '#' ||
      std::from_chars(word.begin() + 1, word.end(), rgb, HEXADECIMAL).ptr != word.end()) {
    where.Fail(fmt::format("'{}' is not a colour like \"#ffd0d0\"", word));
  }
  const Color color = Color::FromHex(rgb);
  return channel == Channel::Red ? color.r : channel == Channel::Green ? color.g : color.b;
}

// Swaps one side word: "StepLeft" becomes "StepRight". A name with neither side is kept.
std::string MirroredEvent(std::string name) {
  for (const auto& [side, other] :
       {std::pair<std::string_view, std::string_view>("Left", "Right"), {"Right", "Left"}}) {
    if (const std::size_t at = name.find(side); at != std::string::npos) return name.replace(at, side.size(), other);
  }
  return name;
}

int Either(int index, int otherwise) { return index == NO_INDEX ? otherwise : index; }

}  // namespace

RigAnimation AnimationReader::Read(const Rig& rig, const Node& node) {
  AnimationReader reader(rig, node);
  if (node.IsMap()) {
    for (const Node& entry : node.Entries()) reader.ReadEntry(entry);
  } else {
    for (const Node& layer : OneOrMany(&node)) reader.ReadLayer(layer.Text(), layer, nullptr);
  }

  RigAnimation& animation = reader.m_animation;
  // Events arrive in the order of entries and layers, not of time. The stable sort keeps that
  // order for events at the same moment.
  std::ranges::stable_sort(animation.events, {}, &RigEvent::time);
  for (ChannelSamples& driven : animation.channels) {
    const float first = driven.samples.front();
    // A channel that never changes needs one sample: 2, 2, 2 becomes 2. This has to wait until
    // everything is read, because Add pairs samples by index.
    if (std::ranges::count(driven.samples, first) == std::ssize(driven.samples)) driven.samples = std::vector{first};
  }
  // The reference is to a member of reader, so without the move the animation would be copied.
  return std::move(animation);
}

// Members are initialised in the order the class declares them, so m_sampler has to be declared
// before m_animation, which takes its duration.
AnimationReader::AnimationReader(const Rig& rig, const Node& node)
    : m_rig(rig), m_sampler(ReadDuration(rig, node), IsHeld(node)), m_animation{node.Key(), m_sampler.Duration()} {}

void AnimationReader::ReadEntry(const Node& entry) {
  // Trailing plus signs are dropped, so "body.turn" and "body.turn+" drive the same channel and
  // are combined by Add.
  std::string_view key = entry.Key();
  if (key == "length" || key == "hold") return;
  while (key.ends_with('+')) key.remove_suffix(1);
  const std::size_t dot = key.rfind('.');
  // A letter must follow the last dot, so that "arm.turn" names a channel while a layer with a
  // number, as in "walk 0.5", does not.
  const bool namesChannel = dot != std::string_view::npos && dot + 1 < key.size() && std::isalpha(key[dot + 1]);

  if (key == "events") {
    for (const Node& event : entry.Entries()) m_animation.events.push_back({m_sampler.ReadTime(event), event.Text()});
  } else if (key == "with") {
    for (const Node& layer : OneOrMany(&entry)) ReadLayer(layer.Text(), layer, nullptr);
  } else if (namesChannel) {
    for (Words targets(key.substr(0, dot), entry); !targets.IsDone();) {
      ReadChannel(targets.Take(), key.substr(dot + 1), entry);
    }
  } else {
    // The key is the layer's text and the entry's value its weight. Layers under "with" pass no
    // weight and count fully.
    ReadLayer(key, entry, &entry);
  }
}

void AnimationReader::ReadChannel(std::string_view target, std::string_view channel, const Node& value) {
  if (const auto plain = CHANNELS.find(channel); plain != CHANNELS.end()) {
    Drive(target, plain->second, value, RestOf(plain->second));
  } else if (channel == "scale") {
    Drive(target, Channel::Width, value, 1);
    Drive(target, Channel::Height, value, 1);
  } else if (channel == "squash") {
    static constexpr float NARROWEST = 0.05f;
    // The value is sampled as an offset from 0 and converted afterwards. A squash of 0.25 gives
    // width 1.25 and height 1 / 1.25 = 0.8, which keeps the area. The lower bound prevents a
    // division by zero: -1 gives 0.05 and 20.
    Drive(target, Channel::Width, value, 0, [](float squash) { return std::max(1 + squash, NARROWEST); });
    Drive(target, Channel::Height, value, 0, [](float squash) { return 1 / std::max(1 + squash, NARROWEST); });
  } else if (channel == "tint") {
    for (const Channel primary : {Channel::Red, Channel::Green, Channel::Blue}) Drive(target, primary, value, 1);
  } else {
    value.Fail(fmt::format("unknown channel '{}'", channel));
  }
}

void AnimationReader::Drive(std::string_view target, Channel channel, const Node& value, float rest,
                            float (*convert)(float)) {
  const std::vector<Sided> sides = SidesOf(target);
  const auto find = [&](const Sided& side) {
    return IsOfBone(channel) ? m_rig.FindBone(side.name) : m_rig.FindSlot(side.name);
  };
  // Every side is checked before any channel is added, so a missing twin is reported by name.
  for (const Sided& side : sides) {
    if (find(side) == NO_INDEX)
      value.Fail(fmt::format("unknown {} '{}'", IsOfBone(channel) ? "bone" : "slot", side.name));
  }
  const int index = find(sides.front());

  // Decides what a word means for this channel: the index of a choice, one primary of a colour, or
  // a number. The range test relies on Red, Green and Blue being neighbours in Channel.
  const Sampler::Meaning meaning = [&](std::string_view word, const Node& where) {
    if (IsChoice(channel)) return ReadChoice(channel, index, word, where);
    const bool isTint = channel >= Channel::Red && channel <= Channel::Blue;
    return isTint ? ReadTint(channel, word, where) : Words::ToNumber(word, where);
  };
  ChannelSamples driven =
      IsChoice(channel) ? m_sampler.Choices(value, meaning) : m_sampler.Numbers(value, rest, meaning);
  driven.channel = channel;
  driven.target = index;
  if (convert) std::ranges::transform(driven.samples, driven.samples.begin(), convert);
  // The values are written for the first side; the other gets them mirrored. The mirrored copy
  // must be made before driven is moved away.
  if (sides.size() > 1) Add(Mirrored(driven));
  Add(std::move(driven));
}

// Indices travel as floats among the other samples. "none" is a real choice and gives NO_INDEX,
// unlike UNCHOSEN, which Add passes over.
float AnimationReader::ReadChoice(Channel channel, int slot, std::string_view word, const Node& where) const {
  if (word == "none") return NO_INDEX;
  const int choice = channel == Channel::Show ? m_rig.FindAttachment(slot, word) : m_rig.FindSlot(word);
  if (choice != NO_INDEX) return static_cast<float>(choice);
  where.Fail(channel == Channel::Show ? fmt::format("the slot '{}' cannot show '{}'", m_rig.slots[slot].name, word)
                                      : fmt::format("unknown slot '{}'", word));
}

// Resamples an earlier animation at this one's sample times, so the result can be merged by index
// even if the two differ in length. The options after the name may come in any order.
void AnimationReader::ReadLayer(std::string_view text, const Node& where, const Node* weight) {
  Words words(text, where);
  const RigAnimation& layer = TakeLayer(m_rig, words);
  Timing timing(m_sampler.Duration());
  bool isMirrored = false;
  bool isReversed = false;
  while (!words.IsDone()) {
    if (words.TakeIf("mirrored")) {
      isMirrored = true;
    } else if (words.TakeIf("reversed")) {
      isReversed = true;
    } else if (!timing.TakeFrom(words)) {
      // Reached with a word left that nobody took, so this has to fail; the loop would not end
      // otherwise.
      words.ExpectDone();
    }
  }
  const ChannelSamples weights = m_sampler.Numbers(weight ? *weight : Node("1"), 0, Words::ToNumber);
  // Reversed playback looks up the opposite point: progress 0.25 reads the layer at 0.75.
  const auto directed = [&](float progress) { return isReversed ? 1 - progress : progress; };

  for (const ChannelSamples& source : layer.channels) {
    ChannelSamples driven{source.channel, source.target, {}, source.isStepped || weights.isStepped};
    for (int i = 0; i < m_sampler.Count(); ++i) {
      const float time = m_sampler.TimeOf(i);
      const float value = source.At(directed(timing.Cycle(time)));
      if (IsChoice(source.channel)) {
        // Choices cannot be blended, so one counts whole from a weight of one half and is
        // otherwise left to earlier entries.
        driven.samples.push_back(timing.Covers(time) && weights.samples[i] >= 0.5f ? value : ChannelSamples::UNCHOSEN);
      } else {
        // What moves waits at its first and last value outside its window; a pose is simply absent there.
        const float strength = layer.duration > 0 || timing.Covers(time) ? weights.samples[i] : 0;
        // Blends from the rest value: a width of 1.5 at strength 0.5 gives 1.25, a turn of 10
        // gives 5. Being unclamped, a weight of 2 exaggerates the turn to 20.
        driven.samples.push_back(LerpUnclamped(RestOf(source.channel), value, strength));
      }
    }
    Add(isMirrored ? Mirrored(std::move(driven)) : std::move(driven));
  }
  // An event at 0.5 s of a 2 s layer has progress 0.25, or 0.75 when reversed, and is added for
  // each time the timing gives for it. The weight has no influence on events.
  for (const RigEvent& event : layer.events) {
    for (const float time : timing.TimesOf(directed(InverseLerp(0, layer.duration, event.time)))) {
      m_animation.events.push_back({time, isMirrored ? MirroredEvent(event.name) : event.name});
    }
  }
}

// Moves a channel to the bone or slot of the other side and flips what points sideways. A target
// without a twin keeps its own index, so a middle bone is mirrored in place.
ChannelSamples AnimationReader::Mirrored(ChannelSamples driven) const {
  const auto twinSlot = [this](int slot) { return Either(m_rig.FindSlot(OtherSide(m_rig.slots[slot].name)), slot); };
  const int source = driven.target;
  // Set before the loop, because attachments are looked up in the slot that will show them.
  driven.target =
      IsOfBone(driven.channel) ? Either(m_rig.FindBone(OtherSide(m_rig.bones[source].name)), source) : twinSlot(source);
  for (float& sample : driven.samples) {
    // Meaningful only for the choice channels below. A negative choice is no index and passes
    // unchanged.
    const int choice = static_cast<int>(sample);
    if (driven.channel == Channel::X || driven.channel == Channel::Turn || driven.channel == Channel::Lean) {
      sample = -sample;
    } else if (driven.channel == Channel::Above && choice >= 0) {
      sample = static_cast<float>(twinSlot(choice));
    } else if (driven.channel == Channel::Show && choice >= 0) {
      const std::string& name = m_rig.attachments[choice].name;
      const int twin = m_rig.FindAttachment(driven.target, OtherSide(name));
      // Without an attachment for the other side, the one of the same name in the new slot is
      // used; if that is missing too, the result is NO_INDEX.
      sample = static_cast<float>(Either(twin, m_rig.FindAttachment(driven.target, name)));
    }
  }
  return driven;
}

// Keeps at most one entry per channel and target. The samples of both must be equal in number, as
// they are paired by index.
void AnimationReader::Add(ChannelSamples driven) {
  const auto earlier = std::ranges::find_if(m_animation.channels, [&](const ChannelSamples& other) {
    return other.channel == driven.channel && other.target == driven.target;
  });
  if (earlier == m_animation.channels.end()) {
    m_animation.channels.push_back(std::move(driven));
    return;
  }
  // One stepped contributor makes the merged channel stepped as a whole.
  earlier->isStepped = earlier->isStepped || driven.isStepped;
  for (std::size_t i = 0; i < driven.samples.size(); ++i) {
    const float added = driven.samples[i];
    float& sample = earlier->samples[i];
    if (!IsChoice(driven.channel)) {
      // Widths of 1.2 and 0.5 combine to 0.6, turns of 10 and 5 to 15. The order of entries hardly
      // matters here, whereas among choices the later one wins.
      sample = IsFactor(driven.channel) ? sample * added : sample + added;
    } else if (added != ChannelSamples::UNCHOSEN) {
      sample = added;
    }
  }
}

}  // namespace engine
