#pragma once
// The reports' test bench: an equipment table, optionally an open game in
// the editor on the memory screen, and stand-in print spoolers placed first
// on PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/AppState.h"
#include "editor/EditorState.h"
#include "editor/GameDialog.h"
#include "fixtures/Builder.h"
#include "gamedata/EquipmentTable.h"
#include "gamedata/ReadGame.h"
#include "gamedata/SavedGame.h"
#include "platform/screen/KeyCodes.h"
#include "platform/views/Program.h"
#include "support/MessageBoxText.h"
#include "support/ProgramState.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"

namespace reportstest {

class ReportTest : public testing::Test {
 protected:
  void SetUp() override {
    test::ResetProgramState();
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    bin_ = tmp_.MakeDir("bin");
  }

  void TearDown() override {
    ui_.reset();
    common::GameDialog = nullptr;
    editor::ResetEditorState();
    test::ResetProgramState();
    ::setenv("PATH", oldPath_.c_str(), 1);
  }

  void LoadTypes(const std::vector<fixtures::TypeSpec>& types) {
    common::EquipmentPath = tmp_ / "MAGEQUIP.DAT";
    fixtures::WriteFileBytes(common::EquipmentPath, fixtures::BuildEquipmentTable(types));
    ASSERT_EQ(gamedata::ReadEquipmentTable(common::EquipmentPath, gamedata::EquipmentTable), 0);
  }

  // Writes the game as GAME1.SAV, reads it and opens the editor on it.
  void OpenGame(const fixtures::GameSpec& spec) {
    game_ = fixtures::BuildGame(spec).bytes;
    common::GameFileName = tmp_ / "GAME1.SAV";
    fixtures::WriteFileBytes(common::GameFileName, game_);
    ASSERT_EQ(gamedata::ReadGame(common::GameFileName, gamedata::SavedGame).Status, gamedata::LoadStatus::Ok);
    ui();
    editor::OpenGameDialog();
    ASSERT_NE(editor::Editor(), nullptr);
  }

  test::UiHarness& ui() {
    if (!ui_) {
      ui_ = std::make_unique<test::UiHarness>();
      ui_->App();
    }
    return *ui_;
  }

  // Runs print, answers the destination question (dest typed over "PRN",
  // then Enter; nullopt: Esc) and gives the text of the message box that
  // follows, closing it, or "" when none came.
  std::string Answer(std::function<void()> print, std::optional<std::string> dest) {
    std::string message;
    ui().Then(std::move(print));
    if (!dest) {
      ui().Key(screen::kbEsc);
    } else {
      if (dest->empty()) ui().Key(screen::kbBack);
      ui().Type(*dest).Key(screen::kbEnter);
    }
    ui().Then([&] {
      if (ui().App().TopView() == &ui().App()) return;
      message = test::BoxLines(ui());
      ui().Driver().PushKey(screen::kbEnter);
    });
    ui().Run();
    return message;
  }

  // A shell script named lp (or lpr) in a directory put first on PATH.
  void StandInSpooler(const std::string& body, const std::string& name = "lp") {
    const std::string p = tmp_.Write("bin/" + name, "#!/bin/sh\n" + body + "\n");
    ::chmod(p.c_str(), 0755);
    ::setenv("PATH", (bin_ + ":" + oldPath_).c_str(), 1);
  }
  // PATH holding only the stand-ins' directory, emptied.
  void NoSpooler() {
    for (const char* name : {"/lp", "/lpr"}) std::filesystem::remove(bin_ + name);
    ::setenv("PATH", bin_.c_str(), 1);
  }

  // Short, so that "Error writing to " + a path fits a message box.
  test::TempDir tmp_{"vr-"};
  std::string bin_;
  std::string oldPath_;
  fixtures::Bytes game_;
  std::unique_ptr<test::UiHarness> ui_;
};


}  // namespace reportstest
