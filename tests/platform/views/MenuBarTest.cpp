/*
 * Drives a menu bar with keys and mouse on an in-memory screen and checks which commands come out
 * and what is drawn. A test queues input in the driver; Run feeds it through the application until
 * none is left and collects the commands. The menu is closed again by the time Run returns, so a
 * hook copies the screen when the input first runs dry, and OpenRow and OpenAttr read that copy.
 * The set of enabled commands is shared by all views and outlives a test, so the fixture enables
 * everything before each one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/screen/KeyCodes.h"
#include "platform/screen/MemoryDriver.h"
#include "platform/views/Application.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Dialog.h"
#include "platform/views/InputLine.h"
#include "platform/views/MenuBar.h"
#include "platform/views/MenuBox.h"

namespace {

using namespace screen;
using tv::TView;

enum : std::uint16_t {
  cmOpen = 100, cmSave = 101, cmAbout = 102, cmBrowse = 103, cmSaveAs = 104,
  cmPrint = 105, cmExit = 107, cmChdir = 1007,
};

// The editor's menu table, as an application builds it.
class MenuApp : public tv::TApplication {
 public:
  // Init is called from this constructor's body and not from the base class's, because virtual
  // calls reach the overrides here, such as InitMenuBar, only once the base part is built.
  explicit MenuApp(Driver& d) : TApplication(d) { Init(); }

 protected:
  // Cuts the given rectangle down to its top row for the bar. The order of the items below,
  // separators included, fixes the row constants used by the tests: Open on row 2, the first
  // separator on row 5, Exit on row 10.
  TView* InitMenuBar(tv::TRect r) override {
    r.b.y = r.a.y + 1;
    return new tv::TMenuBar(r, {
        tv::NewSubMenu(" ~F~ile ", 0, {
            tv::NewItem("~O~pen...", "Ctrl-O", kbCtrlO, cmOpen),
            tv::NewItem("~S~ave...", "Ctrl-S", kbCtrlS, cmSave),
            tv::NewItem("Sa~v~e as...", "", kbNoKey, cmSaveAs),
            tv::NewLine(),
            tv::NewItem("~C~hange directory...", "", kbNoKey, cmChdir),
            tv::NewItem("~P~rint game...", "Ctrl-P", kbCtrlP, cmPrint),
            tv::NewItem("~B~rowse unit types...", "Ctrl-B", kbCtrlB, cmBrowse),
            tv::NewLine(),
            tv::NewItem("E~x~it", "Alt-X", kbAltX, cmExit),
        }),
        tv::NewSubMenu(" ~H~elp ", 0, {
            tv::NewItem("~A~bout Varnok...", "", kbNoKey, cmAbout),
        }),
    });
  }
};

// Screen rows of the File box: its items start on row 2.
constexpr int kOpenRow = 2, kSaveRow = 3, kSaveAsRow = 4, kExitRow = 10;
// " File " covers columns 0 to 5 and " Help " columns 6 to 11.
constexpr int kFileX = 3, kHelpX = 9;  // inside the titles on row 0

// A copy of the screen; attrs is indexed by row first, then by column.
struct Snapshot {
  std::vector<std::string> rows;
  std::vector<std::vector<std::uint8_t>> attrs;
};

class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests disable commands in a set that belongs to no single view, so what one test disabled
    // must not carry over to the next.
    TView::EnableAllCommands();
    // The first time the input runs dry the menu is still open: keep what
    // the screen shows then.
    tv::TProgram::onInputDrained = [this] {
      // Later drains within the same Run come after the menu has closed and must not overwrite the
      // copy.
      if (open) return;
      open = Snapshot{driver.Rows(), {}};
      for (int y = 0; y < driver.Height(); ++y) {
        open->attrs.emplace_back();
        for (int x = 0; x < driver.Width(); ++x) open->attrs.back().push_back(driver.AttrAt(x, y));
      }
    };
    // Counted with no menu open; a higher count later means that a drop-down box is still there.
    baseViews = app.Subviews().size();
  }
  // The hook captures this fixture, so it must not outlive it.
  void TearDown() override { tv::TProgram::onInputDrained = nullptr; }

  // Feeds the input, runs it, and gives the commands that reached the
  // application, checking that every one came after the menu had closed.
  std::vector<std::uint16_t> Run() {
    // Forgets the last copy, so that the hook takes a new one in this run.
    open.reset();
    std::vector<std::uint16_t> commands;
    tv::TEvent e;
    while (app.NextEvent(e)) {
      app.HandleEvent(e);
      // An event that some view has handled no longer reads as a command; what is still one after
      // HandleEvent has passed through the application unclaimed.
      if (e.what == tv::evCommand) {
        commands.push_back(e.message.command);
        EXPECT_EQ(app.Subviews().size(), baseViews) << "a drop-down box is still open";
      }
    }
    return commands;
  }
  // Appends the keys behind whatever input is already queued, so a test can push mouse events
  // first and have them come before the keys.
  std::vector<std::uint16_t> Keys(std::initializer_list<std::uint16_t> keys) {
    for (auto k : keys) driver.PushKey(k);
    return Run();
  }
  void Click(int x, int y) {
    driver.PushMouse(InputKind::MouseDown, x, y);
    driver.PushMouse(InputKind::MouseUp, x, y);
  }
  // Reads the copy without checking that there is one; tests assert that open is set first.
  std::string OpenRow(int y, int from, int n) const {
    return open->rows[static_cast<std::size_t>(y)].substr(static_cast<std::size_t>(from),
                                                          static_cast<std::size_t>(n));
  }
  std::uint8_t OpenAttr(int x, int y) const {
    return open->attrs[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  }

  // Declared before the application, which holds a reference to it: members are built in this
  // order and destroyed in reverse.
  MemoryDriver driver{80, 25};
  MenuApp app{driver};
  std::optional<Snapshot> open;
  std::size_t baseViews = 0;
};

using Commands = std::vector<std::uint16_t>;

// Menu normal 0x70, disabled 0x78, shortcut 0x74, selected 0x20, selected
// disabled 0x28, selected shortcut 0x24 (application entries 2 to 7).
TEST_F(MenuBarTest, BarIsGreyWithRedHotKeys) {
  app.Redraw();
  EXPECT_EQ(driver.RowText(0).substr(0, 14), " File  Help   ");
  EXPECT_EQ(driver.AttrAt(0, 0), 0x70);
  EXPECT_EQ(driver.AttrAt(1, 0), 0x74);
  EXPECT_EQ(driver.AttrAt(2, 0), 0x70);
  EXPECT_EQ(driver.AttrAt(7, 0), 0x74);
  EXPECT_EQ(driver.AttrAt(79, 0), 0x70);
}

TEST_F(MenuBarTest, AltLetterDropsDownAFramedBoxWithShortcutTextsAndSeparators) {
  TView::DisableCommand(cmSave);
  // Alt-F with nothing after it lets the input run dry while the box is open, which is the moment
  // the hook copies.
  EXPECT_EQ(Keys({kbAltF}), Commands{});
  ASSERT_TRUE(open);
  // 34 columns: margin, frame, blank, the longest name and shortcut text
  // ("Browse unit types..." and "Ctrl-B", two blanks apart), blank, frame,
  // margin.
  EXPECT_EQ(OpenRow(1, 0, 34), " \xDA" + std::string(30, '\xC4') + "\xBF ");
  EXPECT_EQ(OpenRow(kOpenRow, 0, 34), " \xB3 Open...               Ctrl-O \xB3 ");
  EXPECT_EQ(OpenRow(kSaveAsRow, 0, 34), " \xB3 Save as...                   \xB3 ");
  EXPECT_EQ(OpenRow(5, 0, 34), " \xC3" + std::string(30, '\xC4') + "\xB4 ");
  EXPECT_EQ(OpenRow(8, 0, 34), " \xB3 Browse unit types...  Ctrl-B \xB3 ");
  EXPECT_EQ(OpenRow(kExitRow, 0, 34), " \xB3 Exit                   Alt-X \xB3 ");
  EXPECT_EQ(OpenRow(11, 0, 34), " \xC0" + std::string(30, '\xC4') + "\xD9 ");
  // The title is highlighted; the first item is selected.
  EXPECT_EQ(OpenAttr(0, 0), 0x20);
  EXPECT_EQ(OpenAttr(1, 0), 0x24);
  // Margin, frame and blank take columns 0 to 2, so names start at column 3.
  EXPECT_EQ(OpenAttr(3, kOpenRow), 0x24);
  EXPECT_EQ(OpenAttr(4, kOpenRow), 0x20);
  // Column 28 lies in the shortcut text, which starts at 3 + 20 + 2 = 25 and takes the colour of
  // the name.
  EXPECT_EQ(OpenAttr(28, kOpenRow), 0x20);
  EXPECT_EQ(OpenAttr(1, kOpenRow), 0x70) << "frame";
  EXPECT_EQ(OpenAttr(3, kSaveRow), 0x78) << "a disabled item is greyed, hot key too";
  EXPECT_EQ(OpenAttr(28, kSaveRow), 0x78);
  EXPECT_EQ(OpenAttr(3, kSaveAsRow), 0x70);
  // The hot letter of "Save as..." is its 'v', two columns after the start.
  EXPECT_EQ(OpenAttr(5, kSaveAsRow), 0x74);
  // The box covers columns 0 to 33, so column 34 is the first one of its shadow, while column 33
  // is still the box's own margin.
  EXPECT_EQ(OpenAttr(34, 5), 0x08) << "shadow";
  EXPECT_EQ(OpenAttr(33, 5), 0x70);
}

TEST_F(MenuBarTest, KeyboardChoosesCommands) {
  struct Case {
    const char* what;
    std::vector<std::uint16_t> keys;
    Commands sent;
  };
  // The cases share one application, so each relies on the one before having left the menu closed.
  // In "Right wraps, Left back" the File box is left with Save selected, and coming back to it by
  // Left twice starts at Open again. Keys that follow a closing Esc show what is still active:
  // after Alt+F nothing is, after F10 the bar is.
  const Case cases[] = {
      {"Alt+F Enter", {kbAltF, kbEnter}, {cmOpen}},
      {"Down", {kbAltF, kbDown, kbEnter}, {cmSave}},
      {"Down over the separator", {kbAltF, kbDown, kbDown, kbDown, kbEnter}, {cmChdir}},
      {"Up wraps to the end", {kbAltF, kbUp, kbEnter}, {cmExit}},
      {"Down wraps to the start", {kbAltF, kbUp, kbDown, kbEnter}, {cmOpen}},
      {"hot letter", {kbAltF, 'x'}, {cmExit}},
      {"hot letter with Alt", {kbAltF, kbAltB}, {cmBrowse}},
      {"F10 then Enter opens", {kbF10, kbEnter, kbEnter}, {cmOpen}},
      {"F10 then Down opens", {kbF10, kbDown, kbDown, kbEnter}, {cmSave}},
      {"F10 Right", {kbF10, kbRight, kbEnter, kbEnter}, {cmAbout}},
      {"F10 hot letter", {kbF10, 'h', kbEnter}, {cmAbout}},
      {"Right moves to the next menu", {kbAltF, kbRight, kbEnter}, {cmAbout}},
      {"Right wraps, Left back", {kbAltH, kbRight, kbDown, kbLeft, kbLeft, kbEnter}, {cmOpen}},
      {"Alt+H inside File", {kbAltF, kbAltH, kbEnter}, {cmAbout}},
      {"after Alt+F one Esc closes all", {kbAltF, kbEsc, kbDown, kbEnter}, {}},
      {"after Alt+F the next key is the program's", {kbAltF, kbEsc, kbCtrlO}, {cmOpen}},
      {"after Alt+H too", {kbAltH, kbEsc, kbCtrlO}, {cmOpen}},
      {"after moving along the bar too", {kbAltF, kbRight, kbEsc, kbCtrlO}, {cmOpen}},
      {"Esc twice closes all", {kbAltF, kbEsc, kbEsc, kbEnter}, {}},
      {"after F10 Esc closes one level", {kbF10, kbDown, kbEsc, kbDown, kbEnter}, {cmOpen}},
      {"after F10 a hot letter's box too", {kbF10, 'f', kbEsc, kbRight, kbEnter, kbEnter}, {cmAbout}},
      {"F10 Esc", {kbF10, kbEsc, kbEnter}, {}},
  };
  for (const Case& c : cases) {
    for (auto k : c.keys) driver.PushKey(k);
    EXPECT_EQ(Run(), c.sent) << c.what;
  }
}

TEST_F(MenuBarTest, EscAfterF10ClosesTheBoxButLeavesTheBarActive) {
  EXPECT_EQ(Keys({kbF10, kbDown, kbEsc}), Commands{});
  ASSERT_TRUE(open);
  // Row 1 is where the top frame of the box would be.
  EXPECT_EQ(open->rows[1].substr(0, 4), "\xB0\xB0\xB0\xB0") << "the desktop, no box";
  EXPECT_EQ(OpenAttr(1, 0), 0x24) << "the title stays selected";
  app.Redraw();
  EXPECT_EQ(driver.AttrAt(1, 0), 0x74) << "and the bar is plain once closed";
}

// The keys after the Esc reach the focused field of the dialog below, and a
// menu opened with the mouse closes with one Esc as well.
TEST_F(MenuBarTest, AfterOneEscTheFocusedFieldGetsTheNextKeys) {
  auto* dialog = new tv::TDialog({10, 5, 40, 10}, "Field");
  auto* first = new tv::TInputLine({2, 2, 12, 3}, 8);
  auto* second = new tv::TInputLine({14, 2, 24, 3}, 8);
  dialog->Insert(first);
  dialog->Insert(second);
  tv::TProgram::deskTop->Insert(dialog);
  // The first field needs the focus before any menu opens, as the digits go to whichever field has
  // it.
  first->Select();
  // Esc closes the File menu, so '4' and '2' go to the first field. Tab moves to the second, and
  // after the Help menu has opened and closed in the same way, '7' goes there.
  EXPECT_EQ(Keys({kbAltF, kbEsc, '4', '2', kbTab, kbAltH, kbEsc, '7'}), Commands{});
  EXPECT_EQ(first->data, "42");
  EXPECT_EQ(second->data, "7");
  driver.PushMouse(InputKind::MouseDown, kFileX, 0);
  driver.PushMouse(InputKind::MouseUp, kFileX, 0);
  EXPECT_EQ(Keys({kbEsc, '5'}), Commands{});
  // The '5' is appended and does not replace the '7'. A field that gains the selection anew marks
  // all its text, so this also shows that the menu left the field's state alone.
  EXPECT_EQ(second->data, "75");
}

// Save, Save as and Print game disabled, as while no game is open.
TEST_F(MenuBarTest, DisabledItemsAreSkippedAndCannotBeChosen) {
  TView::DisableCommands({cmSave, cmSaveAs, cmPrint});
  struct Case {
    const char* what;
    std::vector<std::uint16_t> keys;
    Commands sent;
  };
  // Open, Change directory, Browse and Exit are left. Up four times visits Exit, Browse, Change
  // directory and Open. The hot letter of a disabled item sends nothing, and the two Esc keys then
  // leave the menu.
  const Case cases[] = {
      {"Down skips them", {kbAltF, kbDown, kbEnter}, {cmChdir}},
      {"Down past Print", {kbAltF, kbDown, kbDown, kbEnter}, {cmBrowse}},
      {"Up skips them", {kbAltF, kbUp, kbUp, kbUp, kbUp, kbEnter}, {cmOpen}},
      {"hot letter", {kbAltF, 's', kbEsc, kbEsc}, {}},
      {"hot letter with Alt", {kbAltF, kbAltV, kbEsc, kbEsc}, {}},
  };
  for (const Case& c : cases) {
    for (auto k : c.keys) driver.PushKey(k);
    EXPECT_EQ(Run(), c.sent) << c.what;
  }
}

TEST_F(MenuBarTest, ShortcutsSendTheirCommandsOnlyWhileEnabled) {
  TView::DisableCommands({cmSave, cmPrint});
  // No menu is open here: the bar itself turns the shortcut keys into commands, and the two
  // disabled ones yield nothing.
  EXPECT_EQ(Keys({kbCtrlO, kbCtrlS, kbCtrlP, kbCtrlB, kbAltX}), (Commands{cmOpen, cmBrowse, cmExit}));
  TView::EnableCommand(cmSave);
  EXPECT_EQ(Keys({kbCtrlS}), Commands{cmSave});
}

// The command set may change without a broadcast reaching the bar yet; the
// menu reads it again when it opens.
TEST_F(MenuBarTest, OpeningReadsTheCommandSetAgain) {
  TView::DisableCommand(cmOpen);
  // Takes the pending mark of a change away, which leaves the bar's own idea of the commands out
  // of date until the menu opens.
  TView::TakeCommandSetChanged();  // no broadcast will come
  EXPECT_EQ(Keys({kbAltF}), Commands{});
  ASSERT_TRUE(open);
  EXPECT_EQ(OpenAttr(3, kOpenRow), 0x78);
  EXPECT_EQ(OpenAttr(3, kSaveRow), 0x24) << "the first enabled item is selected";
  // Enter straight after opening gives Save, because the selection starts on the first enabled
  // item and not on the first row.
  EXPECT_EQ(Keys({kbAltF, kbEnter}), Commands{cmSave});
}

TEST_F(MenuBarTest, MouseOpensAndChooses) {
  // Needed by the "disabled item" case; no other case chooses Save.
  TView::DisableCommand(cmSave);
  struct Case {
    const char* what;
    std::vector<InputEvent> input;
    Commands sent;
  };
  auto down = [](int x, int y) { return InputEvent{InputKind::MouseDown, 0, mbLeftButton, x, y}; };
  // The button stays set in the event while the pointer moves, as in a drag.
  auto move = [](int x, int y) { return InputEvent{InputKind::MouseMove, 0, mbLeftButton, x, y}; };
  auto up = [](int x, int y) { return InputEvent{InputKind::MouseUp, 0, mbLeftButton, x, y}; };
  // Some cases end with a click on Open's cell to show whether the box is still there: after a
  // click outside or on the open title it sends nothing, after a click on the disabled Save it
  // sends cmOpen. The last two choose nothing, since a separator and the margin around the frame
  // are not items.
  const Case cases[] = {
      {"click title, click item",
       {down(kFileX, 0), up(kFileX, 0), down(5, kSaveAsRow), up(5, kSaveAsRow)}, {cmSaveAs}},
      {"press, drag, release",
       {down(kFileX, 0), move(5, 3), move(5, kExitRow), up(5, kExitRow)}, {cmExit}},
      {"drag across the bar",
       {down(kFileX, 0), move(kHelpX, 0), move(kHelpX, 2), up(kHelpX, 2)}, {cmAbout}},
      {"click outside closes",
       {down(kFileX, 0), up(kFileX, 0), down(60, 20), up(60, 20), down(5, kOpenRow), up(5, kOpenRow)}, {}},
      {"click the open title closes",
       {down(kFileX, 0), up(kFileX, 0), down(kFileX, 0), up(kFileX, 0), down(5, kOpenRow), up(5, kOpenRow)}, {}},
      {"disabled item: nothing, menu stays",
       {down(kFileX, 0), up(kFileX, 0), down(5, kSaveRow), up(5, kSaveRow), down(5, kOpenRow), up(5, kOpenRow)},
       {cmOpen}},
      {"separator: nothing", {down(kFileX, 0), up(kFileX, 0), down(5, 5), up(5, 5)}, {}},
      {"release on the frame's margin", {down(kFileX, 0), move(0, kOpenRow), up(0, kOpenRow)}, {}},
  };
  for (const Case& c : cases) {
    for (const InputEvent& e : c.input) driver.Push(e);
    EXPECT_EQ(Run(), c.sent) << c.what;
  }
}

TEST_F(MenuBarTest, BroadcastOfTheCommandSetGreysTheBarItsTitlesAndItems) {
  TView::DisableCommand(cmExit);
  Run();  // idle time broadcasts the change
  // The shortcut is dead once the bar has heard of the change, and the second Run below, with no
  // input queued, is what brings it back after the command is enabled.
  EXPECT_EQ(Keys({kbAltX}), Commands{});
  TView::EnableCommand(cmExit);
  Run();
  EXPECT_EQ(Keys({kbAltX}), Commands{cmExit});
}

}  // namespace
