/*
 * Lays out a fixed dialog of captions and value texts and fills it from one equipment record at a
 * time. Opening the view, pressing a step button and pressing a cursor key all lead to FillSpecs,
 * which looks the record up by the list entry's key. The dialog keeps no position of its own: the
 * focus of the browser's list is the position, and a step moves that focus first and then reads
 * the entry under it. Without a list the dialog can still be filled, but it does not step.
 */
#include "browser/TypeSpecsDialog.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "browser/BrowserState.h"
#include "common/Commands.h"
#include "common/HelpContexts.h"
#include "controls/DataText.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/NameTables.h"
#include "gamedata/NumText.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/ExecDialog.h"
#include "platform/views/ListBox.h"
#include "platform/views/Program.h"

namespace browser {

namespace {

using tv::TRect;

// Inserts a text that shows a type's value as it is, on its one row.
tv::TStaticText* InsertValueText(tv::TGroup& dialog, const TRect& bounds, std::string_view initial) {
  // The text is returned so that the dialog can keep it and FillSpecs can replace its content
  // later; captions need no such pointer.
  auto* text = new controls::TDataText(bounds, initial);
  dialog.Insert(text);
  return text;
}

// Inserts the caption of a value.
void InsertCaption(tv::TGroup& dialog, const TRect& bounds, std::string_view text) {
  dialog.Insert(new tv::TStaticText(bounds, text));
}

}  // namespace

TSpecsDialog::TSpecsDialog(tv::TListBox* browserList)
    : tv::TDialog(TRect(32, 1, 79, 20), "Specifications"), browserList_(browserList) {
  // The dialog is centred from top to bottom, so only the height of the bounds counts there; the
  // columns stay as given.
  options |= tv::ofCenterY;
  helpCtx = common::hcTypeSpecs;
  // The values given here and below are placeholders. FillSpecs replaces every one of them, but
  // they stay if it is given an entry without a record.
  NameText = InsertValueText(*this, TRect(4, 2, 30, 3), "SAMPLE SCREEN       ");
  ClassText = InsertValueText(*this, TRect(4, 3, 30, 4), "Light cavalry");
  RaceText = InsertValueText(*this, TRect(4, 4, 30, 5), "Magical");
  // The attack values are 16-bit: six cells hold the five digits of the
  // largest and its mark.
  InsertCaption(*this, TRect(4, 6, 15, 7), "Siege");
  SiegeText = InsertValueText(*this, TRect(14, 6, 20, 7), "  0 ");
  InsertCaption(*this, TRect(4, 7, 15, 8), "Melee");
  MeleeText = InsertValueText(*this, TRect(14, 7, 20, 8), "  9*");
  InsertCaption(*this, TRect(4, 8, 15, 9), "Missile");
  MissileText = InsertValueText(*this, TRect(14, 8, 20, 9), "  0 ");
  InsertCaption(*this, TRect(4, 9, 15, 10), "Skirmish");
  SkirmishText = InsertValueText(*this, TRect(14, 9, 20, 10), "  0 ");
  InsertCaption(*this, TRect(4, 10, 15, 11), "Armor");
  ArmorText = InsertValueText(*this, TRect(14, 10, 18, 11), " 12 ");
  AlignmentText = InsertValueText(*this, TRect(24, 2, 31, 3), "Good");
  InsertCaption(*this, TRect(24, 3, 29, 4), "Grade");
  GradeText = InsertValueText(*this, TRect(29, 3, 32, 4), "  0 ");
  MoveModeText = InsertValueText(*this, TRect(24, 4, 31, 5), "Cavalry");
  InsertCaption(*this, TRect(24, 6, 39, 7), "Life");
  LifeText = InsertValueText(*this, TRect(40, 6, 43, 7), " 15 ");
  InsertCaption(*this, TRect(24, 7, 39, 8), "Attacks");
  AttacksText = InsertValueText(*this, TRect(40, 7, 43, 8), " 15 ");
  InsertCaption(*this, TRect(24, 8, 40, 9), "Magic defense");
  MagicDefenseText = InsertValueText(*this, TRect(40, 8, 43, 9), " 50 ");
  InsertCaption(*this, TRect(24, 9, 39, 10), "Movement");
  MovementText = InsertValueText(*this, TRect(40, 9, 43, 10), "  4 ");
  InsertCaption(*this, TRect(24, 10, 39, 11), "Search range");
  SearchRangeText = InsertValueText(*this, TRect(40, 10, 43, 11), "  3 ");
  InsertCaption(*this, TRect(24, 11, 39, 12), "Cost");
  // Cost is 16-bit: five cells, up to the frame.
  CostText = InsertValueText(*this, TRect(40, 11, 45, 12), " 50 ");
  Ability1Text = InsertValueText(*this, TRect(4, 12, 24, 13), std::string(18, ' '));
  Ability2Text = InsertValueText(*this, TRect(4, 13, 42, 14), std::string(19, ' '));
  Ability3Text = InsertValueText(*this, TRect(4, 14, 42, 15), std::string(20, ' '));
  // The label is kept as a member because, unlike the other captions, it is hidden for a type
  // without a spell.
  SpellLabel = new tv::TStaticText(TRect(24, 13, 42, 14), "Spell:");
  Insert(SpellLabel);
  SpellText = InsertValueText(*this, TRect(24, 14, 42, 15), std::string(14, ' '));
  auto* cancel = new tv::TButton(TRect(5, 16, 15, 18), "Cancel", tv::cmCancel, tv::bfDefault);
  Insert(cancel);
  Insert(new tv::TButton(TRect(18, 16, 28, 18), "~P~rev", common::cmSpecsPrev, tv::bfNormal));
  Insert(new tv::TButton(TRect(31, 16, 41, 18), "~N~ext", common::cmSpecsNext, tv::bfNormal));
  // Selected last, so the view opens with "Cancel" focused although the two step buttons are
  // inserted after it.
  cancel->Select();
}

void FillSpecs(TSpecsDialog& dialog, std::string_view entry) {
  using gamedata::NumText;
  const gamedata::TEquipRecord* r = gamedata::KeyRecord(entry);
  // Tested before the first change, so an unknown key leaves both the texts and SpecsClass as they
  // were.
  if (r == nullptr) return;
  dialog.NameText->SetText(gamedata::TypeNameOf(*r));
  SpecsClass = r->UnitClass;
  dialog.ClassText->SetText(gamedata::ClassName(r->UnitClass));
  dialog.AlignmentText->SetText(gamedata::AlignmentName(r->Alignment));
  dialog.RaceText->SetText(gamedata::RaceName(r->Race));
  dialog.MoveModeText->SetText(gamedata::MoveModeName(r->MoveMode));
  dialog.GradeText->SetText(NumText(r->Grade, ' '));
  // The four attack values carry the mark their record holds; the other numbers pass a blank in
  // its place.
  dialog.MeleeText->SetText(NumText(r->Melee, gamedata::AttackMark(r->MeleeMark)));
  dialog.MissileText->SetText(NumText(r->Missile, gamedata::AttackMark(r->MissileMark)));
  dialog.SkirmishText->SetText(NumText(r->Skirmish, gamedata::AttackMark(r->SkirmishMark)));
  dialog.SiegeText->SetText(NumText(r->Siege, gamedata::AttackMark(r->SiegeMark)));
  dialog.MovementText->SetText(NumText(r->Movement, ' '));
  dialog.SearchRangeText->SetText(NumText(r->SearchRange, ' '));
  dialog.ArmorText->SetText(NumText(r->Armor, ' '));
  dialog.LifeText->SetText(NumText(r->Life, ' '));
  dialog.AttacksText->SetText(NumText(r->Attacks, ' '));
  dialog.MagicDefenseText->SetText(NumText(r->MagicDefense, ' '));
  dialog.CostText->SetText(NumText(r->Cost, ' '));
  dialog.Ability1Text->SetText(gamedata::AbilityName(r->Ability1));
  dialog.Ability2Text->SetText(gamedata::AbilityName(r->Ability2));
  dialog.Ability3Text->SetText(gamedata::AbilityName(r->Ability3));
  // One dialog shows many types in turn, so the label must be shown again after a type without a
  // spell has hidden it.
  if (r->Spell == 0)
    dialog.SpellLabel->Hide();
  else
    dialog.SpellLabel->Show();
  // Set for spell 0 as well, so that the text of the type shown before is replaced.
  dialog.SpellText->SetText(gamedata::SpellName(r->Spell));
  dialog.DrawView();
}

void TSpecsDialog::SetStepButtons(int position) {
  // Both commands are enabled first because the tests below only disable: stepping back from the
  // last entry has to bring "Next" back. The calls are static, so they act on the command state
  // views share, not on this dialog alone.
  tv::TView::EnableCommands({common::cmSpecsNext, common::cmSpecsPrev});
  const int count = browserList_ != nullptr ? browserList_->range : 0;
  // With 5 entries, position 4 disables "Next" and position 0 disables "Prev"; a single entry
  // disables both. Without a list count is 0, and position 0 again disables both.
  if (position >= count - 1) tv::TView::DisableCommand(common::cmSpecsNext);
  if (position <= 0) tv::TView::DisableCommand(common::cmSpecsPrev);
}

void TSpecsDialog::StepSpecs(int delta) {
  // A range of at least 1 is also what std::clamp needs below, since its upper bound must not be
  // less than its lower bound of 0.
  if (browserList_ == nullptr || browserList_->range <= 0 || browserList_->List() == nullptr) return;
  // With 10 entries and entry 9 focused, a delta of 1 gives 10, which is cut back to 9; the same
  // entry is then filled in again.
  const int position = std::clamp(browserList_->focused + delta, 0, browserList_->range - 1);
  browserList_->FocusItem(position);
  SetStepButtons(position);
  // The index is read back from the list after the move, so the values shown belong to the entry
  // the list has focused.
  FillSpecs(*this, (*browserList_->List())[static_cast<std::size_t>(browserList_->focused)]);
}

// Commands and keys are reduced to one delta, and the page keys move by a single entry just as the
// arrows do. The keys do not depend on the step commands being enabled; at either end StepSpecs
// holds the position.
void TSpecsDialog::HandleEvent(tv::TEvent& event) {
  int delta = 0;
  if (event.what == tv::evCommand) {
    if (event.message.command == common::cmSpecsNext) delta = 1;
    if (event.message.command == common::cmSpecsPrev) delta = -1;
  } else if (event.what == tv::evKeyDown) {
    const std::uint16_t key = event.keyDown.keyCode;
    if (key == screen::kbDown || key == screen::kbPgDn) delta = 1;
    if (key == screen::kbUp || key == screen::kbPgUp) delta = -1;
  }
  if (delta != 0) {
    StepSpecs(delta);
    // Cleared before the base class sees it, so that a key used for a step does not also act on
    // the dialog's controls.
    ClearEvent(event);
  }
  tv::TDialog::HandleEvent(event);
}

void ShowSpecifications(tv::TListBox& browserList) {
  const tv::TStringList* entries = browserList.List();
  const auto focused = static_cast<std::size_t>(browserList.focused);
  // A negative focus becomes a very large number in the cast above, so this one comparison rejects
  // it too, along with an empty list.
  if (entries == nullptr || focused >= entries->size()) return;
  auto dialog = std::make_unique<TSpecsDialog>(&browserList);
  // Buttons and texts are set before the dialog runs, so it first appears with the focused type's
  // values instead of the placeholders.
  dialog->SetStepButtons(browserList.focused);
  FillSpecs(*dialog, (*entries)[focused]);
  tv::ExecDialog(*tv::TProgram::deskTop, std::move(dialog));
}

}  // namespace browser
