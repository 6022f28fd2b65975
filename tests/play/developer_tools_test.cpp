/*
 * Drives the DeveloperTools scene by taps and reads the outcome from components, visible objects
 * and recorded events. Scene buttons are tapped by name, but the developer window's buttons and
 * the hidden command's places are given as pixels, which hold for a 1280x720 screen alone. The
 * last two tests need an error and get it by hiding a splash that was never shown. That one error
 * opens both the developer window and the log panel, so a test of either must reckon with the
 * other.
 */
#include "appshell/debug/daddy.h"
#include "appshell/splash/static_splash.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/sound_source.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_image.h"
#include "play.h"

namespace playtest {
namespace {

const PlayOptions TOOLS{.scene = "DeveloperTools", .usesTestAssets = true};

TEST(DeveloperTools, ACaptureOfTheScreenShowsInItsFrame) {
  Play(TOOLS, [](Player& player) {
    const Ref<TextureImage> preview = FindObject("Frame/Preview")->GetComponent<TextureImage>();
    // Empty before the tap, so a texture found later can only have come from the capture.
    EXPECT_FALSE(preview->texture);
    player.Tap("CaptureButton");
    player.Wait(0.5f);
    ASSERT_TRUE(preview->texture);
    EXPECT_EQ(preview->texture->Size(), Vec2(1280, 720));
  });
}

TEST(DeveloperTools, TheSplashCoversTheSceneUntilItFadesAway) {
  Play(TOOLS, [](Player& player) {
    player.Tap("SplashButton");
    player.Wait(0.5f);
    EXPECT_TRUE(FindObject(appshell::StaticSplash::OBJECT_NAME));
    // Without a picture in the packaged files, it is one plain colour.
    EXPECT_FALSE(appshell::StaticSplash::Shown()->Picture());
    player.Tap("HideSplashButton");
    // Waits for the object itself to go, as the fade takes a while after the tap.
    player.WaitUntilGone(appshell::StaticSplash::OBJECT_NAME);
  });
}

TEST(DeveloperTools, MusicPlaysIsMuffledAndStops) {
  Play(TOOLS, [](Player& player) {
    player.Tap("EffectButton");
    player.Wait(0.5f);
    EXPECT_EQ(player.CountEvents("sound PopupShow"), 1);
    player.Tap("MusicButton");
    player.Wait(1);
    EXPECT_EQ(player.CountEvents("sound Home"), 1);
    player.Tap("MusicButton");
    player.Wait(1);
    // Counts run from the start of the play, so a count still at 1 means the second tap did not
    // start the music over.
    EXPECT_EQ(player.CountEvents("sound Home"), 1);

    const Ref<Object> sound = FindObject("Sound");
    player.Tap("MuffleButton");
    player.Wait(1);
    // Asserted because the next line reads the filter, which the muffling is expected to have put
    // on the same object that plays the music.
    ASSERT_TRUE(sound->GetComponent<LowPassFilter>());
    EXPECT_FLOAT_EQ(sound->GetComponent<LowPassFilter>()->cutoff, 800);

    player.Tap("StopMusicButton");
    player.Wait(1);
    EXPECT_FALSE(sound->GetComponent<SoundSource>()->IsPlaying());
  });
}

/// The corners of a 1280x720 screen, a little inside, as a finger presses them.
constexpr const char* LEFT_BOTTOM = "8,712";
// Not a corner but the middle of the bottom edge: 640 is half of 1280.
constexpr const char* BOTTOM = "640,712";
constexpr const char* LEFT_TOP = "8,8";
constexpr const char* RIGHT_BOTTOM = "1272,712";

TEST(DeveloperTools, TheCornersInTurnLightTheHiddenCommandsStar) {
  Play(TOOLS, [](Player& player) {
    // A slip in the middle starts the sequence again.
    for (const char* corner : {LEFT_BOTTOM, BOTTOM, "640,360", LEFT_TOP, RIGHT_BOTTOM}) player.Tap(corner);
    player.Wait(0.5f);
    EXPECT_FALSE(IsShown("Lamp"));
    // The full sequence is five presses and ends at the corner where it began.
    for (const char* corner : {LEFT_BOTTOM, BOTTOM, LEFT_TOP, RIGHT_BOTTOM, LEFT_BOTTOM}) player.Tap(corner);
    player.Wait(0.5f);
    EXPECT_TRUE(IsShown("Lamp"));
    EXPECT_EQ(player.CountEvents("log warning Succeed: LogSwitcherenabled True"), 1);
  });
}

/// Where the window's buttons are at 1280x720, in pixels from the top left.
constexpr const char* SHOW_LOG = "160,80";
constexpr const char* HIDE_THIS = "480,80";
// The two BAR places are for use while the log window is open. BAR_HIDE closes that window alone,
// and HIDE_THIS then closes the whole developer window.
constexpr const char* BAR_HIDE = "165,40";
constexpr const char* BAR_ERRORS = "705,40";

TEST(DeveloperTools, AnErrorOpensTheDeveloperWindowWhichShowsTheLogAndCloses) {
  Play(TOOLS, [](Player& player) {
    const Ref<appshell::Daddy> daddy = Scenes::FindComponent<appshell::Daddy>();
    ASSERT_TRUE(daddy);
    EXPECT_FALSE(daddy->isOpen);
    // The labels can be read while the window is closed, and their order counts here too.
    EXPECT_THAT(daddy->Labels(), testing::ElementsAre("Show log window", "Hide This"));

    // Hiding a splash that is not shown is an error.
    player.Tap("HideSplashButton");
    player.Wait(0.5f);
    EXPECT_TRUE(daddy->isOpen);
    EXPECT_THAT(daddy->LogOf(appshell::Daddy::PrintType::Error), testing::HasSubstr("StaticSplash.Show"));

    // The order matters: the log window is opened from the main one and must be hidden again
    // before HIDE_THIS is tapped.
    player.Tap(SHOW_LOG);
    player.Wait(0.5f);
    EXPECT_TRUE(daddy->isLogWindowOpen);
    player.Tap(BAR_ERRORS);
    player.Wait(0.5f);
    EXPECT_EQ(daddy->mPrintType, appshell::Daddy::PrintType::Error);
    player.Tap(BAR_HIDE);
    player.Wait(0.5f);
    EXPECT_FALSE(daddy->isLogWindowOpen);
    player.Tap(HIDE_THIS);
    player.Wait(0.5f);
    EXPECT_FALSE(daddy->isOpen);

    // Closed, it lets presses through to the scene again.
    player.Tap("CaptureButton");
    player.Wait(0.5f);
    // The preview fills only if the tap reached the scene's button, so this shows that the closed
    // window no longer takes presses.
    EXPECT_TRUE(FindObject("Frame/Preview")->GetComponent<TextureImage>()->texture);
  });
}

TEST(DeveloperTools, AnErrorShowsTheLogPanelNewestFirstUntilItIsClosed) {
  Play(TOOLS, [](Player& player) {
    EXPECT_FALSE(IsShown("Console/Panel"));
    player.Tap("HideSplashButton");
    player.Wait(0.5f);
    // The error has opened the developer window as well, so it is put away before the panel's own
    // buttons are tapped.
    player.Tap(HIDE_THIS);
    player.Wait(0.5f);
    ASSERT_TRUE(IsShown("Console/Panel"));
    const Ref<Object> blocks = FindObject("Panel/View/Blocks");
    ASSERT_EQ(blocks->ChildCount(), 1);
    // The error must stand at the very top of the block; what follows it is left open.
    EXPECT_THAT(blocks->Child(0).GetComponent<Label>()->text,
                testing::StartsWith("\n<color=red><b>需要先调用StaticSplash.Show</b>"));

    // Clearing leaves the line that tells of the click.
    player.Tap("ClearButton");
    player.Wait(0.5f);
    ASSERT_EQ(blocks->ChildCount(), 1);
    // The count is 1 both before and after clearing, so it is the text that proves the error has
    // gone.
    EXPECT_THAT(blocks->Child(0).GetComponent<Label>()->text, testing::Not(testing::HasSubstr("StaticSplash")));
    player.Tap("CloseButton");
    player.Wait(0.5f);
    EXPECT_FALSE(IsShown("Console/Panel"));
  });
}

}  // namespace
}  // namespace playtest
