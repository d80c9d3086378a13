/*
 * Keeps the undo history as byte differences between images of the game and puts earlier or later
 * states back. EndStep compares the image in History.Start with a new one and pushes the
 * difference; Undo and Redo apply a step's bytes to a copy of the start image and hand it to
 * PutBack, which fills the game and controls and takes a new start. The single History object is
 * shared by all this, and its Done index splits undoable steps from redoable ones. StartHistory
 * has to run first, since Ready is false until then.
 */
#include "editor/EditHistory.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "common/AppState.h"
#include "controls/LongInputLine.h"
#include "controls/WordInputLine.h"
#include "editor/EditImage.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "editor/SideButtons.h"
#include "editor/StatusButtons.h"
#include "editor/UnitFields.h"
#include "editor/UnitListBox.h"
#include "editor/UnitNameLine.h"
#include "gamedata/SavedGame.h"
#include "platform/views/InputLine.h"
#include "platform/views/RadioButtons.h"

namespace editor {

namespace {

constexpr int kNoSlot = -1;

// Pos is a position in the file, not in a part. Before and After have the same length, which Apply
// relies on when it checks only After.
struct TStepRange {
  std::uint64_t Pos = 0;
  std::vector<std::uint8_t> Before;
  std::vector<std::uint8_t> After;
};

struct TStep {
  std::vector<TStepRange> Ranges;
  std::uint16_t TurnBefore = 0;
  std::uint16_t TurnAfter = 0;
  int Slot = kNoSlot;  // the unit slot every range lies in, if one does
};

struct THistory {
  bool Active = false;
  bool Quiet = false;  // while a state is put back
  std::deque<TStep> Steps;
  std::size_t Done = 0;  // Steps[0, Done) can be undone, the rest redone
  // Where the next step starts, and the fields' texts then.
  TEditImage Start;
  std::uint16_t StartTurn = 0;
  std::vector<std::pair<const tv::TView*, std::string>> Texts;
};

THistory History;

// The text a field holds, for a cluster its item.
std::string FieldText(const tv::TView* view) {
  if (const auto* line = dynamic_cast<const tv::TInputLine*>(view)) return line->data;
  if (const auto* cluster = dynamic_cast<const tv::TCluster*>(view)) return std::to_string(cluster->value);
  return {};
}

std::vector<const tv::TView*> Fields(const TGameDialog& d) {
  std::vector<const tv::TView*> fields = {d.TitleLine,      d.TurnLine,  d.GoldLine1,      d.GoldLine2,
                                          d.UnitNameLine,   d.RowLine,   d.ColumnLine,     d.MoraleLine,
                                          d.ExperienceLine, d.WoundsLine, d.DeadLine,      d.StatusButtons};
  if (d.GoldDifficulty != nullptr) fields.push_back(d.GoldDifficulty);
  if (d.LevelDifficulty != nullptr) fields.push_back(d.LevelDifficulty);
  return fields;
}

void TakeStart() {
  TGameDialog* dialog = Editor();
  History.Start = EditorImage();
  History.StartTurn = dialog != nullptr ? dialog->TurnLine->Value() : 0;
  History.Texts.clear();
  if (dialog == nullptr) return;
  for (const tv::TView* field : Fields(*dialog)) History.Texts.emplace_back(field, FieldText(field));
}

int SlotOf(const TStep& step) {
  const auto& game = gamedata::SavedGame;
  int slot = kNoSlot;
  for (const TStepRange& r : step.Ranges) {
    if (r.Pos < game.UnitTablePos || r.Pos + r.After.size() > game.UnitTablePos + gamedata::kUnitTableSize)
      return kNoSlot;
    // Positions in one record divide to the same slot; last uses the range's final byte, so a
    // range ending exactly at a record's border stays in it. Ranges in slots 4 and 5 give kNoSlot.
    const auto first = static_cast<int>((r.Pos - game.UnitTablePos) / gamedata::kUnitRecordSize);
    const auto last = static_cast<int>((r.Pos + r.After.size() - 1 - game.UnitTablePos) / gamedata::kUnitRecordSize);
    if (first != last || (slot != kNoSlot && slot != first)) return kNoSlot;
    slot = first;
  }
  return slot;
}

// The ranges where to differs from from; both have the same parts.
TStep Difference(const TEditImage& from, const TEditImage& to) {
  TStep step;
  if (from.size() != to.size()) return step;
  for (std::size_t i = 0; i < from.size(); ++i) {
    const gamedata::TPatch& a = from[i];
    const gamedata::TPatch& b = to[i];
    // Images cut differently cannot be compared byte by byte; the empty step tells the caller
    // there is nothing to push.
    if (a.Pos != b.Pos || a.Bytes.size() != b.Bytes.size()) return {};
    if (a.Bytes == b.Bytes) continue;  // most steps touch one part
    for (gamedata::TPatch& r : gamedata::DiffRanges(a.Bytes, b.Bytes)) {
      const auto begin = a.Bytes.begin() + static_cast<std::ptrdiff_t>(r.Pos);
      // DiffRanges counts from the start of the part, hence a.Pos + r.Pos. The braces are
      // evaluated left to right, so r.Bytes.size() is read before the bytes are moved out.
      step.Ranges.push_back(
          {a.Pos + r.Pos, std::vector<std::uint8_t>(begin, begin + static_cast<std::ptrdiff_t>(r.Bytes.size())),
           std::move(r.Bytes)});
    }
  }
  step.Slot = SlotOf(step);
  return step;
}

void Apply(const TStep& step, bool after, TEditImage& image) {
  for (const TStepRange& r : step.Ranges)
    for (gamedata::TPatch& part : image)
      if (r.Pos >= part.Pos && r.Pos - part.Pos + r.After.size() <= part.Bytes.size()) {
        const auto& bytes = after ? r.After : r.Before;
        std::copy(bytes.begin(), bytes.end(), part.Bytes.begin() + static_cast<std::ptrdiff_t>(r.Pos - part.Pos));
        break;
      }
}

void Push(TStep step) {
  // A new step cuts off those that could be redone: with 5 steps and Done at 3, two go, the new
  // one is the fourth and Done becomes 4.
  History.Steps.resize(History.Done);
  History.Steps.push_back(std::move(step));
  if (History.Steps.size() > kMaxUndoSteps) History.Steps.pop_front();
  History.Done = History.Steps.size();
}

// Shows unit slot in its side's roster, focused, without committing the
// fields (they show the state being left); other slots keep the unit shown.
void ShowSlot(int slot) {
  TGameDialog* dialog = Editor();
  auto& game = gamedata::SavedGame;
  if (dialog == nullptr || UnitList == nullptr) return;
  if (slot != kNoSlot) {
    // Even slots belong to side 0 and odd ones to side 1. RosterSlots holds byte offsets, so the
    // slot is multiplied by the record size below.
    const int side = slot % 2;
    const auto& slots = game.RosterSlots[static_cast<std::size_t>(side)];
    const auto& roster = game.Rosters[static_cast<std::size_t>(side)];
    for (std::size_t i = 0; i < roster.size(); ++i) {
      if (slots[i] != static_cast<std::size_t>(slot) * gamedata::kUnitRecordSize) continue;
      // The fields still hold the state being left, so they are detached from the unit before the
      // focus moves.
      CurrentUnit = nullptr;
      if (side != CurrentSide) {
        game.RosterSelection[static_cast<std::size_t>(CurrentSide)] = static_cast<std::uint16_t>(UnitList->focused);
        game.RosterSelection[static_cast<std::size_t>(side)] = static_cast<std::uint16_t>(i);
        CurrentSide = side;
        const auto item = static_cast<std::uint16_t>(side);
        dialog->SideButtons->SetData(&item);
        UnitList->ShowRoster(side);
      } else {
        UnitList->FocusItem(static_cast<int>(i));
      }
      return;
    }
  }
  ShowUnitFields();
}

void PutBack(const TEditImage& image, std::uint16_t turn, int slot) {
  // While Quiet is set Ready is false, so an EndStep set off by the changing controls records
  // nothing. The units go in before ShowSlot shows one, and the start is taken after it because
  // showing a unit may clamp values.
  History.Quiet = true;
  PutImage(image, turn);
  ShowSlot(slot);
  History.Quiet = false;
  // image may be History.Start itself, so it must not be read once this has replaced it.
  TakeStart();
  common::GameModified = DiffersFromFile(History.Start);
}

// Puts the focused field's text back when it differs from what it held at
// the step's start; false when it does not.
bool PutBackFocusedField() {
  const TGameDialog* dialog = Editor();
  if (dialog == nullptr) return false;
  for (const auto& [field, text] : History.Texts)
    if (field == dialog->current && FieldText(field) != text) {
      PutBack(History.Start, History.StartTurn, kNoSlot);
      // PutBack has rebuilt Texts, so the loop must not go on.
      return true;
    }
  return false;
}

bool Ready() { return History.Active && !History.Quiet && Editor() != nullptr; }

}  // namespace

void StartHistory() {
  History = THistory{};
  History.Active = true;
  TakeStart();
}

void EndHistory() { History = THistory{}; }

void EndStep() {
  if (!Ready()) return;
  const std::uint16_t turnBefore = History.StartTurn;
  // Saved before TakeStart overwrites it. The start moves on even when no step follows.
  const TEditImage before = std::move(History.Start);
  TakeStart();
  TStep step = Difference(before, History.Start);
  if (step.Ranges.empty()) return;
  step.TurnBefore = turnBefore;
  step.TurnAfter = History.StartTurn;
  Push(std::move(step));
}

void KeepStateAsStart() {
  if (Ready()) TakeStart();
}

void Undo() {
  if (!Ready() || PutBackFocusedField()) return;
  // An unfinished change outside the focused field becomes a step first and is then the one
  // undone.
  EndStep();
  if (History.Done == 0) return;
  const TStep& step = History.Steps[--History.Done];
  TEditImage image = History.Start;
  Apply(step, false, image);
  PutBack(image, step.TurnBefore, step.Slot);
}

void Redo() {
  if (!Ready()) return;
  // An unfinished change becomes a step here and drops the redoable ones, so nothing is left to
  // redo.
  EndStep();
  if (History.Done == History.Steps.size()) return;
  const TStep& step = History.Steps[History.Done++];
  TEditImage image = History.Start;
  Apply(step, true, image);
  PutBack(image, step.TurnAfter, step.Slot);
}

void RevertToFile() {
  if (!Ready()) return;
  EndStep();
  const auto& game = gamedata::SavedGame;
  const TEditImage before = History.Start;
  const std::uint16_t turnBefore = History.StartTurn;
  const TEditImage file = FileImage(before);
  // The turn field as opening the file fills it.
  const std::uint64_t turnPos = game.TurnBlockPos + gamedata::kTurnOffset;
  const std::uint16_t turn = game.TurnLimit > 0 && turnPos < game.Baseline.size() ? game.Baseline[turnPos] : 0;
  PutBack(file, turn, kNoSlot);
  // Compared with the state the controls took on, not with file, since showing the unit may have
  // clamped a value.
  TStep step = Difference(before, History.Start);
  if (step.Ranges.empty()) return;
  step.TurnBefore = turnBefore;
  step.TurnAfter = History.StartTurn;
  Push(std::move(step));
}

// Changes since the last EndStep do not count, so a caller ends the step first, as ShowChanges
// does.
bool CanUndo() { return History.Active && History.Done > 0; }
bool CanRedo() { return History.Active && History.Done < History.Steps.size(); }

std::size_t HistoryBytes() {
  std::size_t bytes = 0;
  for (const TStep& step : History.Steps) {
    bytes += sizeof step + step.Ranges.capacity() * sizeof(TStepRange);
    for (const TStepRange& r : step.Ranges) bytes += r.Before.capacity() + r.After.capacity();
  }
  return bytes;
}

}  // namespace editor
