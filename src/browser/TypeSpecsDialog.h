#pragma once
// TSpecsDialog: every field of one unit type as text, with "Prev" and "Next"
// (and the cursor keys) stepping through the browser's list while the
// browser's focus follows. Built without being shown, it formats a type's
// values for anyone who needs them as texts.
#include <string_view>

#include "platform/views/Dialog.h"

namespace tv {
class TListBox;
class TStaticText;
}  // namespace tv

namespace browser {

class TSpecsDialog : public tv::TDialog {
 public:
  // browserList: the list to step through, or nullptr for a dialog that is
  // only filled.
  explicit TSpecsDialog(tv::TListBox* browserList = nullptr);

  void HandleEvent(tv::TEvent& event) override;

  // Moves the browser list's focus by delta (+1 or -1), never past either
  // end, and shows the entry reached.
  void StepSpecs(int delta);
  // Enables "Next" and "Prev" but at the list's last and first position.
  void SetStepButtons(int position);

  tv::TStaticText* NameText = nullptr;
  tv::TStaticText* ClassText = nullptr;
  tv::TStaticText* AlignmentText = nullptr;
  tv::TStaticText* GradeText = nullptr;
  tv::TStaticText* MoveModeText = nullptr;
  tv::TStaticText* RaceText = nullptr;
  tv::TStaticText* MeleeText = nullptr;
  tv::TStaticText* MissileText = nullptr;
  tv::TStaticText* SkirmishText = nullptr;
  tv::TStaticText* MovementText = nullptr;
  tv::TStaticText* LifeText = nullptr;
  tv::TStaticText* AttacksText = nullptr;
  tv::TStaticText* ArmorText = nullptr;
  tv::TStaticText* SiegeText = nullptr;
  tv::TStaticText* MagicDefenseText = nullptr;
  tv::TStaticText* SearchRangeText = nullptr;
  tv::TStaticText* CostText = nullptr;
  tv::TStaticText* Ability1Text = nullptr;
  tv::TStaticText* Ability2Text = nullptr;
  tv::TStaticText* Ability3Text = nullptr;
  tv::TStaticText* SpellText = nullptr;
  tv::TStaticText* SpellLabel = nullptr;

 private:
  tv::TListBox* browserList_;
};

// Fills every value text of dialog from the record entry (a type key) names
// and redraws it; sets SpecsClass. Nothing changes when entry names no record.
void FillSpecs(TSpecsDialog& dialog, std::string_view entry);

// Shows the specifications of the list's focused entry until the user
// closes the view; nothing happens when the list is empty.
void ShowSpecifications(tv::TListBox& browserList);

}  // namespace browser
