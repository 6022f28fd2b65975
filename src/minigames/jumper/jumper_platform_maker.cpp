#include "minigames/jumper/jumper_platform_maker.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace minigames {

namespace {

constexpr float SHARD_HEIGHT = 4;
constexpr float FINISH_DEPTH = 1;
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

template <class T>
Ref<T> Place(const Template<T>& piece, Vec3 position) {
  return piece ? piece.InstantiateAt(position) : Ref<T>();
}

}  // namespace

void JumperPlatformMaker::Describe(Fields<JumperPlatformMaker>& fields) {
  fields.Optional("platformSpawnDirection", &JumperPlatformMaker::m_platformSpawnDirection);
  fields.Required("leftPlatformPrefab", &JumperPlatformMaker::m_leftPlatformPrefab);
  fields.Required("rightPlatformPrefab", &JumperPlatformMaker::m_rightPlatformPrefab);
  fields.Optional("shardPrefab", &JumperPlatformMaker::m_shardPrefab);
  fields.Optional("diamondCollector", &JumperPlatformMaker::m_diamondCollector);
  fields.Optional("text", &JumperPlatformMaker::m_text);
  fields.Optional("shardsPerDiamond", &JumperPlatformMaker::m_shardsPerDiamond);
}

void JumperPlatformMaker::Created() {
  Singleton::Created();
  const JumperSettings& given = JumperData::settings;
  TakeIfSet(m_platformOffset, given.jumpHeight);
  TakeIfSet(m_centerOffset, given.platformDistanceFromCenter);
  TakeIfSet(m_firstPlatformOffset, given.startDistanceToPlatform);
  TakeIfSet(m_finishOffsetFromLastPlatform, given.finishDistanceFromLastPlatform);
  TakeIfSet(m_platformSpawnDirection, given.platformSpawnDirection);
  TakeIfSet(m_shardPrefab, given.shardPrefab);
  TakeIfSet(m_platformCount, JumperData::jumpCountToComplete);
  TakeIfSet(m_diamondsCount, JumperData::rewardCount);
  if (given.platform1 && given.platform2) {
    m_leftPlatformPrefab = given.platform1;
    m_rightPlatformPrefab = given.platform2;
  }
  if (m_diamondCollector) m_diamondCollector->Initialize(m_diamondsCount, m_diamondsCount * m_shardsPerDiamond);
}

Vec3 JumperPlatformMaker::Heading() const { return m_platformSpawnDirection == ScreenPosition::Bottom ? -UP : UP; }

void JumperPlatformMaker::Initialize() {
  ShowCount(m_platformCount);
  Vec3 place(0);
  for (int i = 0; i < m_platformCount; ++i) place = AddPlatform(i, place);

  const Vec3 offset = JumperData::settings.finalPlatformOffset;
  const auto goal = m_leftPlatformPrefab.Instantiate(
      {.parent = Owner(), .position = place + Heading() * (m_platformOffset + offset.y)});
  goal->Owner().name = "FinalPlatform";
  goal->InitializeFinal(m_platformSpawnDirection, offset);
  m_platforms.push_back(goal);
  AddScenery(place.y + Heading().y * m_finishOffsetFromLastPlatform);
}

Vec3 JumperPlatformMaker::AddPlatform(int index, Vec3 previous) {
  const bool isLeft = Random::Game().Chance(0.5f);
  Vec3 place = previous + Heading() * (index == 0 ? m_firstPlatformOffset : m_platformOffset);
  place.x = isLeft ? -m_centerOffset : m_centerOffset;
  const auto platform = (isLeft ? m_leftPlatformPrefab : m_rightPlatformPrefab).Instantiate(Owner());
  place.z = platform->Owner().LocalPosition().z;
  platform->Owner().SetPosition(place);
  platform->Owner().name += std::to_string(index);
  platform->SetPlatformType(isLeft ? ScreenPosition::Left : ScreenPosition::Right);
  m_platforms.push_back(platform);
  AddShard(index, *platform);
  return place;
}

void JumperPlatformMaker::AddShard(int index, JumperPlatform& platform) {
  const int total = m_diamondsCount * m_shardsPerDiamond;
  const int left = total - m_shardsSpawned;
  if (!m_shardPrefab || left <= 0) return;
  const int every = (m_platformCount + total - 1) / total;
  if (index % every != 0 && m_platformCount - index > left) return;
  ++m_shardsSpawned;
  const auto shard = m_shardPrefab.Instantiate(
      {.parent = platform.Owner(), .position = platform.TargetPosition() + UP * SHARD_HEIGHT});
  shard->SetCallback(Bind(this, [this] {
    if (m_diamondCollector) m_diamondCollector->Collect();
  }));
  platform.SetShard(shard);
}

void JumperPlatformMaker::AddScenery(float finishY) const {
  const JumperSettings& pieces = JumperData::settings;
  const Vec2 view = Camera::Main()->ViewSizeAt(1);
  if (const auto background = Place(pieces.background, {0, finishY / 2, BACKGROUND_DEPTH})) {
    const Vec2 cover = view * BACKGROUND_VIEWS + Vec2(0, std::abs(finishY));
    background->Owner().SetLocalScale(Vec3(cover / background->GetComponent<Sprite>()->picture.Size(), 1));
  }
  if (const auto stem = Place(pieces.stem, {0, finishY / 2, STEM_DEPTH})) {
    Sprite& sprite = *stem->GetComponent<Sprite>();
    sprite.size = Vec2(sprite.picture.Size().x, std::abs(finishY / stem->Owner().LocalScale().y));
  }
  Place(pieces.finish, {0, finishY, FINISH_DEPTH});
  Place(pieces.start, {0, 0, START_DEPTH});
  Place(pieces.stemEndcap1, {0, 0, ENDCAP_DEPTH});
  Place(pieces.stemEndcap2, {0, finishY, ENDCAP_DEPTH});
  Random& random = Random::Game();
  for (const auto& decoration : pieces.decorations) {
    Place(decoration, {random.Range(-view.x / 2, view.x / 2), random.Range(0.0f, finishY), DECORATION_DEPTH});
  }
}

ScreenPosition JumperPlatformMaker::GetNextPlatformDirection() const {
  return NextPlatformExists() ? m_platforms[m_next]->PlatformType() : ScreenPosition::None;
}

Ref<JumperPlatform> JumperPlatformMaker::GetNextTargetPlatform() {
  if (!NextPlatformExists()) return nullptr;
  ShowCount(static_cast<int>(m_platforms.size() - m_next) - 1);
  return m_platforms[m_next++];
}

Vec3 JumperPlatformMaker::GetNextTargetWrongPosition() {
  return NextPlatformExists() ? m_platforms[m_next++]->WrongPosition() : Vec3(0);
}

void JumperPlatformMaker::CollectDiamonds() {
  if (m_diamondCollector) m_diamondCollector->FinishLevel();
}

void JumperPlatformMaker::ShowCount(int count) {
  if (m_text && m_text->Owner().IsActive()) m_text->text = std::to_string(count);
}

}  // namespace minigames
