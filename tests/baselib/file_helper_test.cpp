/*
 * Checks FileHelper and the text encodings against real files in a temporary folder. Small local
 * functions build files, list a folder as one line of text and drive a routine to its end, so most
 * tests read as set up, act, compare the tree. Expected bytes for UTF-16 come from iconv rather
 * than from the code under test. Failures are checked by their channel, which differs by method: a
 * false or empty result, a log line or an exception.
 */
#include "baselib/files/file_helper.h"

#include "engine/storage/archive/zip_writer.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "support/engine_test.h"
#include "support/shell.h"

namespace baselib {
namespace {

using testing::Contains;
using testing::HasSubstr;

std::string In(const std::string& name) { return test::TemporaryFolder() / name; }
// Files are made through FileHelper itself, which creates the parent folders; the tests never make
// them beforehand.
void Make(const std::string& name, const std::string& content = "new") {
  FileHelper::WriteTextToFile(In(name), content);
}
// Lists paths relative to the folder, hidden ones included, in byte order and joined by single
// spaces. An empty folder gives "". Names containing spaces could not be told apart.
std::string Tree(const std::string& folder) {
  return test::Shell(In(folder), "find . -mindepth 1 -printf '%P\\n' | LC_ALL=C sort | xargs echo -n");
}

// Steps frames until the routine ends. A failed ASSERT returns from this function only, so the
// calling test still runs its next lines.
void Finish(const Routine& routine) {
  Routine::StartDetached(routine);
  ASSERT_TRUE(test::StepUntil([&] { return !routine.IsRunning(); }));
}

TEST(FileHelper, DoesPathArithmetic) {
  // The cut comes after the last "root" in the path, and backslashes become slashes. A path
  // without that folder is kept whole.
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("root", "C:\\root\\root\\a\\b.txt"), "a/b.txt");
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("root", "x\\y"), "x/y");
  EXPECT_EQ(FileHelper::AbsoluteToRelativePath("root", "x/root"), "");
  // The dot is found even in a folder's name, so everything from ".old" on is lost.
  EXPECT_EQ(FileHelper::GetPathWithoutExtension("dir.old/file"), "dir");
  EXPECT_EQ(FileHelper::GetPathWithoutExtension("file"), "file");
  EXPECT_EQ(FileHelper::CreateFileName("shot_", 7, ".png", 3), "shot_007.png");
  EXPECT_EQ(FileHelper::CreateFileName("img", 5, ".jpg", 0), "img5.jpg");
  EXPECT_EQ(FileHelper::GetWritableFolderPath("a/b"), std::filesystem::canonical(Folders::Persistent() / "a/b"));
}

TEST(FileHelper, ReadsTextByPathAndByAddress) {
  // The three leading bytes are the UTF-8 byte order mark, which must not reach the returned text.
  Make("text", "\xEF\xBB\xBF好");
  for (const std::string& path : {In("text"), "file://" + In("text")}) {
    EXPECT_EQ(FileHelper::ReadFileAllText(path), "好");
    std::string text;
    Finish(FileHelper::ReadFileAllText(path, [&](const std::string& read) { text = read; }));
    EXPECT_EQ(text, "好");
  }
  Finish(FileHelper::ReadFileAllText(In("none"), [](const std::string&) { ADD_FAILURE(); }));
  EXPECT_THAT(test::LoggedLines(), Contains("File not exist at: " + In("none")));
  EXPECT_EQ(FileHelper::ReadFileAllText("file://" + In("none")), "");
}

TEST(TextEncoding, AgreesWithIconv) {
  // The characters take one to four bytes in UTF-8, and the last needs a surrogate pair in UTF-16.
  // In the narrow encodings it still becomes a single "?".
  const std::string text = "aé好🐣";
  Make("text", text);
  for (const auto& [encoding, name] :
       {std::pair{TextEncoding::Utf16LittleEndian, "UTF-16LE"}, {TextEncoding::Utf16BigEndian, "UTF-16BE"}}) {
    const std::string theirs = test::Shell(In(""), fmt::format("iconv -f UTF-8 -t {} text", name));
    EXPECT_EQ(EncodeText(text, encoding), theirs);
    EXPECT_EQ(DecodeText(theirs, encoding), text);
  }
  EXPECT_EQ(EncodeText(text, TextEncoding::Ascii), "a???");
  EXPECT_EQ(DecodeText(EncodeText(text, TextEncoding::Latin1), TextEncoding::Latin1), "aé??");
}

TEST(FileHelper, ReadsThePackagedFolder) {
  Folders::SetPackaged(In("app"));
  Make("app/dot.png", Bitmap(3, 2, WHITE).EncodePng());
  Make("app/list.plist", "<plist><array><integer>4</integer></array></plist>");
  EXPECT_EQ(FileHelper::ReadStreamingAssetsTexture("dot.png")->Size(), Vec2(3, 2));
  EXPECT_FALSE(FileHelper::ReadStreamingAssetsTexture("list.plist"));
  EXPECT_FALSE(FileHelper::ReadTexture(In("app/dot.png")));
  int width = 0;
  Finish(FileHelper::ReadStreamingAssetsTexture("dot.png", [&](auto texture) { width = texture->Width(); }));
  EXPECT_EQ(width, 3);
  EXPECT_EQ(FileHelper::ReadStreamingAssetsPlistArray("list.plist").at(0).AsInteger(), 4);
  // The root of this list is an array, which the array reader above accepts and this one refuses.
  EXPECT_THROW(FileHelper::ReadStreamingAssetsPlist("list.plist"), FormatError);
}

TEST(FileHelper, CopiesPackagedFilesAndLogsWhatIsMissing) {
  Make("source");
  Finish(FileHelper::CopyStreamingAssetsToFile(In("source"), In("out/a")));
  FileHelper::SyncCopyStreamingAssetsToFile("file://" + In("source"), In("out/b"));
  EXPECT_EQ(ReadFile(In("out/a")) + ReadFile(In("out/b")), "newnew");

  Finish(FileHelper::CopyStreamingAssetsToFile(In("none"), In("out/c")));
  EXPECT_THAT(test::LoggedLines().back(), HasSubstr("\nsrc :file:///" + In("none") + "\ndest:" + In("out/c")));
  FileHelper::SyncCopyStreamingAssetsToFile("a///b", In("out/d"));
  EXPECT_EQ(test::LoggedLines().back(), "Not exist: a///b");
  // Neither failed copy leaves a file behind: c and d are absent.
  EXPECT_EQ(Tree("out"), "a b");
}

TEST(FileHelper, PlacesTheMainAssetOfABundle) {
  ZipWriter bundle(In("toys"));
  bundle.Add("templates/toys/Top.yaml", "name: Top");
  bundle.Add("templates/Ball.yaml", "name: Ball");
  bundle.Finish();
  // Only the template in the folder named after the bundle is placed in the scene; Ball lies
  // outside it.
  Finish(FileHelper::LoadAssetbundleFromLocal(In(""), "toys"));
  EXPECT_TRUE(Object::Find("Top"));
  EXPECT_FALSE(Object::Find("Ball"));
}

TEST(FileHelper, CopiesATreeByItsRules) {
  for (const char* name : {"src/a", "src/a.meta", "src/only/deep/b", "src/only/Temp/c", "src/bare/.meta"}) Make(name);
  Make("dest/a", "old");
  std::vector<std::string> written;
  const auto note = [&](const std::string& path) { written.push_back(path); };
  // With overwriting off, the existing a is kept and not reported to the callback. The folder bare
  // is not created, because its only file is excluded.
  EXPECT_TRUE(FileHelper::CopyDirectoryAllChildren(In("src"), In("dest"), {".meta"}, {"Temp"}, false, note));
  EXPECT_EQ(Tree("dest"), "a only only/deep only/deep/b");
  EXPECT_EQ(written, std::vector{In("dest/only/deep/b")});
  EXPECT_EQ(ReadFile(In("dest/a")), "old");
  EXPECT_TRUE(FileHelper::CopyDirectoryAllChildren(In("src"), In("dest"), {}, {}, true));
  EXPECT_EQ(ReadFile(In("dest/a")), "new");

  EXPECT_TRUE(FileHelper::CopyDirectoryToFlatFolder(In("src"), In("flat"), {".meta"}));
  // The path below the source becomes the file name, with "_" for each separator. Temp appears
  // because no folder is excluded here.
  EXPECT_EQ(Tree("flat"), "a only_Temp_c only_deep_b");
}

TEST(FileHelper, ATreeCopyReportsAFailureAtAnyDepth) {
  Make("src/sub/a");
  Make("dest/sub", "a file where a folder is needed");
  EXPECT_FALSE(FileHelper::CopyDirectoryAllChildren(In("src"), In("dest")));
  // Copying a tree onto itself is refused even with overwriting on, and the source must come
  // through intact.
  EXPECT_FALSE(FileHelper::CopyDirectoryAllChildren(In("src"), In("src"), {}, {}, true));
  EXPECT_FALSE(FileHelper::CopyDirectoryToFlatFolder(In("none"), In("flat")));
  EXPECT_EQ(test::LoggedLines().size(), 3u);
  EXPECT_EQ(Tree("src"), "sub sub/a");
}

TEST(FileHelper, WritesMeasuresAndDeletes) {
  const std::string bytes(3000, 'x');
  for (const int length : {0, 1023, 1024, 2047})
    FileHelper::WriteBytesToFile(In(fmt::format("d/s/{}", length)), bytes, length);
  // Each file is rounded down to whole KiB before adding: 0 + 0 + 1 + 1 = 2. Rounding the total of
  // 4094 bytes instead would give 3.
  EXPECT_EQ(FileHelper::GetAllFileSize(In("d")), 2);
  EXPECT_EQ(Tree("d"), "s s/0 s/1023 s/1024 s/2047");  // each put in place whole, nothing left beside it
  EXPECT_EQ(FileHelper::GetFileSize(In("d/s/1023")), 1023);
  EXPECT_EQ(FileHelper::GetFileSize(In("none")) + FileHelper::GetFileCrc(In("none")), 0);
  EXPECT_THROW(FileHelper::CreateAssetbundleFile(In("none/a"), bytes, 1), std::system_error);

  EXPECT_FALSE(FileHelper::CopyFile(In("none"), In("d/copy"), true));
  EXPECT_TRUE(FileHelper::CopyFile(In("d/s/0"), In("d/.hidden"), false));
  // A missing source gives false, but an existing target without permission to overwrite throws.
  EXPECT_THROW(FileHelper::CopyFile(In("d/s/0"), In("d/.hidden"), false), std::system_error);
  EXPECT_TRUE(FileHelper::DeleteFiles(In("d/s"), "0"));
  EXPECT_FALSE(FileHelper::DeleteFiles(In("d/s"), "0"));
  // The attribute names what to spare, so the hidden file outlives this call and goes with the
  // next.
  FileHelper::DeleteAllChild(In("d"), FileAttributes::Hidden);
  EXPECT_EQ(Tree("d"), ".hidden");
  FileHelper::DeleteAllChild(In("d"));
  EXPECT_EQ(Tree("d"), "");
}

}  // namespace
}  // namespace baselib
