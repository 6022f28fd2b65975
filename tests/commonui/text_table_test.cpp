/*
 * Checks text look-up by key, the fonts, and the random draw of a promoted game. A test chooses
 * the language or channel by scripting the platform's answers, adds its data as assets, and reads
 * the results through I18N's static functions. The language is taken up at a look-up, not when the
 * answer changes, so the order of Speak, Get and isChinese matters throughout. Look-ups that find
 * no entry are recognised by their log line.
 */
#include "appshell/bridge/ov_channel_utils.h"
#include "appshell/bridge/ov_native_action.h"
#include "appshell/scripted_layer.h"
#include "commonui/text/i18n.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace commonui {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int LANGUAGE = appshell::OVChannelUtils::ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE;

class TextTable : public testing::Test {
 protected:
  // Changes only what the platform will answer. Until the next Get or Font, isChinese still
  // reports the earlier language.
  void Speak(const char* language) { m_layer.answers[LANGUAGE] = language; }

  test::ScriptedLayer m_layer;
};

TEST_F(TextTable, TheShippedTableHasEveryKeyInBothLanguagesAndSpellsTheDigits) {
  const std::vector<std::string> keys{"CHECK_NETWORK", "PARENT_VERIFY", "NUM_CONTINUE", "TAP_TO_PLAY", "SKIP",
                                      "NUM_0",         "NUM_1",         "NUM_2",        "NUM_3",       "NUM_4",
                                      "NUM_5",         "NUM_6",         "NUM_7",        "NUM_8",       "NUM_9"};
  // Kept so that each text can be compared with its Chinese one after the switch.
  std::map<std::string, std::string> english;
  Speak("english");
  for (const std::string& key : keys) english[key] = I18N::Get(key);
  EXPECT_FALSE(I18N::isChinese());
  Speak("chinese");
  for (const std::string& key : keys) {
    const std::string chinese = I18N::Get(key);
    EXPECT_NE(english[key], "") << key;
    EXPECT_NE(chinese, "") << key;
    // Catches an entry with a single text, which would be given in both languages.
    EXPECT_NE(chinese, english[key]) << key;
    // NUM_CONTINUE shares the prefix but is no digit, so it may contain numerals.
    if (key.starts_with("NUM_") && key != "NUM_CONTINUE") {
      EXPECT_EQ(english[key].find_first_of("0123456789"), std::string::npos) << english[key];
      EXPECT_EQ(chinese.find_first_of("0123456789"), std::string::npos) << chinese;
    }
  }
  EXPECT_TRUE(I18N::isChinese());
  EXPECT_EQ(I18N::Get("NUM_7"), "七");
  EXPECT_THAT(test::LoggedLines(), Not(Contains(HasSubstr("No text for"))));
}

TEST_F(TextTable, ReadsEntriesCommentsAndLineEndsAsWritten) {
  Speak("english");
  // Each line tries one rule. The first equals sign ends the key, so "EQUALS=a=b|||c=d" gives
  // "a=b" in English and "c=d" in Chinese. A third part is ignored, a hash starts a comment only
  // in the first column, and a backslash followed by n becomes a line break. Both kinds of line
  // end are accepted, and the later of two equal keys wins.
  test::AddAsset("text/sample_words.txt",
                 "# a comment=with|||texts\r\n"
                 "EQUALS=a=b|||c=d\r\n"
                 "EMPTY=|||\r\n"
                 "THIRD=one|||two|||three\r\n"
                 "#HIDDEN=no|||no\r\n"
                 " #SHOWN=yes|||是\r\n"
                 "no equals sign here\r\n"
                 "\r\n"
                 "BREAK=first\\nsecond|||上\\n下\n"
                 "TWICE=old|||旧\n"
                 "TWICE=new|||新\n"
                 "ONE TEXT=Wuffet\n");
  I18N::AddDataToDic("sample_words");

  EXPECT_EQ(I18N::Get("EQUALS"), "a=b");
  EXPECT_EQ(I18N::Get("EMPTY"), "");
  EXPECT_EQ(I18N::Get("THIRD"), "one");
  EXPECT_EQ(I18N::Get(" #SHOWN"), "yes");
  EXPECT_EQ(I18N::Get("BREAK"), "first\nsecond");
  EXPECT_EQ(I18N::Get("TWICE"), "new");
  EXPECT_EQ(I18N::Get("ONE TEXT"), "Wuffet");
  // Comes before the look-ups of commented-out keys, which have no entry. It also shows that EMPTY
  // counts as found although its text is empty.
  EXPECT_THAT(test::LoggedLines(), Not(Contains(HasSubstr("No text for"))));
  EXPECT_EQ(I18N::Get("#HIDDEN"), "");
  EXPECT_EQ(I18N::Get("# a comment"), "");

  // A change of language reads the shipped table again, and keeps what was added.
  Speak("chinese");
  EXPECT_EQ(I18N::Get("EQUALS"), "c=d");
  EXPECT_EQ(I18N::Get("THIRD"), "two");
  EXPECT_EQ(I18N::Get("BREAK"), "上\n下");
  EXPECT_EQ(I18N::Get("TWICE"), "新");
  EXPECT_EQ(I18N::Get("ONE TEXT"), "Wuffet");
  // A shipped key, to show that the added words did not replace the shipped table.
  EXPECT_EQ(I18N::Get("PARENT_VERIFY"), "家长验证");
}

TEST_F(TextTable, AMissingKeyGivesNothingAndSaysWhich) {
  Speak("english");
  // An entry with an empty text gives the same result, so only the log tells the two apart.
  EXPECT_EQ(I18N::Get("NO_SUCH_KEY"), "");
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("No text for :NO_SUCH_KEY")));
}

TEST_F(TextTable, TheLanguageChangesAtTheNextLookUpOnly) {
  Speak("english");
  EXPECT_EQ(I18N::Get("SKIP"), "Skip");
  Speak("chinese");
  EXPECT_FALSE(I18N::isChinese());
  EXPECT_EQ(I18N::Get("SKIP"), "跳过");
  EXPECT_TRUE(I18N::isChinese());
  Speak("english");
  EXPECT_TRUE(I18N::isChinese());
  // Asking for a font takes up the new language just as Get does.
  EXPECT_TRUE(I18N::Font(false));
  EXPECT_FALSE(I18N::isChinese());
}

TEST_F(TextTable, BothFontsAreShipped) {
  // Both names stand for the one copy of the Chinese font.
  for (const bool isBold : {true, false}) {
    ASSERT_TRUE(I18N::Font(isBold));
    EXPECT_EQ(I18N::Font(isBold).Path(), "fonts/wqy-microhei.ttc");
  }
  // The two share a file but must not compare equal.
  EXPECT_NE(I18N::Font(true), I18N::Font(false));
}

class PromotedGames : public TextTable {
 protected:
  // The first two keys differ only in case and count as one, with the later entry kept, so four
  // entries make a dictionary of three.
  PromotedGames() {
    test::AddAsset("data/SubGameSettingAsset.yaml", R"(
PromoteGames:
  - {key: Jumper_OPPO, value: first}
  - {key: jumper_oppo, value: second}
  - {key: Raft_vivo, value: raft}
  - {key: Spot_OPPO_cn, value: spot}
)");
  }

  void RunOn(const char* channel) {
    m_layer.answers[appshell::OVNativeAction::_ACTION_RETSTR_GET_ORVANE_CHANNEL_NAME] = channel;
  }

  /// The values that many draws give.
  static std::set<std::string> Drawn() {
    // A set drops repeats and sorts by byte, which puts "Spot" before "jumper" in the expected
    // lists. If three games are equally likely, a given one is missed by all 100 draws with a
    // chance below one in 10^17.
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) {
      const std::optional<baselib::keyValuePair> game = I18N::GetRandomPromoteGame();
      drawn.insert(game ? game->key + "=" + game->value : "none");
    }
    return drawn;
  }
};

TEST_F(PromotedGames, AreDrawnFromThoseWhoseKeysNameTheChannel) {
  RunOn("OPPO");
  EXPECT_THAT(I18N::mPromoteGamesDic(), testing::SizeIs(3));
  // The channel may stand anywhere in the key and in either case: OPPO matches both "jumper_oppo"
  // and "Spot_OPPO_cn".
  EXPECT_THAT(Drawn(), testing::ElementsAre("Spot_OPPO_cn=spot", "jumper_oppo=second"));
}

// RunOn is left out on purpose, so no channel answer is scripted and nothing narrows the draw.
TEST_F(PromotedGames, AreAllCandidatesOnAChannelWithNoName) {
  EXPECT_THAT(Drawn(), testing::ElementsAre("Raft_vivo=raft", "Spot_OPPO_cn=spot", "jumper_oppo=second"));
}

TEST_F(PromotedGames, AreNoneOnAnotherChannel) {
  RunOn("HUAWEI");
  EXPECT_THAT(Drawn(), testing::ElementsAre("none"));
}

}  // namespace
}  // namespace commonui
