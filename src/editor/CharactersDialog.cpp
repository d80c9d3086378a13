/*
 * Lets the user edit both players' names and advantages in a dialog and writes them into the open
 * game's character block. EditCharacters fills the controls from the block, remembers the names as
 * shown and, on OK, stores the tick boxes and the names that differ from those. Two EndStep calls
 * enclose the dialog, so an accepted edit becomes an undo step of its own. The block is read and
 * written in place through NameField and AdvantageByte.
 */
#include "editor/CharactersDialog.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/AppState.h"
#include "common/HelpContexts.h"
#include "editor/EditHistory.h"
#include "gamedata/GameLayout.h"
#include "gamedata/NameField.h"
#include "gamedata/NameTables.h"
#include "gamedata/SavedGame.h"
#include "platform/views/Button.h"
#include "platform/views/CheckBoxes.h"
#include "platform/views/DeskTop.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/InputLine.h"
#include "platform/views/Label.h"
#include "platform/views/Program.h"

namespace editor {

namespace {

using gamedata::kAdvantagesOffset;
constexpr std::size_t kNameFieldWidth = gamedata::kCharacterNameWidth;
using gamedata::kAdvantageCount;
constexpr std::uint8_t kVerticalLine = 179;
constexpr std::uint8_t kLabelColor = 7;  // entry of the dialog's palette

std::vector<std::string> AdvantageItems() {
  return {gamedata::AdvantageNames.begin(), gamedata::AdvantageNames.end()};
}

// Name fields lie one after the other, so player 1 (counting from 0) starts kNameFieldWidth bytes
// in.
std::uint8_t* NameField(int player) {
  return gamedata::SavedGame.CharacterBlock.data() + kNameFieldWidth * static_cast<std::size_t>(player);
}

// The two players' bytes alternate for one advantage after another: k = 3 for player 1 is byte 2 *
// 3 + 1 = 7 after kAdvantagesOffset.
std::uint8_t& AdvantageByte(int player, int k) {
  return gamedata::SavedGame.CharacterBlock[kAdvantagesOffset + 2 * static_cast<std::size_t>(k) +
                                            static_cast<std::size_t>(player)];
}

// The name as the line shows it: the stored text cut to the line's length.
std::string ShownName(int player) {
  return gamedata::NameFieldToStr(NameField(player), kNameFieldWidth).substr(0, gamedata::kMaxNameLength);
}

// A byte other than 0 counts as the advantage being present, so it shows
// ticked; OK then stores it as 1.
std::uint16_t AdvantageBits(int player) {
  std::uint16_t bits = 0;
  // Bit k stands for advantage k: with only bytes 0 and 3 set, bits becomes 1 + 8 = 9.
  for (int k = 0; k < kAdvantageCount; ++k)
    if (AdvantageByte(player, k) != 0) bits = static_cast<std::uint16_t>(bits | 1u << k);
  return bits;
}

void FillCharacter(TCharactersDialog& dialog, int player) {
  const auto p = static_cast<std::size_t>(player);
  dialog.NameLines[p]->SetText(ShownName(player));
  const std::uint16_t bits = AdvantageBits(player);
  dialog.AdvantageBoxes[p]->SetData(&bits);
}

// shownName must be the text FillCharacter put in the line; it is what tells an edited name from
// one only cut for display.
void ApplyCharacter(TCharactersDialog& dialog, int player, const std::string& shownName) {
  const auto p = static_cast<std::size_t>(player);
  std::uint16_t bits = 0;
  dialog.AdvantageBoxes[p]->GetData(&bits);
  for (int k = 0; k < kAdvantageCount; ++k) AdvantageByte(player, k) = (bits >> k & 1u) != 0 ? 1 : 0;
  // A stored name longer than the line stays whole unless the user edited it.
  const std::string& text = dialog.NameLines[p]->data;
  if (text != shownName) gamedata::StrToNameField(text, NameField(player), kNameFieldWidth);
}

}  // namespace

TCharactersDialog::TCharactersDialog() : TQuitSafeDialog(tv::TRect(2, 0, 72, 21), "Edit Characters") {
  using tv::TRect;
  options |= tv::ofCentered;
  helpCtx = common::hcCharacters;
  Insert(new tv::TStaticText(TRect(14, 1, 30, 2), "Player 1"));
  auto* name1 = NameLines[0] = new tv::TInputLine(TRect(3, 3, 33, 4), static_cast<int>(gamedata::kMaxNameLength));
  Insert(name1);
  Insert(new tv::TLabel(TRect(3, 2, 19, 3), "~N~ame", name1));
  auto* advantages1 = AdvantageBoxes[0] = new tv::TCheckBoxes(TRect(9, 6, 27, 17), AdvantageItems());
  Insert(advantages1);
  Insert(new tv::TLabel(TRect(9, 5, 23, 6), "~A~dvantages", advantages1));
  Insert(new tv::TStaticText(TRect(48, 1, 60, 2), "Player 2"));
  auto* name2 = NameLines[1] = new tv::TInputLine(TRect(37, 3, 67, 4), static_cast<int>(gamedata::kMaxNameLength));
  Insert(name2);
  Insert(new tv::TLabel(TRect(37, 2, 50, 3), "Na~m~e", name2));
  auto* advantages2 = AdvantageBoxes[1] = new tv::TCheckBoxes(TRect(43, 6, 61, 17), AdvantageItems());
  Insert(advantages2);
  Insert(new tv::TLabel(TRect(43, 5, 61, 6), "A~d~vantages", advantages2));
  Insert(new tv::TButton(TRect(20, 18, 30, 20), "~O~K", tv::cmOK, tv::bfDefault));
  Insert(new tv::TButton(TRect(38, 18, 48, 20), "Cancel", tv::cmCancel, tv::bfNormal));
  name1->Select();
}

void TCharactersDialog::Draw() {
  tv::TDialog::Draw();
  const int x = size.x / 2;
  // Drawn after the base dialog, which would otherwise paint over it. At 70 by 21 the line stands
  // in column 35, from row 2 to 16, between the name lines that end before 33 and start at 37.
  for (int y = 2; y <= size.y - 5; ++y) WriteChar(x, y, kVerticalLine, kLabelColor, 1);
}

void EditCharacters() {
  if (common::GameDialog == nullptr) return;
  // Whatever was being edited before becomes its own step, kept apart from the dialog's changes.
  EndStep();
  auto dialog = std::make_unique<TCharactersDialog>();
  std::array<std::string, gamedata::kPlayerCount> shownNames;
  for (int p = 0; p < gamedata::kPlayerCount; ++p) {
    shownNames[static_cast<std::size_t>(p)] = ShownName(p);
    FillCharacter(*dialog, p);
  }
  // The dialog is moved into ExecDialog, so the controls are reached through d from here on.
  tv::ExecDialog(*tv::TProgram::deskTop, std::move(dialog), [&](TCharactersDialog& d, std::uint16_t result) {
    if (result != tv::cmOK) return;
    common::GameModified = true;
    for (int p = 0; p < gamedata::kPlayerCount; ++p) ApplyCharacter(d, p, shownNames[static_cast<std::size_t>(p)]);
  });
  // After Cancel the block is as it was, and this adds no step.
  EndStep();
}

}  // namespace editor
