/*
 * Shows a directory's entries in two columns and searches them as keys are typed. ReadDirectory
 * builds a collection, and NewList takes ownership of it, resets the view state and focuses the
 * first entry. FocusItem broadcasts the record it lands on to the owner. Typed characters reach
 * Search only after the base list box has had the event. SearchPos counts the characters matched
 * in the focused name, and Draw puts the cursor just behind them.
 */
#include "filedialogs/GameFileList.h"

#include <algorithm>

#include "common/Commands.h"
#include "common/MessageBox.h"
#include "filedialogs/GameFileDialog.h"
#include "platform/screen/KeyCodes.h"
#include "platform/system/DirSearch.h"
#include "platform/system/NameCase.h"

namespace filedialogs {

namespace {

constexpr std::uint8_t kDivider = 0xB3;
// Ends a name cut to its column.
constexpr char kCutMark = '\xAF';

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The first n characters of a and b are equal without regard to case.
bool SamePrefixNoCase(const std::string& a, const std::string& b, std::size_t n) {
  // The lengths are checked first, so a name shorter than the typed text does not match; n = 0
  // matches everything.
  return a.size() >= n && b.size() >= n && sys::EqualsNoCase(std::string_view(a).substr(0, n), std::string_view(b).substr(0, n));
}

}  // namespace

TGameFileList::TGameFileList(const tv::TRect& bounds, tv::TScrollBar* scrollBar) : tv::TListBox(bounds, 2, scrollBar) {
  ShowCursor();
}

std::string TGameFileList::GetText(int item, int maxLen) {
  if (files_ == nullptr || item < 0 || item >= static_cast<int>(files_->Count())) return {};
  const TGameFileRec& rec = (*files_)[static_cast<std::size_t>(item)];
  std::string text = rec.Name;
  if ((rec.Attr & sys::faDirectory) != 0) text.push_back('/');
  if (maxLen >= 0 && text.size() > static_cast<std::size_t>(maxLen)) text.resize(static_cast<std::size_t>(maxLen));
  return text;
}

void TGameFileList::Draw() {
  const bool focusedView = GetState(tv::sfFocused);
  // A column holds a leading blank, the text and the divider. A width of 31 gives columns of 16
  // with 14 for text; a 15-character name shows 13 and the cut mark.
  const int colWidth = size.x / numCols + 1;
  const auto textWidth = static_cast<std::size_t>(std::max(0, colWidth - 2));
  const auto divider = static_cast<std::uint8_t>(GetColor(5));
  tv::TDrawBuffer b;
  for (int i = 0; i < size.y; ++i) {
    for (int j = 0; j < numCols; ++j) {
      // Items run down the first column, then the second: with 8 rows and topItem 0, row 2 shows
      // items 2 and 10.
      const int item = j * size.y + i + topItem;
      const int col = j * colWidth;
      std::uint8_t index = focusedView ? 1 : 2;
      if (item < range && item == focused) {
        index = focusedView ? 3 : 4;
        if (focusedView) SetCursor(col + 1 + SearchPos, i);
      }
      const auto color = static_cast<std::uint8_t>(GetColor(index));
      b.MoveChar(col, ' ', color, colWidth);
      if (item < range) {
        std::string text = GetText(item, -1);
        if (text.size() > textWidth && textWidth > 0) {
          text.resize(textWidth - 1);
          text.push_back(kCutMark);
        }
        b.MoveStr(col + 1, text, color);
      }
      b.MoveChar(col + colWidth - 1, kDivider, divider, 1);
    }
    WriteLine(0, i, size.x, 1, b);
  }
}

void TGameFileList::FocusItem(int item) {
  tv::TListBox::FocusItem(item);
  // The broadcast points into files_, so a receiver must copy what it wants to keep: NewList frees
  // the old records.
  if (files_ != nullptr && item >= 0 && item < static_cast<int>(files_->Count()))
    tv::Message(owner, tv::evBroadcast, common::cmGameFileFocused,
                const_cast<TGameFileRec*>(&(*files_)[static_cast<std::size_t>(item)]));
}

void TGameFileList::NewList(std::unique_ptr<TGameFileCollection> files) {
  files_ = std::move(files);
  // Reset before SetRange and FocusItemNum, so that no position from the old list is applied to
  // the new one.
  focused = 0;
  topItem = 0;
  SearchPos = 0;
  SetRange(files_ != nullptr ? static_cast<int>(files_->Count()) : 0);
  FocusItemNum(0);
  DrawView();
}

void TGameFileList::ReadDirectory(std::string_view wildcardPath) {
  TGameFileListing listing = ListGameFiles(wildcardPath, entryLimit);
  if (listing.capped)
    common::MessageBox("Too many files.", std::uint16_t{common::mbWarning} | common::mbOKButton);
  NewList(std::move(listing.files));
}

void TGameFileList::SetData(const void*) {
  if (auto* dialog = dynamic_cast<TGameFileDialog*>(owner)) ReadDirectory(dialog->Directory + dialog->WildCard);
}

const TGameFileRec& TGameFileList::GetKey(const std::string& s) {
  static TGameFileRec key;
  key.Name = sys::ToUpperAscii(s);
  // Directories sort after files, so marking the key as one makes the search land among them. The
  // key is static: the next call overwrites it.
  key.Attr = ShiftState || (!s.empty() && s.front() == '.') ? sys::faDirectory : 0;
  return key;
}

void TGameFileList::HandleEvent(tv::TEvent& event) {
  if (event.what == tv::evMouseDown && event.mouse.doubleClick) {
    PutCommand(tv::cmOK);
    ClearEvent(event);
    return;
  }
  const int before = focused;
  tv::TListBox::HandleEvent(event);
  // Focus moved by the base ends the search. This is tested before Search runs, whose own focus
  // change must keep SearchPos.
  if (focused != before) SearchPos = 0;
  if (event.what != tv::evKeyDown || event.keyDown.CharCode() == 0) return;
  const bool moved = Search(event.keyDown.keyCode);
  // A letter is consumed even when nothing matches; other unmatched characters are left for
  // further handling.
  if (moved || IsLetter(static_cast<char>(event.keyDown.CharCode()))) ClearEvent(event);
}

bool TGameFileList::Search(std::uint16_t keyCode) {
  const char ch = static_cast<char>(keyCode & 0xFF);
  const int v = focused;
  std::string cur = range > 0 ? GetText(v, -1) : std::string();
  const std::uint16_t old = SearchPos;
  if (keyCode == screen::kbBack) {
    if (SearchPos == 0) return false;
    --SearchPos;
    cur.resize(std::min<std::size_t>(cur.size(), SearchPos));
  } else if (ch == '.') {
    // The dot itself counts as matched, so the next character goes on
    // into the extension.
    const std::size_t dot = cur.find('.');
    // In "GAME.SAV" the dot is at 4, so SearchPos becomes 5; a name without a dot gives 0 and the
    // search starts afresh.
    SearchPos = static_cast<std::uint16_t>(dot == std::string::npos ? 0 : dot + 1);
  } else {
    ++SearchPos;
    // A terminal reports no Shift state: an upper-case first letter counts
    // as typed with Shift.
    if (SearchPos == 1) ShiftState = ch >= 'A' && ch <= 'Z';
    // The matched part comes from the focused name: on "GAME1.SAV" with two characters matched,
    // typing "m" makes "GAm", which GetKey upper-cases.
    cur.resize(std::min<std::size_t>(cur.size(), SearchPos - 1u));
    cur.push_back(ch);
  }
  std::size_t v2 = 0;
  // The result is ignored because a prefix is seldom a whole name; v2 is then the place where the
  // key would be inserted, the first entry that can begin with it.
  if (files_ != nullptr) files_->Search(GetKey(cur), v2);
  const std::string found = static_cast<int>(v2) < range ? GetText(static_cast<int>(v2), -1) : std::string();
  if (files_ != nullptr && static_cast<int>(v2) < range && SamePrefixNoCase(found, cur, SearchPos)) {
    if (static_cast<int>(v2) != v) FocusItem(static_cast<int>(v2));
    DrawView();  // the cursor stands SearchPos columns into the item
  } else {
    SearchPos = old;
  }
  return SearchPos != old;
}

}  // namespace filedialogs
