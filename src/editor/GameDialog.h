#pragma once
// TGameDialog: the modeless editor of the open game. It covers the whole
// desktop with its frame outside the screen: the game-wide values above the
// line on row 7, the side, the unit roster and the focused unit's fields
// below it. When the screen changes its height the dialog and the roster
// follow it.
#include <string>
#include <string_view>

#include "gamedata/WriteGame.h"
#include "platform/views/Dialog.h"

namespace tv {
class TButton;
class TRadioButtons;
class TScrollBar;
class TStaticText;
class TInputLine;
}  // namespace tv

namespace controls {
class TLongInputLine;
class TWordInputLine;
}  // namespace controls

namespace editor {

class TMovedCheckBox;
class TSideButtons;
class TStatusButtons;
class TUnitListBox;
class TUnitNameLine;

class TGameDialog : public tv::TDialog {
 public:
  explicit TGameDialog(int screenHeight);

  void Draw() override;
  void HandleEvent(tv::TEvent& event) override;
  // The bounds for the screen's height, whatever the desktop's change was.
  void CalcBounds(tv::TRect& bounds, tv::TPoint delta) override;
  void ChangeBounds(const tv::TRect& bounds) override;

  // Shows or hides the unit's controls (everything from the name line on).
  // Hidden, they are disabled and hold values that pass validation.
  void ShowUnitControls(bool visible);

  TUnitNameLine* UnitNameLine = nullptr;
  controls::TWordInputLine* TurnLine = nullptr;
  controls::TLongInputLine* GoldLine1 = nullptr;
  controls::TLongInputLine* GoldLine2 = nullptr;
  tv::TRadioButtons* GoldDifficulty = nullptr;   // campaign games only
  tv::TRadioButtons* LevelDifficulty = nullptr;  // campaign games only
  tv::TStaticText* KillsText = nullptr;
  tv::TStaticText* CategoryText = nullptr;
  controls::TWordInputLine* RowLine = nullptr;
  controls::TWordInputLine* ColumnLine = nullptr;
  controls::TWordInputLine* MoraleLine = nullptr;
  controls::TWordInputLine* ExperienceLine = nullptr;
  controls::TWordInputLine* WoundsLine = nullptr;
  controls::TWordInputLine* DeadLine = nullptr;
  TMovedCheckBox* MovedBox = nullptr;
  TSideButtons* SideButtons = nullptr;
  TStatusButtons* StatusButtons = nullptr;
  tv::TStaticText* FileNameText = nullptr;
  tv::TStaticText* TypeText = nullptr;
  tv::TStaticText* ItemText = nullptr;
  tv::TInputLine* TitleLine = nullptr;
  tv::TButton* TypeButton = nullptr;
  tv::TButton* ItemButton = nullptr;

 private:
  // Ctrl-Z, Ctrl-R and Ctrl-D, which no control took; false for another key.
  bool EditorKey(std::uint16_t keyCode);
  void InsertGameControls();
  void InsertUnitControls(int screenHeight);

  TUnitListBox* roster_ = nullptr;
  tv::TView* lastFocused_ = nullptr;
  tv::TScrollBar* rosterBar_ = nullptr;
};

// Builds the editor for the game just read into the saved game, replacing
// any editor before it, and puts it on the desktop with the roster focused.
void OpenGameDialog();

// Removes the open game's editor from the desktop and deletes it; the one
// place that does. Nothing happens while no game is open.
void CloseGameDialog();

// The game-wide values the editor's controls hold: what a save writes and
// the change test compares. Default values while no game is open.
gamedata::GameWideValues EditorGameValues();

// Shows the name and extension of fileName in the editor's file-name text.
void ShowFileName(const std::string& fileName, TGameDialog& dialog);

// Replaces the text of a static text view and redraws it.
void SetStaticText(tv::TStaticText* view, std::string_view text);

// The title as the editor shows it when the game is opened: the title
// field's text cut to the characters the title line holds.
std::string OpenedTitle(const gamedata::TSavedGame& game);

// The characters the turn field holds: as many as the turn limit has
// digits, at least 2.
int TurnFieldLength(unsigned turnLimit);

}  // namespace editor
