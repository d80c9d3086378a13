#pragma once
// TStaticText: text drawn in the dialog's static-text colour. A carriage
// return (13, optionally followed by a line feed) breaks the line; the
// character 3 at a line's start centres that line and the rows it wraps onto;
// lines longer than the view wrap at blanks, and a word wider than the view
// is cut after its last "/" that fits (a path breaks between directories),
// else at the view's width.
#include <string>
#include <string_view>
#include <vector>

#include "platform/views/View.h"

namespace tv {

// One row of wrapped text: the characters and the column they start at.
struct TTextRow {
  std::string text;
  int indent = 0;
  bool operator==(const TTextRow&) const = default;
};

// Lays text out in rows of width columns; at most maxRows rows.
std::vector<TTextRow> WrapText(std::string_view text, int width, int maxRows);

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string_view text);

  void Draw() override;
  const TPalette& GetPalette() const override;

  virtual std::string GetText() const { return text_; }
  // Replaces the text and redraws the view.
  void SetText(std::string_view text);

 protected:
  std::string text_;
};

}  // namespace tv
