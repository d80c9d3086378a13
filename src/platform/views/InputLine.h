#pragma once
// TInputLine: a one-line text field of at most maxLen characters (code page
// 437 bytes). Editing keys: printable characters insert (or overwrite, after
// Ins), Backspace, Del, Left, Right, Home, End, Ctrl+Y clears. Gaining the
// selection selects the whole text, so typing replaces it; the mouse selects
// by dragging. Text wider than the field scrolls, with arrows at the ends.
// Tab, Enter and Esc are left to the dialog.
//
// Data record (DataSize = maxLen + 1 bytes): the text followed by NUL bytes
// up to the end of the record. SetData takes the bytes up to the first NUL,
// at most maxLen. Derived fields may exchange other records.
#include <string>
#include <string_view>

#include "platform/views/View.h"

namespace tv {

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int maxLen);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  // enable: selects the whole text with the cursor at its end; otherwise
  // drops the selection and puts the cursor at the start. Redraws.
  void SelectAll(bool enable);
  // Replaces the text (cut to maxLen), selects all of it and redraws.
  void SetText(std::string_view text);

  // Filter for typed characters (called for bytes >= 32 only); a character
  // refused here is dropped.
  virtual bool AcceptChar(char c);

  std::string data;
  int maxLen;
  int curPos = 0;
  int firstPos = 0;
  int selStart = 0;
  int selEnd = 0;

 private:
  int Length() const { return static_cast<int>(data.size()); }
  bool CanScroll(int delta) const;
  int MouseDelta(const TEvent& event) const;
  int MousePos(const TEvent& event) const;
  void AdjustSelectBlock();
  void DeleteSelect();
  void TrackMouse(TEvent& event);
  bool EditKey(const TEvent& event);

  int anchor_ = 0;
};

}  // namespace tv
