#include "filedialogs/DirTreeList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/DirSearch.h"
#include "platform/system/Paths.h"
#include "support/TempDir.h"

namespace {

using filedialogs::TDirTreeList;

const std::string kPiece = "\xC0\xC4\xC2";   // └─┬
const std::string kClosed = "\xC0\xC4\xC4";  // └──
// Among several subdirectories the branch depends on the position: three get kFirst, kMiddle and
// kLast, two get kFirst and kLast, and a single one gets kClosed. Each is three bytes wide, so the
// names line up.
const std::string kFirst = "\xC0\xC2\xC4";   // └┬─
const std::string kMiddle = " \xC3\xC4";     //  ├─
const std::string kLast = " \xC0\xC4";       //  └─

std::vector<std::string> LineTexts(const TDirTreeList& tree) {
  std::vector<std::string> lines;
  for (const auto& e : tree.Entries()) lines.push_back(e.lineText);
  return lines;
}

std::vector<std::string> DirPaths(const TDirTreeList& tree) {
  std::vector<std::string> paths;
  for (const auto& e : tree.Entries()) paths.push_back(e.dirPath);
  return paths;
}

// The subdirectories of dir that the tree lists, in the order the directory
// search gives them (the filesystem decides it).
std::vector<std::string> SearchOrder(const std::string& dir) {
  std::vector<sys::DirEntry> found;
  // EXPECT and not ASSERT, since ASSERT can be used only in functions that return void.
  EXPECT_EQ(sys::FindFiles(dir, "*.*", sys::faDirectory, &found), 0);
  std::vector<std::string> names;
  // The attribute bit drops plain files, and the leading dot drops ".", ".." and hidden
  // directories. front() needs a name that is not empty.
  for (const auto& e : found)
    if ((e.attr & sys::faDirectory) != 0 && e.name.front() != '.') names.push_back(e.name);
  return names;
}

// A scratch directory vt-XXXXXX in the temporary directory: the tree of
// anything in it starts with the same lines, one per directory from the root
// down to it, each indented two more than the one above.
struct Scratch {
  test::TempDir tmp{"vt-"};
  std::vector<std::string> Chain() const {
    std::vector<std::string> lines{"Drives", kPiece + "/"};
    for (const auto& name : std::filesystem::path(tmp.Path()).relative_path())
      lines.push_back(std::string(2 * (lines.size() - 1), ' ') + kPiece + name.string());
    return lines;
  }
  // The chain's directories: "/", then each prefix of the scratch path.
  std::vector<std::string> ChainPaths() const {
    std::vector<std::string> paths{"/"};
    std::filesystem::path at = "/";
    for (const auto& name : std::filesystem::path(tmp.Path()).relative_path()) paths.push_back((at /= name).string());
    return paths;
  }
  // The cases below are drawn for a scratch directory two levels below the
  // root (/tmp/vt-XXXXXX); a deeper one indents what follows it further.
  std::string Deeper() const { return std::string(2 * (Chain().size() - 4), ' '); }
};

TEST(DirTreeList, LinesMarksAndPathsForEachShapeOfDirectory) {
  struct TreeCase {
    const char* what;
    std::vector<std::string> dirs;  // made under the scratch directory
    std::string at;                 // the directory built, under it
    // The lines after the chain down to the scratch directory, then the
    // branches of the subdirectories of "at" in search order.
    std::vector<std::string> own;
    std::vector<std::string> branches;
  };
  const std::string six(6, ' ');
  const std::string eight(8, ' ');
  const TreeCase cases[] = {
      {"no subdirectories: its own line is closed", {"empty"}, "empty", {six + kClosed + "empty"}, {}},
      {"a final separator changes nothing", {"empty"}, "empty/", {six + kClosed + "empty"}, {}},
      {"exactly one subdirectory", {"one/sub"}, "one", {six + kPiece + "one"}, {kClosed}},
      {"three subdirectories", {"three/a", "three/bb", "three/ccc"}, "three", {six + kPiece + "three"},
       {kFirst, kMiddle, kLast}},
      {"a deep path", {"a/b/c/d"}, "a/b/c/d",
       {six + kPiece + "a", eight + kPiece + "b", "          " + kPiece + "c", "            " + kClosed + "d"}, {}},
      {"hidden directories and files left out, a link to a directory counts", {"mixed/.hid", "mixed/real"},
       "mixed", {six + kPiece + "mixed"}, {kFirst, kLast}},
      // Both names hold the corner byte; whichever comes last has the middle
      // branch, and only that branch is closed.
      {"names holding box-drawing bytes", {"tees/x\xC0yz", "tees/w\xC3\xC0z"}, "tees", {six + kPiece + "tees"},
       {kFirst, kLast}},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Scratch s;
    for (const std::string& d : c.dirs) s.tmp.MakeDir(d);
    if (c.at == "mixed") {
      s.tmp.Write("mixed/file.txt", "x");
      s.tmp.Write("mixed/.hidden.txt", "x");
      std::filesystem::create_directory_symlink(s.tmp / "mixed/real", s.tmp / "mixed/link");
    }

    const std::string at = s.tmp / c.at;
    TDirTreeList tree(tv::TRect(0, 0, 29, 10), nullptr);
    tree.BuildTree(at);

    const std::string dir = sys::WithoutSeparator(at);
    const std::vector<std::string> subs = SearchOrder(dir);
    ASSERT_EQ(subs.size(), c.branches.size());
    std::vector<std::string> want = s.Chain();
    for (const std::string& line : c.own) want.push_back(s.Deeper() + line);
    const std::size_t marked = want.size() - 1;
    for (std::size_t i = 0; i < subs.size(); ++i) want.push_back(s.Deeper() + eight + c.branches[i] + subs[i]);
    EXPECT_EQ(LineTexts(tree), want);
    EXPECT_EQ(tree.markedLine, marked);
    EXPECT_EQ(tree.focused, static_cast<int>(marked));
    EXPECT_TRUE(tree.IsSelected(static_cast<int>(marked)));
    EXPECT_FALSE(tree.IsSelected(0));
    EXPECT_EQ(tree.treeDir, at);

    // Each line stands for its directory: the chain's prefixes, then the
    // subdirectories under dir.
    const std::vector<std::string> paths = DirPaths(tree);
    ASSERT_EQ(paths.size(), want.size());
    EXPECT_EQ(paths[0], "Drives");
    const std::vector<std::string> chain = s.ChainPaths();
    for (std::size_t i = 0; i < chain.size(); ++i) EXPECT_EQ(paths[1 + i], chain[i]);
    EXPECT_EQ(paths[marked], dir);
    for (std::size_t i = 0; i < subs.size(); ++i) EXPECT_EQ(paths[marked + 1 + i], dir + "/" + subs[i]);
  }
}

TEST(DirTreeList, RootAndDriveList) {
  TDirTreeList tree(tv::TRect(0, 0, 29, 10), nullptr);

  tree.BuildTree("/");
  std::vector<std::string> want = {"Drives", kPiece + "/"};
  const std::vector<std::string> rootSubs = SearchOrder("/");
  // The host's real root is read here. The loop gives its first entry kFirst, which is right only
  // with two or more entries.
  ASSERT_GE(rootSubs.size(), 2u);
  for (std::size_t i = 0; i < rootSubs.size(); ++i)
    want.push_back("  " + (i == 0 ? kFirst : i + 1 < rootSubs.size() ? kMiddle : kLast) + rootSubs[i]);
  EXPECT_EQ(LineTexts(tree), want);
  EXPECT_EQ(tree.markedLine, 1);
  // The root's separator is not doubled: a subdirectory bin has the path /bin.
  EXPECT_EQ(DirPaths(tree)[2], "/" + rootSubs[0]);

  // Building again with the same object also shows that the root's lines are replaced and not
  // added to.
  tree.BuildTree("Drives");
  EXPECT_EQ(LineTexts(tree), (std::vector<std::string>{"Drives", kLast + "/"}));
  EXPECT_EQ(DirPaths(tree), (std::vector<std::string>{"Drives", "/"}));
  EXPECT_EQ(tree.markedLine, 1);
  EXPECT_EQ(tree.focused, 1);
  EXPECT_EQ(tree.treeDir, "Drives");
}

TEST(DirTreeList, MissingDirectoryGivesItsChainOnly) {
  TDirTreeList tree(tv::TRect(0, 0, 29, 10), nullptr);
  // The chain comes from the text of the path, so both names get a line though the directory is
  // missing. With no subdirectories to list, x is closed, and it is still the marked line.
  tree.BuildTree("/no-such-dir-here/x");
  EXPECT_EQ(LineTexts(tree),
            (std::vector<std::string>{"Drives", kPiece + "/", "  " + kPiece + "no-such-dir-here", "    " + kClosed + "x"}));
  EXPECT_EQ(tree.markedLine, 3);
}

}  // namespace
