/*
 * Opens a saved game for editing. LoadGame first settles a journal left by an unfinished save,
 * since putting the old bytes back changes what is to be read, and then has ReadGame fill the
 * shared gamedata::SavedGame. On success the editor dialog opens on that image; a refused or
 * failed read goes to CloseGameWithError, which returns the program to the state without an open
 * game.
 */
#include "app/LoadGame.h"

#include "common/AppState.h"
#include "common/Commands.h"
#include "common/HelpContexts.h"
#include "common/MessageBox.h"
#include "editor/GameDialog.h"
#include "gamedata/Journal.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "platform/system/FailureCause.h"

namespace app {

namespace {

// These are sentence ends, put behind "was ignored: " by ShowIgnored, so they start in lower case
// and bring their own full stop.
const char* RefusalReason(gamedata::JournalRefusal why) {
  switch (why) {
    case gamedata::JournalRefusal::OtherOwner: return "it belongs to another user.";
    case gamedata::JournalRefusal::OthersMayWrite: return "others may write it.";
    case gamedata::JournalRefusal::IsLink: return "it is a link.";
    case gamedata::JournalRefusal::GameIsLink: return "the game is a link.";
    case gamedata::JournalRefusal::NotAGame: return "its bytes make no readable game.";
    case gamedata::JournalRefusal::GameChanged: return "the game changed meanwhile.";
    case gamedata::JournalRefusal::NotAJournal: return "it is no journal of this program.";
    case gamedata::JournalRefusal::None: break;
  }
  return "";
}

void ShowIgnored(const std::string& fileName, gamedata::JournalRefusal why) {
  common::MessageBox(common::FitPath("A journal beside ", fileName, std::string(" was ignored: ") + RefusalReason(why)),
                     common::mbError | common::mbOKButton);
}

// A journal left by a save that was cut short: offer to put the old bytes
// back before the game is read. No leaves the file as it is. True when the
// journal stays for saves to keep: the question was left unanswered or the
// restore failed. A journal that is not honoured stays where it is, untouched.
bool OfferJournalRestore(const std::string& fileName) {
  gamedata::TJournal journal;
  switch (gamedata::FindJournal(fileName, &journal)) {
    case gamedata::JournalState::None:
      return false;
    // A stale journal has nothing to offer the user and is removed without a question.
    case gamedata::JournalState::Stale:
      gamedata::RemoveJournal(fileName);
      return false;
    case gamedata::JournalState::Refused:
      ShowIgnored(fileName, journal.Refusal);
      return false;
    case gamedata::JournalState::Pending:
      break;
  }
  // There are three outcomes: Yes, No, and closing the box with Esc, which matches neither test
  // below and reaches the final return true.
  const std::uint16_t answer =
      common::MessageBox(common::FitPath("A save of ", fileName, " did not finish. Put back the bytes it replaced?"),
                         common::mbConfirmation | common::mbYesButton | common::mbNoButton, common::hcJournalQuestion);
  if (answer == tv::cmYes) {
    // Forgets the cause of any earlier failure, so that the one WithCause adds below belongs to
    // this restore.
    sys::ClearCause();
    switch (gamedata::RestoreJournal(fileName, journal)) {
      case gamedata::RestoreResult::Restored:
        return false;
      // The game can change between FindJournal and the user's answer; the journal is then ignored
      // like a refused one, and the file is read as it is.
      case gamedata::RestoreResult::GameChanged:
        ShowIgnored(fileName, gamedata::JournalRefusal::GameChanged);
        return false;
      case gamedata::RestoreResult::Failed:
        // Goes on to the error box and then to return true, so saves keep the journal whose bytes
        // were not put back.
        break;
    }
    common::MessageBox(common::WithCause("Error writing file."), common::mbError | common::mbOKButton);
  } else if (answer == tv::cmNo) {
    gamedata::RemoveJournal(fileName);
    return false;
  }
  return true;
}

}  // namespace

std::string RefusalText(const gamedata::LoadResult& result) {
  const std::string cause = sys::CauseText(result.Cause);
  switch (result.Reason) {
    case gamedata::LoadRefusal::ReadOnly:
      // The literal is split before "Copy" on purpose: C is a hexadecimal digit, and in one piece
      // the escape would swallow it and read as \x03C.
      return "The file is read-only.\r\x03" "Copy it to a file you may write, or make it writable, and open that.";
    case gamedata::LoadRefusal::TooShort: return "The file is too short.";
    case gamedata::LoadRefusal::Overlap: return "Two of its blocks would overlap.";
    case gamedata::LoadRefusal::TooLarge: return "The file is too large.";
    case gamedata::LoadRefusal::CannotOpen: return cause.empty() ? "Cannot open it." : "Cannot open it: " + cause;
    case gamedata::LoadRefusal::ReadFailed:
    // Both share the sentence after the switch, which adds the system's cause when there is one.
    case gamedata::LoadRefusal::None: break;
  }
  return cause.empty() ? "A read failed." : "A read failed: " + cause;
}

// Each failing status returns from inside the switch, so the lines after it run for Ok alone.
void LoadGame(const std::string& fileName) {
  const bool unanswered = OfferJournalRestore(fileName);
  const gamedata::LoadResult result = gamedata::ReadGame(fileName, gamedata::SavedGame);
  switch (result.Status) {
    case gamedata::LoadStatus::Ok:
      break;
    case gamedata::LoadStatus::PlayByMail:
      CloseGameWithError("Cannot edit PBM files");
      return;
    case gamedata::LoadStatus::OpenFailed:
    case gamedata::LoadStatus::ReadError:
      CloseGameWithError("Error reading file.\r\x03" + RefusalText(result));
      return;
  }
  // Set after the read because it belongs to the image just loaded. WholeOpening tells later saves
  // to keep the journal that is still waiting for an answer.
  gamedata::SavedGame.JournalKept = unanswered ? gamedata::KeptJournal::WholeOpening : gamedata::KeptJournal::None;
  common::GameModified = false;
  editor::OpenGameDialog();
}

// The box comes first, so the old state stays on screen until the user has answered it.
// GameModified is cleared so that the next Open does not ask to save a game that is gone.
void CloseGameWithError(const std::string& message) {
  common::MessageBox(message, common::mbError | common::mbOKButton);
  common::DisableGameCommands();
  tv::TView::DisableCommand(common::cmAssignType);
  common::GameFileName = common::kNoFileOpen;
  editor::CloseGameDialog();
  common::GameModified = false;
}

}  // namespace app
