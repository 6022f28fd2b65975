/*
 * Builds the column and then deals out its platforms one at a time. Created lays the island's
 * settings over the scene's values, and Initialize, which relies on them, places the platforms
 * from the start outwards, adds the goal and derives the finish that the scenery is measured by.
 * m_next is the one cursor through m_platforms: GetNextTargetPlatform and
 * GetNextTargetWrongPosition both advance it, while GetNextPlatformDirection only looks.
 */
#include "minigames/jumper/jumper_platform_maker.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace minigames {

namespace {

constexpr float SHARD_HEIGHT = 4;
constexpr float FINISH_DEPTH = 1;
constexpr float FINISH_Z = 0.5f;
constexpr float ENDCAP_DEPTH = 1.5f;
constexpr float STEM_DEPTH = 2;
constexpr float START_DEPTH = 4;
constexpr float DECORATION_DEPTH = 4.5f;
constexpr float BACKGROUND_DEPTH = 10;
/// How many views the background spans beyond the column, for the opening glide and the last zoom.
constexpr float BACKGROUND_VIEWS = 3;

template <class T>
void TakeIfSet(T& own, const T& given) {
  if (given != T{}) own = given;
}

// An empty template gives an empty Ref, so a piece that the island leaves out is simply not
// placed.
template <class T>
Ref<T> Place(const Template<T>& piece, Vec3 position) {
  return piece ? piece.InstantiateAt(position) : Ref<T>();
}

}  // namespace

void JumperPlatformMaker::Describe(Fields<JumperPlatformMaker>& fields) {
  fields.Optional("platformSpawnDirection", &JumperPlatformMaker::m_platformSpawnDirection);
  fields.Required("leftPlatformPrefab", &JumperPlatformMaker::m_leftPlatformPrefab);
  fields.Required("rightPlatformPrefab", &JumperPlatformMaker::m_rightPlatformPrefab);
  fields.Optional("topPlatformPrefab", &JumperPlatformMaker::m_topPlatformPrefab);
  fields.Optional("bottomPlatformPrefab", &JumperPlatformMaker::m_bottomPlatformPrefab);
  fields.Optional("shardPrefab", &JumperPlatformMaker::m_shardPrefab);
  fields.Optional("diamondCollector", &JumperPlatformMaker::m_diamondCollector);
  fields.Optional("text", &JumperPlatformMaker::m_text);
  fields.Optional("diamondsCount", &JumperPlatformMaker::m_diamondsCount);
  fields.Optional("shardsPerDiamond", &JumperPlatformMaker::m_shardsPerDiamond);
  fields.Optional("platformCount", &JumperPlatformMaker::m_platformCount);
  fields.Optional("platformOffset", &JumperPlatformMaker::m_platformOffset);
  fields.Optional("firstPlatformOffset", &JumperPlatformMaker::m_firstPlatformOffset);
  fields.Optional("finishOffsetFromLastPlatform", &JumperPlatformMaker::m_finishOffsetFromLastPlatform);
  fields.Optional("centerOffset", &JumperPlatformMaker::m_centerOffset);
}

void JumperPlatformMaker::Created() {
  Singleton::Created();
  const JumperSettings& given = JumperData::settings;
  TakeIfSet(m_platformOffset, given.jumpHeight);
  TakeIfSet(m_centerOffset, given.platformDistanceFromCenter);
  TakeIfSet(m_firstPlatformOffset, given.startDistanceToPlatform);
  TakeIfSet(m_finishOffsetFromLastPlatform, given.finishDistanceFromLastPlatform);
  // Copied even when empty, since the scene has no fields for these two. AddPlatform and
  // AddFinalPlatform check them before use.
  m_platform1 = given.platform1;
  m_platform2 = given.platform2;
  m_rescueObjectPlacePosition = given.rescueObjectPlaceOffset;
  TakeIfSet(m_platformCount, JumperData::jumpCountToComplete);
  TakeIfSet(m_diamondsCount, JumperData::rewardCount);
  TakeIfSet(m_platformSpawnDirection, given.platformSpawnDirection);
  TakeIfSet(m_shardPrefab, given.shardPrefab);
  // Has to follow the lines above, which may replace the diamond count. For example, 3 diamonds of
  // 4 shards make 12.
  m_totalShards = m_diamondsCount * m_shardsPerDiamond;
  if (m_diamondCollector) m_diamondCollector->Initialize(m_diamondsCount, m_totalShards);
}

bool JumperPlatformMaker::IsSideways() const {
  return m_platformSpawnDirection == ScreenPosition::Left || m_platformSpawnDirection == ScreenPosition::Right;
}

Vec3 JumperPlatformMaker::Heading() const {
  switch (m_platformSpawnDirection) {
    case ScreenPosition::Top:
      return UP;
    case ScreenPosition::Bottom:
      return -UP;
    case ScreenPosition::Left:
      return -RIGHT;
    case ScreenPosition::Right:
      return RIGHT;
    case ScreenPosition::None:
      break;
  }
  // A column without a direction has no heading, so steps along it add nothing.
  return Vec3(0);
}

void JumperPlatformMaker::Initialize() {
  m_platforms.clear();
  m_next = 0;
  ShowCount(m_platformCount);
  Vec3 place(0);
  // Each call returns the place it used, and the next platform steps on from there.
  for (int i = 0; i < m_platformCount; ++i) place = AddPlatform(i, place);
  AddFinalPlatform(place);

  m_startPos = Vec3(0);
  // The finish lies beyond the last platform, along the column.
  if (IsSideways()) {
    m_finishPos = {place.x + Heading().x * m_finishOffsetFromLastPlatform, 0, FINISH_Z};
  } else {
    // The side is read from the last platform and not from Heading(), which is zero for a column
    // without a direction. With the last platform at y = -60 and an offset of 10, the finish lies
    // at -70.
    const float sign = place.y < 0 ? -1.0f : 1.0f;
    m_finishPos = {0, place.y + sign * m_finishOffsetFromLastPlatform, FINISH_Z};
  }
  // Comes last because it reads both m_startPos and m_finishPos.
  AddScenery();
}

Vec3 JumperPlatformMaker::AddPlatform(int index, Vec3 previous) {
  // One toss decides both template and side. In a sideways column, true means top instead of left.
  const bool isLeft = Random::Game().Value() >= 0.5f;
  const Template<JumperPlatform>* chosen = nullptr;
  // The island's pair goes first, but only when complete. The scene's top and bottom templates
  // serve sideways columns alone, and left and right cover the rest.
  if (m_platform1 && m_platform2) {
    chosen = isLeft ? &m_platform1 : &m_platform2;
  } else if (IsSideways() && m_topPlatformPrefab && m_bottomPlatformPrefab) {
    chosen = isLeft ? &m_topPlatformPrefab : &m_bottomPlatformPrefab;
  } else {
    chosen = isLeft ? &m_leftPlatformPrefab : &m_rightPlatformPrefab;
  }

  // The coordinate along the column adds up, while the one across it is set afresh below. Growing
  // upwards with a first offset of 5, a step of 4 and a centre offset of 3, the platforms stand at
  // y = 5, 9, 13, each at x = -3 or 3.
  Vec3 place = previous + Heading() * (index == 0 ? m_firstPlatformOffset : m_platformOffset);
  ScreenPosition side = ScreenPosition::None;
  if (IsSideways()) {
    place.y = isLeft ? m_centerOffset : -m_centerOffset;
    side = isLeft ? ScreenPosition::Top : ScreenPosition::Bottom;
  } else if (m_platformSpawnDirection != ScreenPosition::None) {
    place.x = isLeft ? -m_centerOffset : m_centerOffset;
    side = isLeft ? ScreenPosition::Left : ScreenPosition::Right;
  } else if (index == 0) {
    // A column that does not grow stacks every platform where the first one stands, below the start.
    place.y = -m_firstPlatformOffset;
  }

  const auto platform = chosen->Instantiate(Owner());
  // Keeps the template's own depth, which has to be read before SetPosition overwrites it.
  place.z = platform->Owner().LocalPosition().z;
  platform->Owner().SetPosition(place);
  platform->Initialize();
  platform->Owner().name += std::to_string(index);
  // Must follow SetPosition and Initialize, because it computes the wrong position from where the
  // landing point is now.
  platform->SetPlatformType(side);
  m_platforms.push_back(platform);
  AddShard(index, *platform);
  return place;
}

void JumperPlatformMaker::AddFinalPlatform(Vec3 last) {
  const Vec3 offset = JumperData::settings.finalPlatformOffset;
  const float along = IsSideways() ? offset.x : offset.y;
  // Filled in only after the loop over AddPlatform. Earlier, it could pair up with an m_platform2
  // that the island set alone, and the two would displace the scene's platforms.
  if (!m_platform1) m_platform1 = m_leftPlatformPrefab;
  // One more step beyond the last platform, plus the offset along the column: growing upwards from
  // y = 60 with a step of 4 and an offset of 2, the goal stands at 66. A positive offset leads
  // further out in each direction of growth.
  const auto goal =
      m_platform1.Instantiate({.parent = Owner(), .position = last + Heading() * (m_platformOffset + along)});
  goal->Owner().name = "FinalPlatform";
  // Without a side the goal keeps a wrong position of zero, and GetNextPlatformDirection answers
  // None for it, just as it does when no platform is left.
  goal->SetPlatformType(ScreenPosition::None);
  goal->InitializeFinal(m_platformSpawnDirection);
  m_platforms.push_back(goal);
}

void JumperPlatformMaker::AddShard(int index, JumperPlatform& platform) {
  const int left = m_totalShards - m_shardsSpawned;
  // Also keeps the division below from a total of 0, for which nothing is left from the start.
  if (left <= 0) return;
  // Platforms per shard, rounded up: 15 platforms and 4 shards give 18 / 4 = 4, so the shards go
  // to 0, 4, 8 and 12.
  const int every = (m_platformCount + m_totalShards - 1) / m_totalShards;
  // The second condition catches up when the rounding spaces the shards too widely. With 15
  // platforms and 12 shards the spacing is 2, which serves 0, 2, 4 and 6; at index 7 there are 8
  // platforms and 8 shards left, so each one from there on gets a shard. With more shards than
  // platforms, the surplus is not placed.
  if (index % every != 0 && m_platformCount - index > left) return;
  ++m_shardsSpawned;
  if (!m_shardPrefab) return;
  const auto shard = m_shardPrefab.Instantiate(
      {.parent = platform.Owner(), .position = platform.TargetPosition() + UP * SHARD_HEIGHT});
  shard->SetCallback(Bind(this, [this] {
    if (m_diamondCollector) m_diamondCollector->Collect();
  }));
  platform.SetShard(shard);
}

void JumperPlatformMaker::AddScenery() const {
  const JumperSettings& pieces = JumperData::settings;
  const Vec2 view = Camera::Main()->ViewSizeAt(1);
  const Vec3 middle = (m_startPos + m_finishPos) / 2.0f;
  const Vec2 span(std::abs(m_finishPos.x - m_startPos.x), std::abs(m_finishPos.y - m_startPos.y));
  if (const auto background = Place(pieces.background, {middle.x, middle.y, BACKGROUND_DEPTH})) {
    // Dividing by the picture's size turns the wanted size into a scale: a view 20 high and a
    // column of 100 need 3 * 20 + 100 = 160, which is a scale of 10 for a picture 16 high.
    const Vec2 cover = view * BACKGROUND_VIEWS + span;
    background->Owner().SetLocalScale(Vec3(cover / background->GetComponent<Sprite>()->picture.Size(), 1));
  }
  if (const auto stem = pieces.stem ? pieces.stem.Instantiate() : Ref<JumperStem>()) {
    stem->Owner().SetPosition(stem->Owner().Position() + Vec3(middle.x, middle.y, STEM_DEPTH));
    // A stem is drawn upright: a column that grows sideways lays it down.
    if (IsSideways()) stem->Owner().SetEuler({0, 0, 90});
    Sprite& sprite = *stem->GetComponent<Sprite>();
    // The length is divided by the object's scale, which multiplies it again when drawn: 100 units
    // at a scale of 2 need a size of 50. It goes into y even for a sideways column, because the
    // turn above lays that axis along it.
    sprite.size = Vec2(sprite.picture.Size().x, std::max(span.x, span.y) / stem->Owner().LocalScale().y);
  }
  Place(pieces.finish, {m_finishPos.x, m_finishPos.y, FINISH_DEPTH});
  Place(pieces.start, {m_startPos.x, m_startPos.y, START_DEPTH});
  Place(pieces.stemEndcap1, {m_startPos.x, m_startPos.y, ENDCAP_DEPTH});
  Place(pieces.stemEndcap2, {m_finishPos.x, m_finishPos.y, ENDCAP_DEPTH});
  Random& random = Random::Game();
  for (const auto& decoration : pieces.decorations) {
    // Decorations scatter over the whole length of the column, but across it only within one view
    // centred on 0.
    const Vec3 spot = IsSideways()
                          ? Vec3(random.Range(m_startPos.x, m_finishPos.x), random.Range(-view.y / 2, view.y / 2), 0)
                          : Vec3(random.Range(-view.x / 2, view.x / 2), random.Range(m_startPos.y, m_finishPos.y), 0);
    Place(decoration, {spot.x, spot.y, DECORATION_DEPTH});
  }
}

ScreenPosition JumperPlatformMaker::GetNextPlatformDirection() const {
  return NextPlatformExists() ? m_platforms[m_next]->PlatformType() : ScreenPosition::None;
}

Ref<JumperPlatform> JumperPlatformMaker::GetNextTargetPlatform() {
  if (!NextPlatformExists()) return nullptr;
  // Shows what remains after this platform, so it has to run before m_next moves. The goal counts
  // too: with 15 platforms there are 16 entries, the first call shows 15 and the last 0.
  ShowCount(static_cast<int>(m_platforms.size() - m_next) - 1);
  return m_platforms[m_next++];
}

Vec3 JumperPlatformMaker::GetNextTargetWrongPosition() {
  // Advances the cursor too, so a jump to the wrong side uses up its platform, but the number on
  // display stays as it was.
  return NextPlatformExists() ? m_platforms[m_next++]->WrongPosition() : Vec3(0);
}

void JumperPlatformMaker::CollectDiamonds() {
  if (m_diamondCollector) m_diamondCollector->FinishLevel();
}

void JumperPlatformMaker::ShowCount(int count) {
  if (m_text && m_text->Owner().IsActive()) m_text->text = std::to_string(count);
}

}  // namespace minigames
