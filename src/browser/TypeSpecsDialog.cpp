#include "browser/TypeSpecsDialog.h"

#include <algorithm>
#include <string>

#include "browser/BrowserState.h"
#include "editor/DataText.h"
#include "common/Commands.h"
#include "common/HelpContexts.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/NameTables.h"
#include "gamedata/NumText.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Button.h"
#include "platform/views/DeskTop.h"
#include "platform/views/ListBox.h"
#include "platform/views/Program.h"

namespace browser {

namespace {

using tv::TRect;

// A value text: data shown as it is, on its one row.
tv::TStaticText* Value(tv::TGroup& dialog, const TRect& bounds, std::string_view initial) {
  auto* text = new editor::TDataText(bounds, initial);
  dialog.Insert(text);
  return text;
}

void Caption(tv::TGroup& dialog, const TRect& bounds, std::string_view text) {
  dialog.Insert(new tv::TStaticText(bounds, text));
}

void Set(tv::TStaticText* text, std::string_view value) { text->SetText(value); }

}  // namespace

TSpecsDialog::TSpecsDialog(tv::TListBox* browserList)
    : tv::TDialog(TRect(32, 1, 79, 20), "Specifications"), browserList_(browserList) {
  options |= tv::ofCenterY;
  helpCtx = common::hcTypeSpecs;
  NameText = Value(*this, TRect(4, 2, 30, 3), "SAMPLE SCREEN       ");
  ClassText = Value(*this, TRect(4, 3, 30, 4), "Light cavalry");
  RaceText = Value(*this, TRect(4, 4, 30, 5), "Magical");
  // The attack values are 16-bit: six cells hold the five digits of the
  // largest and its mark.
  Caption(*this, TRect(4, 6, 15, 7), "Siege");
  SiegeText = Value(*this, TRect(14, 6, 20, 7), "  0 ");
  Caption(*this, TRect(4, 7, 15, 8), "Melee");
  MeleeText = Value(*this, TRect(14, 7, 20, 8), "  9*");
  Caption(*this, TRect(4, 8, 15, 9), "Missile");
  MissileText = Value(*this, TRect(14, 8, 20, 9), "  0 ");
  Caption(*this, TRect(4, 9, 15, 10), "Skirmish");
  SkirmishText = Value(*this, TRect(14, 9, 20, 10), "  0 ");
  Caption(*this, TRect(4, 10, 15, 11), "Armor");
  ArmorText = Value(*this, TRect(14, 10, 18, 11), " 12 ");
  AlignmentText = Value(*this, TRect(24, 2, 31, 3), "Good");
  Caption(*this, TRect(24, 3, 29, 4), "Grade");
  GradeText = Value(*this, TRect(29, 3, 32, 4), "  0 ");
  MoveModeText = Value(*this, TRect(24, 4, 31, 5), "Cavalry");
  Caption(*this, TRect(24, 6, 39, 7), "Life");
  LifeText = Value(*this, TRect(40, 6, 43, 7), " 15 ");
  Caption(*this, TRect(24, 7, 39, 8), "Attacks");
  AttacksText = Value(*this, TRect(40, 7, 43, 8), " 15 ");
  Caption(*this, TRect(24, 8, 40, 9), "Magic defense");
  MagicDefenseText = Value(*this, TRect(40, 8, 43, 9), " 50 ");
  Caption(*this, TRect(24, 9, 39, 10), "Movement");
  MovementText = Value(*this, TRect(40, 9, 43, 10), "  4 ");
  Caption(*this, TRect(24, 10, 39, 11), "Search range");
  SearchRangeText = Value(*this, TRect(40, 10, 43, 11), "  3 ");
  Caption(*this, TRect(24, 11, 39, 12), "Cost");
  // Cost is 16-bit: five cells, up to the frame.
  CostText = Value(*this, TRect(40, 11, 45, 12), " 50 ");
  Ability1Text = Value(*this, TRect(4, 12, 24, 13), std::string(18, ' '));
  Ability2Text = Value(*this, TRect(4, 13, 42, 14), std::string(19, ' '));
  Ability3Text = Value(*this, TRect(4, 14, 42, 15), std::string(20, ' '));
  SpellLabel = new tv::TStaticText(TRect(24, 13, 42, 14), "Spell:");
  Insert(SpellLabel);
  SpellText = Value(*this, TRect(24, 14, 42, 15), std::string(14, ' '));
  auto* cancel = new tv::TButton(TRect(5, 16, 15, 18), "Cancel", tv::cmCancel, tv::bfDefault);
  Insert(cancel);
  Insert(new tv::TButton(TRect(18, 16, 28, 18), "~P~rev", common::cmSpecsPrev, tv::bfNormal));
  Insert(new tv::TButton(TRect(31, 16, 41, 18), "~N~ext", common::cmSpecsNext, tv::bfNormal));
  cancel->Select();
}

void FillSpecs(TSpecsDialog& dialog, std::string_view entry) {
  using gamedata::NumText;
  const gamedata::TEquipRecord* r = gamedata::KeyRecord(entry);
  if (r == nullptr) return;
  Set(dialog.NameText, gamedata::TypeNameOf(*r));
  SpecsClass = r->UnitClass;
  Set(dialog.ClassText, gamedata::ClassName(r->UnitClass));
  Set(dialog.AlignmentText, gamedata::AlignmentName(r->Alignment));
  Set(dialog.RaceText, gamedata::RaceName(r->Race));
  Set(dialog.MoveModeText, gamedata::MoveModeName(r->MoveMode));
  Set(dialog.GradeText, NumText(r->Grade, ' '));
  Set(dialog.MeleeText, NumText(r->Melee, gamedata::AttackMark(r->MeleeMark)));
  Set(dialog.MissileText, NumText(r->Missile, gamedata::AttackMark(r->MissileMark)));
  Set(dialog.SkirmishText, NumText(r->Skirmish, gamedata::AttackMark(r->SkirmishMark)));
  Set(dialog.SiegeText, NumText(r->Siege, gamedata::AttackMark(r->SiegeMark)));
  Set(dialog.MovementText, NumText(r->Movement, ' '));
  Set(dialog.SearchRangeText, NumText(r->SearchRange, ' '));
  Set(dialog.ArmorText, NumText(r->Armor, ' '));
  Set(dialog.LifeText, NumText(r->Life, ' '));
  Set(dialog.AttacksText, NumText(r->Attacks, ' '));
  Set(dialog.MagicDefenseText, NumText(r->MagicDefense, ' '));
  Set(dialog.CostText, NumText(r->Cost, ' '));
  Set(dialog.Ability1Text, gamedata::AbilityName(r->Ability1));
  Set(dialog.Ability2Text, gamedata::AbilityName(r->Ability2));
  Set(dialog.Ability3Text, gamedata::AbilityName(r->Ability3));
  if (r->Spell == 0)
    dialog.SpellLabel->Hide();
  else
    dialog.SpellLabel->Show();
  Set(dialog.SpellText, gamedata::SpellName(r->Spell));
  dialog.DrawView();
}

void TSpecsDialog::SetStepButtons(int position) {
  tv::TView::EnableCommands({common::cmSpecsNext, common::cmSpecsPrev});
  const int count = browserList_ != nullptr ? browserList_->range : 0;
  if (position >= count - 1) tv::TView::DisableCommand(common::cmSpecsNext);
  if (position <= 0) tv::TView::DisableCommand(common::cmSpecsPrev);
}

void TSpecsDialog::StepSpecs(int delta) {
  if (browserList_ == nullptr || browserList_->range <= 0 || browserList_->List() == nullptr) return;
  const int position = std::clamp(browserList_->focused + delta, 0, browserList_->range - 1);
  browserList_->FocusItem(position);
  SetStepButtons(position);
  FillSpecs(*this, (*browserList_->List())[static_cast<std::size_t>(browserList_->focused)]);
}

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
    ClearEvent(event);
  }
  tv::TDialog::HandleEvent(event);
}

void ShowSpecifications(tv::TListBox& browserList) {
  const tv::TStringList* entries = browserList.List();
  const auto focused = static_cast<std::size_t>(browserList.focused);
  if (entries == nullptr || focused >= entries->size()) return;
  auto* dialog = new TSpecsDialog(&browserList);
  dialog->SetStepButtons(browserList.focused);
  FillSpecs(*dialog, (*entries)[focused]);
  tv::TProgram::deskTop->ExecView(dialog);
  delete dialog;
}

}  // namespace browser
