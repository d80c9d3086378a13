/*
 * Maps a help context to the lines of the "Keys" window. KeysFor takes the list of the screen from
 * ScreenKeys and puts the common keys behind it; screens that share keys with others join their
 * own lines with MenuKeys or DialogKeys. The lists are plain text, separate from the code that
 * handles the keys, so a key changed in a dialog has to be changed here as well. A line without
 * keys is a heading, a blank row or, when its text starts with two spaces, the continuation of the
 * line above.
 */
#include "app/KeysText.h"

#include "common/HelpContexts.h"
#include "common/MessageBox.h"

namespace app {

namespace {

using Lines = std::vector<TKeyLine>;

// These lists are made when the window opens, not at start-up.

// The menu bar and its shortcuts, which work while no dialog is in front.
Lines MenuKeys() {
  // Carries no heading: the editor's list and the default case in ScreenKeys put "Menus" in front
  // themselves.
  return {
      {"F10", "the menu bar"},
      {"Alt+F, Alt+H", "the File menu, the Help menu"},
      {"Ctrl-O", "Open a saved game"},
      {"Ctrl-S", "Save the open game"},
      {"Ctrl-P", "Print the game report"},
      {"Ctrl-B", "Browse every unit type"},
      {"Alt-X", "Exit (asks first to save a changed game)"},
  };
}

// The keys of every dialog: where they also work, each screen says so.
Lines DialogKeys() {
  // Joined on only where both lines hold. A screen where Enter or Esc does something more
  // particular, such as assigning a magic item, words these keys itself instead.
  return {
      {"Enter", "the default button"},
      {"Esc", "Cancel: closes the dialog, keeping nothing"},
  };
}

// Starts with an entirely empty line, the blank row between the screen's keys and this heading, so
// this list belongs behind another one. "Tab, Shift+Tab" fills the 14 columns that
// TKeysView::kKeysWidth gives the keys; a longer key text would not fit there.
Lines Everywhere() {
  return {
      {"", ""},
      {"", "Everywhere"},
      {"F1", "this list of keys"},
      {"Tab, Shift+Tab", "the next, the previous field"},
      {"Alt+letter", "the field or button of that highlighted letter"},
      {"Mouse", "a click focuses a field or presses a button"},
  };
}

// Takes the first list by value and extends that copy, so a caller can pass a braced list
// directly; the lines of more follow in their own order.
Lines Joined(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// A message box's buttons, from the bits its help context carries.
Lines MessageBoxKeys(std::uint16_t buttons) {
  // Lists just the buttons whose bits are set, in the order Yes, No, OK. For a box with Yes and No
  // that makes the heading, Alt+Y, Alt+N, Enter and Esc.
  Lines lines{{"", "Message"}};
  if (buttons & common::mbYesButton) lines.push_back({"Alt+Y", "Yes"});
  if (buttons & common::mbNoButton) lines.push_back({"Alt+N", "No"});
  if (buttons & common::mbOKButton) lines.push_back({"Alt+O", "OK"});
  lines.push_back({"Enter", "the focused button (at first the last one)"});
  // The Cancel bit changes the wording of Esc and adds no line of its own.
  lines.push_back({"Esc", buttons & common::mbCancelButton ? "Cancel" : "closes the box"});
  return lines;
}

// An exact context is matched first; the message box range is tested in the default case, so a box
// with a case of its own, like the journal question, gets that list rather than the one made from
// its buttons.
Lines ScreenKeys(std::uint16_t helpCtx) {
  switch (helpCtx) {
    case common::hcEditor:
      // The menu shortcuts work while the editor is in front, so they follow its own keys after a
      // blank row and a heading.
      return Joined({
          {"", "Editor"},
          {"Alt+T", "the Turn"},
          {"Alt+1, Alt+2", "player 1's, player 2's gold"},
          {"Alt+G, Alt+V", "Gold and Level difficulty (campaign games)"},
          {"Alt+S", "the Side whose units the list shows"},
          {"Alt+U", "the Units list; Up, Down, PgUp, PgDn, Home, End"},
          {"", "  choose the unit whose fields are shown"},
          {"Double click", "on a unit: the unit types of its class"},
          {"Alt+N", "the unit's Name"},
          {"Alt+M, Alt+A", "Moved, Status"},
          {"Alt+L, Alt+P", "Morale, Experience"},
          {"Alt+D, Alt+W", "Dead, Wounds/Damage"},
          {"Alt+C, Alt+O", "Column, Row"},
          {"Alt+R", "Research: research funding (campaign games)"},
          {"Alt+E", "Characters: the two player characters"},
          {"Alt+Y", "Type: the unit types of the unit's class"},
          {"Alt+I", "Item: the unit's magic item (not for"},
          {"", "  volunteers and siege engines)"},
          {"Ctrl-Z", "Undo: a field's text first, then the last edit"},
          {"Ctrl-R", "Redo the edit undone last"},
          {"Ctrl-D", "the Changes: what a save would change"},
          {"", ""},
          {"", "Menus"},
      }, MenuKeys());
    case common::hcUnitTypes:
      return {
          {"", "Unit Types"},
          {"Alt+C", "the list; Up, Down, PgUp, PgDn, Home, End move"},
          {"Alt+E, Enter", "Specs: the focused type's specifications"},
          {"Double click", "on a type: its specifications"},
          {"Alt+D", "Display: Up and Down change the class"},
          {"Alt+B", "Sort by: Up and Down change the order"},
          {"Alt+A, Ins", "Assign: gives the type to the editor's unit"},
          {"Alt+S", "Search for a piece of a name"},
          {"Alt+P", "Print the table of the types listed"},
          {"Alt+O, Esc", "OK: closes the browser"},
      };
    // Enter is listed with Esc because both leave for the list here, which is why DialogKeys is
    // not joined on.
    case common::hcTypeSpecs:
      return {
          {"", "Specifications"},
          {"Up, PgUp", "the previous type of the list"},
          {"Down, PgDn", "the next type of the list"},
          {"Alt+P, Alt+N", "Prev, Next: the same"},
          {"Enter, Esc", "Cancel: back to the list"},
      };
    // One list serves opening and Save as, hence the two button names in the line for Alt+O.
    case common::hcGameFile:
      return {
          {"", "File dialog"},
          {"Alt+N", "the Name: a name (GAME3 means GAME3.SAV),"},
          {"", "  a wildcard (*.*) or a directory"},
          {"Alt+F", "the Files list; Up, Down, PgUp, PgDn move"},
          {"Letters", "in the list: find the name that begins so"},
          {"", "  (an upper-case first letter: a directory)"},
          {"Backspace", "in the list: takes back a letter found"},
          {"Alt+O, Enter", "Open (OK in Save as) the name or directory"},
          {"Double click", "on a file: opens it"},
          {"Esc", "Cancel"},
      };
    case common::hcChangeDir:
      return {
          {"", "Change Directory"},
          {"Alt+N", "the Directory name"},
          {"Alt+T", "the Directory tree; Up, Down move"},
          {"Enter", "in the tree, or a double click: moves the tree"},
          {"Alt+C", "Chdir: the tree moves to the focused entry"},
          {"Alt+R", "Revert: back to the current directory"},
          {"Alt+O", "OK: changes to the directory named"},
          {"Esc", "Cancel: the current directory stays"},
      };
    case common::hcCharacters:
      return Joined({
          {"", "Edit Characters"},
          {"Alt+N, Alt+M", "player 1's, player 2's Name"},
          {"Alt+A, Alt+D", "player 1's, player 2's Advantages"},
          {"Space", "in Advantages: marks or clears one"},
          {"Alt+O", "OK: keeps the changes"},
      }, DialogKeys());
    // The five indented lines name ten letters, two to a line, one for each class row. A class
    // added to the table or a changed letter needs its line here.
    case common::hcResearch:
      return Joined({
          {"", "Research Funding"},
          {"Alt+letter", "the first field of that class's row:"},
          {"Alt+H, Alt+L", "  Heavy infantry, Light infantry"},
          {"Alt+S, Alt+A", "  Skirmishers, Archers"},
          {"Alt+C, Alt+G", "  Cavalry, Light cavalry"},
          {"Alt+K, Alt+B", "  Sky Hunters, Bombardiers"},
          {"Alt+E, Alt+P", "  Siege Engines, Spellcasters"},
          {"Tab", "the next field: Mortal, Magic, Beast, Mech"},
          {"Alt+O", "OK: keeps the funding"},
      }, DialogKeys());
    case common::hcMagicItems:
      return {
          {"", "Magic Items"},
          {"Arrow keys", "the item; Left and Right change the column"},
          {"Alt+A, Enter", "Assign the item to the unit"},
          {"Esc", "Cancel: the unit keeps its item"},
      };
    case common::hcSearch:
      return {
          {"", "Search"},
          {"Alt+T", "the Text: a piece of a type's name"},
          {"Alt+F, Enter", "Find: focuses the next type whose name holds it"},
          {"", "  (after the focused one, from the top again)"},
          {"Esc", "Cancel: the list stays as it was"},
      };
    case common::hcOutputTo:
      return {
          {"", "Output to"},
          {"Alt+D", "the Device or text file: PRN prints, NUL"},
          {"", "  discards, any other name is a file"},
          {"Alt+O, Enter", "OK: writes the report there"},
          {"Esc", "Cancel: writes nothing"},
      };
    // Esc ends the program here, unlike in an ordinary dialog, so the general text of DialogKeys
    // would mislead.
    case common::hcLocateTable:
      return {
          {"", "Locate Equipment Table"},
          {"Alt+E", "the path: the directory that holds MAGEQUIP.DAT"},
          {"Alt+O, Enter", "OK: uses the table there and remembers where"},
          {"Esc", "Cancel: ends the program"},
      };
    case common::hcAbout:
      return {
          {"", "About the Program"},
          {"Alt+O, Enter", "OK: closes the box"},
          {"Esc", "the same"},
      };
    // A message box with a context of its own, because Yes, No and Esc each have a lasting effect
    // that the general button list would not explain. The lines must agree with
    // OfferJournalRestore in LoadGame.cpp: Yes restores, No removes the journal, Esc leaves both
    // files alone.
    case common::hcJournalQuestion:
      return {
          {"", "Unfinished save"},
          {"Alt+Y", "Yes: puts back the bytes the save replaced"},
          {"Alt+N, Enter", "No: keeps the file as it is, removes the journal"},
          {"Esc", "neither: asked again at the next opening"},
      };
    // Alt+R is Redo in this window and Revert has Alt+E, whereas in Change Directory Alt+R is
    // Revert.
    case common::hcChanges:
      return {
          {"", "Changes"},
          {"Up, Down", "scroll the list; PgUp, PgDn, Home, End too"},
          {"Alt+U", "Undo the last edit"},
          {"Alt+R", "Redo the edit undone last"},
          {"Alt+E", "Revert: back to the file (asks first)"},
          {"Alt+O, Enter", "OK: closes the window"},
          {"Esc", "closes the window"},
      };
    // HelpCtxInFront gives this context for a modal view whose own help context is 0.
    case hcDialog:
      return Joined({{"", "Dialog"}}, DialogKeys());
    default:
      // A message box's context is hcMessageBox with its button bits in the low four bits, so
      // sixteen values belong to it. Clearing those bits finds the range, and shifting them left
      // by 8 restores the flags: low bits 3 become 0x0300. Buttons can thus be told apart only by
      // flags in bits 8 to 11, and hcMessageBox must be a multiple of 16.
      if ((helpCtx & ~0xF) == common::hcMessageBox)
        return MessageBoxKeys(static_cast<std::uint16_t>((helpCtx & 0xF) << 8));
      // hcDeskTop has no case and arrives here, as does a context this list does not know; with no
      // dialog in front the menu keys are the ones that work.
      return Joined({{"", "Menus"}}, MenuKeys());
  }
}

}  // namespace

// The order is fixed by the blank row that begins Everywhere. ShowKeys sizes its window by the
// number of lines returned, up to what the screen allows.
std::vector<TKeyLine> KeysFor(std::uint16_t helpCtx) { return Joined(ScreenKeys(helpCtx), Everywhere()); }

}  // namespace app
