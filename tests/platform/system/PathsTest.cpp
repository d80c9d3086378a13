/*
 * Checks how paths are expanded, split and matched to on-disk spelling, and how the program, home
 * and configuration locations are found. Tests that touch the disk, the current directory or the
 * environment use the fixture, which moves into a temporary directory so relative names resolve
 * against known contents. The others are tables of plain string results. The current directory is
 * shared by the process, so the fixture has to put it back.
 */
#include "platform/system/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/system/Fault.h"
#include "platform/system/File.h"
#include "support/EnvVar.h"
#include "support/TempDir.h"
#include "support/Root.h"

namespace sys {
namespace {

// Runs a test body in a temporary current directory and restores the old one.
class PathsTest : public ::testing::Test {
 protected:
  // The old directory is read before the move, or there would be nothing to return to. Game1.sav
  // has mixed case on purpose: a result spelt from the disk then differs both from what was typed
  // and from an upper-cased name.
  void SetUp() override {
    ClearFaults();
    ASSERT_EQ(GetCurrentDir(&oldCwd_), ioOK);
    dir_.MakeDir("Games/Saves");
    dir_.Write("Games/Game1.sav", "x");
    ASSERT_EQ(ChangeDir(dir_.Path()), ioOK);
  }
  // Runs before dir_ is destroyed, so the process has left the temporary directory by the time its
  // object goes. The saved path is absolute and works even after a test has removed its own
  // current directory.
  void TearDown() override {
    ASSERT_EQ(::chdir(oldCwd_.c_str()), 0);
    ClearFaults();
  }
  test::TempDir dir_;
  std::string oldCwd_;
};

// Parts are matched one at a time from the left. In games/new/game2.sav the first part finds
// Games, new is not found, and from there on the rest is upper-cased. An empty name gives the
// current directory without a trailing separator, and .. at the root stays there.
TEST_F(PathsTest, FExpand) {
  const std::string& d = dir_.Path();
  struct Case {
    std::string in, out;
  } const cases[] = {
      {"games/game1.SAV", d + "/Games/Game1.sav"},      // relative, on-disk spelling kept
      {d + "/GAMES/SAVES/", d + "/Games/Saves/"},        // trailing separator kept
      {"Games/./Saves/../Game1.sav", d + "/Games/Game1.sav"},
      {"games/new/game2.sav", d + "/Games/NEW/GAME2.SAV"},  // missing parts upper-cased
      {"games/*.sav", d + "/Games/*.SAV"},
      {"/../..", "/"},
      {"", d},
      {"/", "/"},
  };
  for (const Case& c : cases) EXPECT_EQ(FExpand(c.in), c.out) << c.in;
}

// With both Game1.sav and GAME1.SAV on disk, an exact match wins. For game1.sav neither is exact,
// and GAME1.SAV is the smaller because upper-case A sorts before lower-case a.
TEST_F(PathsTest, FExpandPrefersExactSpelling) {
  dir_.Write("Games/GAME1.SAV", "y");
  EXPECT_EQ(FExpand("Games/GAME1.SAV"), dir_ / "Games/GAME1.SAV");
  EXPECT_EQ(FExpand("Games/game1.sav"), dir_ / "Games/GAME1.SAV");  // smallest of the matches
}

// The first case is the separator plus kMaxPath - 1 letters, exactly the limit, and the second is
// one longer. The last is over 300 characters as typed but resolves to the root, a single
// character, and so passes.
TEST_F(PathsTest, APathOverTheLimitIsRefusedNeverCut) {
  struct Case {
    std::string in;
    PathError error;
    std::size_t size;
  } const cases[] = {
      {"/" + std::string(kMaxPath - 1, 'a'), PathError::None, kMaxPath},
      {"/" + std::string(kMaxPath, 'a'), PathError::TooLong, 0},
      {"/" + std::string(300, 'a') + "/b", PathError::TooLong, 0},
      {"/" + std::string(kMaxPath - 1, 'a') + "/", PathError::TooLong, 0},  // the kept separator counts
      {"/" + std::string(300, 'a') + "/..", PathError::None, 1},            // resolved before it is measured
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.size());
    // Starts non-empty so that a refusal has to clear it: the expected size of 0 would not hold if
    // the old text were left.
    std::string full = "old";
    EXPECT_EQ(ExpandPath(c.in, &full), c.error);
    EXPECT_EQ(full.size(), c.size);
    EXPECT_EQ(FExpand(c.in), full);
  }
}

// The process stands in a directory that has been removed, so a relative name has no base.
// GAME3.SAV does exist one level up, so a result resolved against that directory would show as a
// wrong path and not as an error.
TEST_F(PathsTest, ADeletedCurrentDirectoryResolvesNothing) {
  dir_.MakeDir("gone");
  ASSERT_EQ(::chdir((dir_ / "gone").c_str()), 0);
  ASSERT_EQ(::rmdir((dir_ / "gone").c_str()), 0);
  dir_.Write("GAME3.SAV", "x");
  std::string full;
  EXPECT_EQ(ExpandPath("GAME3.SAV", &full), PathError::NoCurrentDir);
  EXPECT_EQ(full, "");
  EXPECT_EQ(FExpand("GAME3.SAV"), "");
  EXPECT_NE(ChangeDir(".."), ioOK);
  EXPECT_EQ(ExpandPath(dir_ / "GAME3.SAV", &full), PathError::None);  // absolute names still work
  EXPECT_EQ(full, dir_ / "GAME3.SAV");
}

// The directory part runs through the last separator and the extension starts at the last dot
// after it, so the three parts joined give the input again. A dot that begins the name starts no
// extension, which keeps .profile and .. whole.
TEST(Paths, FSplit) {
  struct Case {
    const char* in;
    const char* dir;
    const char* name;
    const char* ext;
  } const cases[] = {
      {"/a/b/GAME1.SAV", "/a/b/", "GAME1", ".SAV"},
      {"GAME1.SAV", "", "GAME1", ".SAV"},
      {"/a.b/NAME", "/a.b/", "NAME", ""},
      {"/x/archive.tar.gz", "/x/", "archive.tar", ".gz"},
      {"/x/", "/x/", "", ""},
      {"/x/..", "/x/", "..", ""},
      {"/x/.profile", "/x/", ".profile", ""},
      {"*.SAV", "", "*", ".SAV"},
      {"/", "/", "", ""},
  };
  for (const Case& c : cases) {
    const PathParts p = FSplit(c.in);
    EXPECT_EQ(p.dir, c.dir) << c.in;
    EXPECT_EQ(p.name, c.name) << c.in;
    EXPECT_EQ(p.ext, c.ext) << c.in;
  }
}

// The directory to open for a path's entry: a bare name lies in ".", a name
// right under the root in "/".
TEST(Paths, ContainingDir) {
  // Repeated separators collapse, so //G.SAV lies in the root. A path ending in a separator has an
  // empty name, and /x/ therefore gives /x itself.
  const std::pair<const char*, const char*> cases[] = {
      {"/a/b/GAME1.SAV", "/a/b"}, {"GAME1.SAV", "."}, {"/GAME1.SAV", "/"}, {"sub/G.SAV", "sub"},
      {"/x/", "/x"},              {"//G.SAV", "/"},   {"/", "/"},
  };
  for (const auto& [path, dir] : cases) EXPECT_EQ(ContainingDir(path), dir) << path;
}

// Only the part between the last separator and the extension is judged: the directory a;b,c=d+e
// passes, while A+B as a name is refused.
TEST(Paths, InvalidNameCharsOnlyInTheName) {
  struct Case {
    const char* path;
    bool invalid;
  } const cases[] = {
      {"GAME1.SAV", false},           {"/My Games/GAME1.SAV", false}, {"/a;b,c=d+e/OK", false},
      {"MY GAME.SAV", true},          {"GAME;1.SAV", true},           {"A,B", true},
      {"A=B", true},                  {"A+B", true},                  {"A<B", true},
      {"A>B", true},                  {"A|B", true},                  {"A\"B", true},
      {"A[B", true},                  {"A]B", true},                  {"GAME.S V", false},  // extension untested
  };
  for (const Case& c : cases) EXPECT_EQ(HasInvalidNameChar(c.path), c.invalid) << c.path;
}

TEST(Paths, SeparatorsAndRoot) {
  EXPECT_TRUE(IsRoot("/"));
  EXPECT_FALSE(IsRoot("/tmp"));
  EXPECT_FALSE(IsRoot(""));
  EXPECT_FALSE(IsRoot("/ab"));  // three characters, but no root on this host
  EXPECT_EQ(RootPrefix("/home/u"), "/");
  EXPECT_EQ(RootPrefix("/"), "/");
  EXPECT_EQ(RootPrefix("C:GAME1.SAV"), "");  // no drives: a relative name
  EXPECT_EQ(RootPrefix(""), "");
  EXPECT_EQ(WithSeparator("/tmp"), "/tmp/");
  EXPECT_EQ(WithSeparator("/tmp/"), "/tmp/");
  // An empty directory becomes the root, so joining a name onto this result gives an absolute
  // path, not a relative one.
  EXPECT_EQ(WithSeparator(""), "/");
  EXPECT_EQ(WithoutSeparator("/tmp/"), "/tmp");
  EXPECT_EQ(WithoutSeparator("/tmp"), "/tmp");
  // The root keeps its separator, since removing it would leave an empty path.
  EXPECT_EQ(WithoutSeparator("/"), "/");
}

TEST_F(PathsTest, ChangeDirMatchesCaseAndReportsDosErrors) {
  EXPECT_EQ(ChangeDir("games/saves"), ioOK);
  std::string cwd;
  ASSERT_EQ(GetCurrentDir(&cwd), ioOK);
  EXPECT_EQ(cwd, dir_ / "Games/Saves");
  EXPECT_EQ(ChangeDir(".."), ioOK);
  ASSERT_EQ(GetCurrentDir(&cwd), ioOK);
  EXPECT_EQ(cwd, dir_ / "Games");
  EXPECT_EQ(ChangeDir("NOWHERE"), ioPathNotFound);
  EXPECT_EQ(ChangeDir("Game1.sav"), ioPathNotFound);
  EXPECT_EQ(ChangeDir(""), ioPathNotFound);
}

using test::EnvVar;

TEST_F(PathsTest, ProgramDirFromArgv0) {
  const std::string exe = dir_.Write("bin/varnok", "#!/bin/sh\n");
  ::chmod(exe.c_str(), 0755);
  ::symlink(exe.c_str(), (dir_ / "Games/link").c_str());
  // The / operator binds tighter than +, so dir_ / "bin" is joined first and then appended. The
  // search has to get past a missing directory and an empty entry, which by convention means the
  // current directory, before it reaches bin.
  const EnvVar path("PATH", "/nonexistent::" + dir_ / "bin");
  EXPECT_EQ(ProgramDir(exe), dir_ / "bin/");
  EXPECT_EQ(ProgramDir("./bin/../bin/varnok"), dir_ / "bin/");
  EXPECT_EQ(ProgramDir("Games/link"), dir_ / "Games/");  // the link is not resolved
  EXPECT_EQ(ProgramDir("varnok"), dir_ / "bin/");        // found on PATH
  // Nowhere on PATH: the running executable's directory.
  EXPECT_TRUE(EndsWithSeparator(ProgramDir("no-such-program")));
}

// The running user's home from the password database.
std::string PasswdHome() {
  // getpwuid may return null when the user has no entry, and / then stands in. The result is
  // copied into a string because the record may be overwritten by a later lookup.
  const passwd* pw = ::getpwuid(::geteuid());
  return pw != nullptr ? pw->pw_dir : "/";
}

TEST_F(PathsTest, HomeAndUserConfigFileSkipOtherUsersDirectories) {
  if (!test::IsRoot()) GTEST_SKIP() << test::kNeedsRoot;
  const std::string mine = dir_.MakeDir("mine");
  const std::string theirs = dir_.MakeDir("theirs");
  // Handing the directory to another user needs root; a group of -1 leaves the group as it is.
  ASSERT_EQ(::chown(theirs.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)), 0);
  struct HomeCase {
    const char* what;
    std::string home, xdg;  // "-" leaves the variable unset
    std::string wantHome, wantConfig;
  };
  const std::string db = PasswdHome();
  // HOME counts only when it is absolute and not another user's; otherwise the password database
  // decides. XDG_CONFIG_HOME is held to the same rule, but falls back to .config under the home
  // directory. A directory that does not exist yet, such as mine/x, is accepted.
  const HomeCase cases[] = {
      {"XDG_CONFIG_HOME set", mine, mine + "/x", mine, mine + "/x/varnok/VARNOK.CFG"},
      {"XDG_CONFIG_HOME unset", mine, "-", mine, mine + "/.config/varnok/VARNOK.CFG"},
      {"XDG_CONFIG_HOME relative", mine, "rel", mine, mine + "/.config/varnok/VARNOK.CFG"},
      {"XDG_CONFIG_HOME another user's", mine, theirs, mine, mine + "/.config/varnok/VARNOK.CFG"},
      {"HOME another user's", theirs, "-", db, WithSeparator(db) + ".config/varnok/VARNOK.CFG"},
      {"HOME relative", "rel", "-", db, WithSeparator(db) + ".config/varnok/VARNOK.CFG"},
  };
  for (const HomeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const EnvVar home("HOME", c.home);
    const EnvVar xdg("XDG_CONFIG_HOME", c.xdg);
    // Without this the variable would hold the text "-", a relative path, and the unset case would
    // go untested.
    if (c.xdg == "-") ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(HomeDir(), c.wantHome);
    EXPECT_EQ(UserConfigFile(), c.wantConfig);
  }
  // Only a write makes the directory.
  EXPECT_FALSE(std::filesystem::exists(mine + "/x"));
  EXPECT_FALSE(std::filesystem::exists(mine + "/.config"));
}

// The tilde is replaced only as the whole first part: ~me/fg and a/~/b come back as typed. A home
// that ends in a separator does not double it, so /h/me/ with ~/fg gives /h/me/fg.
TEST_F(PathsTest, ExpandHomeReadsOnlyTildeAloneOrBeforeASeparator) {
  const struct {
    const char* home;
    const char* typed;
    const char* want;
  } cases[] = {
      {"/h/me", "~", "/h/me"},
      {"/h/me", "~/", "/h/me/"},
      {"/h/me", "~/fg/dat", "/h/me/fg/dat"},
      {"/h/me/", "~/fg", "/h/me/fg"},
      {"/", "~/fg", "/fg"},
      {"/h/me", "~me/fg", "~me/fg"},
      {"/h/me", "./~", "./~"},
      {"/h/me", "a/~/b", "a/~/b"},
      {"/h/me", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // "/" belongs to root: for anyone else it is another user's directory,
    // and the home directory comes from the password database.
    if (std::string(c.home) == "/" && !test::IsRoot()) continue;
    const EnvVar home("HOME", c.home);
    EXPECT_EQ(ExpandHome(c.typed), c.want);
  }
}

TEST_F(PathsTest, ConfigFileBesideAndWritability) {
  const std::string prog = dir_.MakeDir("prog") + "/";
  // Asked before any such file exists, so the default upper-case spelling comes back. Once
  // varnok.cfg is written below, the same call returns the name on disk.
  EXPECT_EQ(ConfigFileBeside(prog), prog + "VARNOK.CFG");
  const std::string cfg = dir_.Write("prog/varnok.cfg", "x");  // found however spelt
  EXPECT_EQ(ConfigFileBeside(prog), cfg);
  // The directory alone is 251 characters, and VARNOK.CFG adds ten more.
  EXPECT_EQ(ConfigFileBeside("/" + std::string(250, 'P')), "");  // too long: no path at all

  EXPECT_TRUE(IsRegularFile(cfg));
  EXPECT_FALSE(IsRegularFile(prog));
  EXPECT_TRUE(MayWrite(cfg));
  // The mode still allows writing here, so the refusal comes from the failed access check alone.
  InjectFault(FaultOp::Access, 1, ioAccessDenied);
  EXPECT_FALSE(MayWrite(cfg));
  ::chmod(cfg.c_str(), 0444);  // refused to root too
  EXPECT_FALSE(MayWrite(cfg));
  // A missing file counts as not writable, even though its directory could take a new one.
  EXPECT_FALSE(MayWrite(dir_ / "prog/none"));
}

}  // namespace
}  // namespace sys
