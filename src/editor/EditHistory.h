#pragma once
// Undo and redo in the editor.
//
// A step is how the game as a save would write it (EditImage.h) changed
// between two moments: the ranges where the two images differ, with their
// bytes before and after, the turn field's values (0 and 1 write the same
// byte) and the unit slot the step concerns. So the history's memory grows
// with what changed, not with the game's size, and putting a state back is
// the same for every kind of edit: the image into the game and the
// controls, as opening a game fills them.
//
// A step ends where an edit is finished: the focus leaves a field, Moved,
// Reserve or Deployed is pressed, a sub-dialog's OK or Assign, the type
// browser's Assign, a revert. What only showing a unit does (a field
// clamping a stored value into its range) is taken as it is, without a
// step.
#include <cstddef>

namespace editor {

// At least this many steps are kept; older ones are dropped.
inline constexpr std::size_t kMaxUndoSteps = 4096;

// A game was opened: no steps, its state is where the first one starts.
void StartHistory();
// The game was closed: no steps.
void EndHistory();

// Ends the step in progress: when the game as a save would write it now
// differs from where the step started, that difference becomes a step (and
// the steps that could be redone are dropped).
void EndStep();
// Takes the game as it is now as where the next step starts, without a
// step.
void KeepStateAsStart();

// Ctrl-Z: while the focused field's text differs from what it held when the
// step started, puts that text back; otherwise undoes the last step and
// shows the unit it concerned. Then GameModified says whether the game
// differs from the file (what every save writes by itself aside).
void Undo();
// Ctrl-R: does the last undone step again.
void Redo();
// Puts the game back to the file as last read or successfully written, as
// one step.
void RevertToFile();

bool CanUndo();
bool CanRedo();

// The bytes the steps hold, for the benchmark's counters.
std::size_t HistoryBytes();

}  // namespace editor
