/*
 * Builds the editor's controls for the saved game, fills them and reads the game-wide ones back.
 * OpenGameDialog removes the old editor, constructs the new one, fills its fields, lists player
 * 1's roster and starts the undo history last. The game-wide values are edited in the controls
 * alone, and EditorGameValues collects them from there. While the dialog runs, HandleEvent passes
 * keys that no control took to the undo and changes commands, and ends an undo step when the focus
 * moves.
 */
#include "editor/GameDialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/AppState.h"
#include "common/Commands.h"
#include "common/HelpContexts.h"
#include "controls/DataText.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/ChangesDialog.h"
#include "editor/EditHistory.h"
#include "editor/EditorState.h"
#include "editor/MovedCheckBox.h"
#include "editor/SideButtons.h"
#include "editor/StatusButtons.h"
#include "editor/UnitFields.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "gamedata/GameFields.h"
#include "gamedata/NameField.h"
#include "gamedata/NameTables.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/Paths.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/Label.h"
#include "platform/views/Program.h"
#include "platform/views/ScrollBar.h"
#include "platform/views/StaticText.h"

namespace editor {

namespace {

constexpr std::uint8_t kHorizontalLine = 196;
constexpr std::uint8_t kFrameActiveColor = 2;  // entry of the dialog's palette
constexpr int kFileNameWidth = 12;

std::vector<std::string> DifficultyItems() { return {"-2", "-1", "0", "1", "2"}; }

// The unit's numeric fields in Tab order, each a row of a field and its
// label: the field's columns, length and largest value, the label's columns
// and text.
struct TUnitNumberField {
  controls::TWordInputLine* TGameDialog::*line;
  int y;
  int left;
  int right;
  int length;
  std::uint16_t max;
  int labelLeft;
  int labelRight;
  const char* label;
};

// Left is inclusive and right exclusive, so morale takes columns 43 to 47 for its three digits.
// The pointer to member lets InsertUnitControls create the lines in one loop and still store each
// in its named member.
constexpr TUnitNumberField kUnitNumberFields[] = {
    {&TGameDialog::MoraleLine, 16, 43, 48, 3, gamedata::kMaxMorale, 35, 42, "Mora~l~e"},
    {&TGameDialog::ExperienceLine, 16, 63, 68, 3, gamedata::kMaxExperience, 51, 63, "Ex~p~erience"},
    {&TGameDialog::DeadLine, 18, 43, 47, 2, gamedata::kMaxDead, 37, 43, "~D~ead"},
    {&TGameDialog::WoundsLine, 18, 63, 67, 2, gamedata::kMaxWounds, 48, 63, "~W~ounds/Damage"},
    {&TGameDialog::ColumnLine, 20, 43, 48, 5, 65535, 35, 42, "~C~olumn"},
    {&TGameDialog::RowLine, 20, 63, 68, 5, 65535, 58, 62, "R~o~w"},
};

// The dialog on the desktop, its frame just outside the screen.
tv::TRect DialogBounds(int screenHeight) { return {-1, -1, 82, screenHeight}; }

// The roster and its scroll bar end on the screen's last row but one.
tv::TRect RosterBounds(int screenHeight) { return {2, 10, 32, screenHeight - 1}; }
// The bar stands in column 32, where the roster's exclusive right edge lies, and spans the same
// rows, so the two bounds must change together.
tv::TRect RosterBarBounds(int screenHeight) { return {32, 10, 33, screenHeight - 1}; }

}  // namespace

// The game controls must go in before the unit controls, because ShowUnitControls takes the views
// from the name line on for the unit's.
TGameDialog::TGameDialog(int screenHeight) : tv::TDialog(DialogBounds(screenHeight), "") {
  // Without window flags the user cannot move, resize, zoom or close the dialog.
  flags = 0;
  helpCtx = common::hcEditor;
  InsertGameControls();
  InsertUnitControls(screenHeight);
}

void TGameDialog::InsertGameControls() {
  using tv::TRect;
  const auto& game = gamedata::SavedGame;
  // The file's and the type's names are shown as they are, whatever bytes they hold.
  FileNameText = new controls::TDataText(TRect(3, 1, 15, 2), "xxxxxxxx.xxx");
  Insert(FileNameText);
  ShowFileName(common::GameFileName, *this);
  Insert(new tv::TStaticText(TRect(18, 1, 79, 2), game.IsCampaign ? "Campaign" : "Scenario/Arena"));
  TitleLine = new tv::TInputLine(TRect(3, 3, 33, 4), static_cast<int>(gamedata::kMaxNameLength));
  Insert(TitleLine);
  // A three-digit turn limit needs one more column; it takes the free one
  // between the label and the field.
  const int turnLength = TurnFieldLength(game.TurnLimit);
  // A limit of 50 gives two characters starting at column 8. A limit of 100 gives three starting
  // at column 7, right where the label ends. The field's largest value is the limit itself.
  TurnLine = new controls::TWordInputLine(TRect(turnLength > 2 ? 7 : 8, 5, 12, 6), turnLength, 0, game.TurnLimit, 0);
  Insert(TurnLine);
  Insert(new tv::TLabel(TRect(2, 5, 7, 6), "~T~urn", TurnLine));
  Insert(new tv::TStaticText(TRect(13, 5, 20, 6), "of " + std::to_string(game.TurnLimit)));
  Insert(new tv::TStaticText(TRect(20, 5, 25, 6), "Gold"));
  GoldLine1 = new controls::TLongInputLine(TRect(25, 5, 32, 6), 6, 0, gamedata::kMaxGold, 0);
  Insert(GoldLine1);
  Insert(new tv::TLabel(TRect(24, 6, 32, 7), "Plyr ~1~", GoldLine1));
  GoldLine2 = new controls::TLongInputLine(TRect(34, 5, 41, 6), 6, 0, gamedata::kMaxGold, 0);
  Insert(GoldLine2);
  Insert(new tv::TLabel(TRect(33, 6, 43, 7), "Plyr ~2~", GoldLine2));
  Insert(new tv::TStaticText(TRect(43, 1, 53, 2), "Difficulty"));
  // In other games both difficulty pointers stay null, so code that uses them has to test the
  // pointer or IsCampaign first.
  if (game.IsCampaign) {
    GoldDifficulty = new tv::TRadioButtons(TRect(42, 2, 79, 3), DifficultyItems());
    Insert(GoldDifficulty);
    Insert(new tv::TLabel(TRect(36, 2, 41, 3), "~G~old", GoldDifficulty));
    LevelDifficulty = new tv::TRadioButtons(TRect(42, 3, 79, 4), DifficultyItems());
    Insert(LevelDifficulty);
    Insert(new tv::TLabel(TRect(35, 3, 41, 4), "Le~v~el", LevelDifficulty));
  }
  Insert(new tv::TButton(TRect(48, 5, 62, 7), "~R~esearch", common::cmResearch, tv::bfNormal));
  Insert(new tv::TButton(TRect(64, 5, 78, 7), "Charact~e~rs", common::cmCharacters, tv::bfNormal));
}

void TGameDialog::InsertUnitControls(int screenHeight) {
  using tv::TRect;
  SideButtons = new TSideButtons(TRect(8, 8, 32, 9), {"Plyr 1", "Plyr 2"});
  Insert(SideButtons);
  Insert(new tv::TLabel(TRect(2, 8, 8, 9), "~S~ide", SideButtons));
  rosterBar_ = new tv::TScrollBar(RosterBarBounds(screenHeight));
  Insert(rosterBar_);
  roster_ = new TUnitListBox(RosterBounds(screenHeight), 1, rosterBar_);
  // The global is set here because OpenGameDialog fills and focuses the roster through it. It
  // points into this dialog and is valid only while the dialog lives.
  UnitList = roster_;
  Insert(roster_);
  Insert(new tv::TLabel(TRect(13, 9, 19, 10), "~U~nits", UnitList));
  UnitNameLine = new TUnitNameLine(TRect(42, 8, 72, 9), static_cast<int>(gamedata::kMaxNameLength));
  Insert(UnitNameLine);
  Insert(new tv::TLabel(TRect(35, 8, 40, 9), "~N~ame", UnitNameLine));
  TypeText = new controls::TDataText(TRect(46, 10, 79, 11), "* Black Ice Throwers      ");
  Insert(TypeText);
  TypeButton = new tv::TButton(TRect(34, 10, 44, 12), "T~y~pe", common::cmChooseType, tv::bfNormal);
  Insert(TypeButton);
  ItemText = new tv::TStaticText(TRect(46, 12, 79, 13), "Staff of Potency");
  Insert(ItemText);
  ItemButton = new tv::TButton(TRect(34, 12, 44, 14), "~I~tem", common::cmMagicItems, tv::bfNormal);
  Insert(ItemButton);
  MovedBox = new TMovedCheckBox(TRect(43, 14, 48, 15), {" "});
  Insert(MovedBox);
  Insert(new tv::TLabel(TRect(36, 14, 42, 15), "~M~oved", MovedBox));
  // Eleven columns, so that a five-digit count shows whole ("12345 kills").
  KillsText = new tv::TStaticText(TRect(53, 14, 64, 15), "000 kills");
  Insert(KillsText);
  CategoryText = new tv::TStaticText(TRect(66, 14, 77, 15), "Volunteer");
  Insert(CategoryText);
  for (const TUnitNumberField& f : kUnitNumberFields) {
    auto* line = new controls::TWordInputLine(TRect(f.left, f.y, f.right, f.y + 1), f.length, 0, f.max, 0);
    // The row's member pointer picks the member to set, for example MoraleLine for the first row.
    this->*f.line = line;
    Insert(line);
    Insert(new tv::TLabel(TRect(f.labelLeft, f.y, f.labelRight, f.y + 1), f.label, line));
  }
  StatusButtons = new TStatusButtons(TRect(43, 22, 70, 24),
                                     {gamedata::StatusItemNames.begin(), gamedata::StatusItemNames.end()});
  Insert(StatusButtons);
  Insert(new tv::TLabel(TRect(35, 22, 43, 23), "St~a~tus", StatusButtons));
}

// The delta is ignored: the height comes from the application each time, so repeated changes
// cannot add up to an error.
void TGameDialog::CalcBounds(tv::TRect& bounds, tv::TPoint) {
  bounds = DialogBounds(tv::TProgram::application->size.y);
}

// The bottom edge equals the screen height, as DialogBounds sets it, so the roster and its bar can
// be placed from it. With a height of 50 both span rows 10 to 48.
void TGameDialog::ChangeBounds(const tv::TRect& bounds) {
  tv::TDialog::ChangeBounds(bounds);
  const int screenHeight = bounds.b.y;
  rosterBar_->Locate(RosterBarBounds(screenHeight));
  roster_->Locate(RosterBounds(screenHeight));
}

void TGameDialog::HandleEvent(tv::TEvent& event) {
  tv::TDialog::HandleEvent(event);
  // The base class has handled the event by now. A control that used the key has cleared the
  // event, so it no longer counts as a key press here.
  if (event.what == tv::evKeyDown && EditorKey(event.keyDown.keyCode)) ClearEvent(event);
  // Leaving a field ends the edit made in it.
  if (current != lastFocused_) {
    lastFocused_ = current;
    EndStep();
  }
}

// True means the key belongs to the editor, even if there was nothing to undo or redo, and makes
// HandleEvent clear the event.
bool TGameDialog::EditorKey(std::uint16_t keyCode) {
  switch (keyCode) {
    case screen::kbCtrlZ:
      Undo();
      return true;
    case screen::kbCtrlR:
      Redo();
      return true;
    case screen::kbCtrlD:
      ShowChanges();
      return true;
    default:
      return false;
  }
}

// The line on row 7 must follow the base class's drawing, which would otherwise paint over it. It
// covers columns 1 to 80.
void TGameDialog::Draw() {
  tv::TDialog::Draw();
  // WriteChar maps the palette index itself.
  WriteChar(1, 7, kHorizontalLine, kFrameActiveColor, 80);
}

// Once the loop meets the name line, unitControl stays true for the rest. The side buttons and the
// roster come earlier and stay usable, so the user can still switch sides when a roster is empty.
// A unit control inserted before the name line would not be hidden.
void TGameDialog::ShowUnitControls(bool visible) {
  const auto& views = Subviews();
  bool unitControl = false;
  for (tv::TView* view : views) {
    unitControl = unitControl || view == UnitNameLine;
    if (!unitControl) continue;
    // The two buttons follow their commands, which ShowUnitFields sets.
    if (view != TypeButton && view != ItemButton) view->SetState(tv::sfDisabled, !visible);
    view->SetState(tv::sfVisible, visible);
  }
  if (visible) return;
  // Hidden fields still take part in validation: give them values that pass.
  UnitNameLine->SetText("");
  // Zero is the lower limit of these lines, so it passes whatever their largest value is.
  for (controls::TWordInputLine* line : {MoraleLine, ExperienceLine, DeadLine, WoundsLine, ColumnLine, RowLine})
    line->SetValue(0);
}

void OpenGameDialog() {
  ResetEditorState();
  const auto& game = gamedata::SavedGame;
  tv::TProgram* application = tv::TProgram::application;
  const int height = application->GetExtent().b.y;
  // The command is set before the dialog is built, so that the Research button starts out matching
  // the kind of game.
  if (game.IsCampaign)
    tv::TView::EnableCommand(common::cmResearch);
  else
    tv::TView::DisableCommand(common::cmResearch);
  // This has to come before the construction: closing resets UnitList, which the new dialog's
  // constructor sets, so the reverse order would leave it null for the calls below.
  CloseGameDialog();
  auto* dialog = new TGameDialog(height);
  common::GameDialog = dialog;
  dialog->TitleLine->SetText(OpenedTitle(game));
  // The field takes values from 0 to the limit. With a limit of 0 only 0 fits, so the stored turn
  // is not put into it.
  dialog->TurnLine->SetValue(game.TurnLimit > 0 ? game.CurrentTurn : std::uint16_t{0});
  dialog->GoldLine1->SetValue(game.GoldP1);
  dialog->GoldLine2->SetValue(game.GoldP2);
  if (game.IsCampaign) {
    dialog->GoldDifficulty->SetData(&game.DifficultyGold);
    dialog->LevelDifficulty->SetData(&game.DifficultyLevel);
  }
  UnitList->ShowRoster(gamedata::kPlayer1);
  UnitList->Select();
  tv::TProgram::deskTop->Insert(dialog);
  tv::TView::EnableCommand(common::cmAssignType);
  // Starting the history after the controls are filled keeps the filling itself out of the undo
  // steps.
  StartHistory();
}

void CloseGameDialog() {
  if (common::GameDialog == nullptr) return;
  // A dialog that was never inserted has no owner. One that was must leave the desktop before it
  // is deleted, or the desktop would keep a pointer to a dead view.
  if (common::GameDialog->owner != nullptr) common::GameDialog->owner->Remove(common::GameDialog);
  delete common::GameDialog;
  common::GameDialog = nullptr;
  ResetEditorState();  // its unit list went with the dialog
}

// Values come from the controls and not from SavedGame, so typing that has not been saved is
// included.
gamedata::GameWideValues EditorGameValues() {
  gamedata::GameWideValues values;
  const TGameDialog* dialog = Editor();
  if (dialog == nullptr) return values;
  values.Title = dialog->TitleLine->data;
  values.Turn = dialog->TurnLine->Value();
  values.GoldP1 = dialog->GoldLine1->Value();
  values.GoldP2 = dialog->GoldLine2->Value();
  // Outside campaign games there are no difficulty buttons, and both values keep the defaults of
  // GameWideValues.
  if (dialog->LevelDifficulty != nullptr) values.DifficultyLevel = dialog->LevelDifficulty->value;
  if (dialog->GoldDifficulty != nullptr) values.DifficultyGold = dialog->GoldDifficulty->value;
  return values;
}

void ShowFileName(const std::string& fileName, TGameDialog& dialog) {
  const sys::PathParts parts = sys::FSplit(fileName);
  // The directory is dropped and the rest cut to 12 characters, the length of an 8.3 name:
  // LONGFILENAME.SAV shows as LONGFILENAME.
  SetStaticText(dialog.FileNameText, (parts.name + parts.ext).substr(0, kFileNameWidth));
}

void SetStaticText(tv::TStaticText* view, std::string_view text) { view->SetText(text); }

// An empty title gives an empty string, since taking a substring from position 0 cannot fail.
std::string OpenedTitle(const gamedata::TSavedGame& game) { return game.GameTitle.substr(0, gamedata::kMaxNameLength); }

// Limits of 0, 5 and 99 give 2, and a limit of 100 gives 3.
int TurnFieldLength(unsigned turnLimit) {
  return std::max(2, static_cast<int>(std::to_string(turnLimit).size()));
}

}  // namespace editor
