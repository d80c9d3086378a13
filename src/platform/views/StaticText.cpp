#include "platform/views/StaticText.h"

namespace tv {
namespace {

constexpr char kCentre = 3;
constexpr char kCR = 13;
constexpr char kLF = 10;

// Where a word wider than the row that starts at start is cut: after its
// last "/" on the row, so that a path breaks between its directories, or
// else at the row's end.
std::size_t CutAt(std::string_view s, std::size_t start, std::size_t width) {
  const std::size_t slash = s.substr(start, width).rfind('/');
  return slash != std::string_view::npos && slash > 0 ? start + slash + 1 : start + width;
}

}  // namespace

std::vector<TTextRow> WrapText(std::string_view s, int width, int maxRows) {
  std::vector<TTextRow> rows;
  const std::size_t len = s.size();
  const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
  std::size_t p = 0;
  bool centre = false;
  while (p < len && static_cast<int>(rows.size()) < maxRows && w > 0) {
    if (s[p] == kCentre) {
      centre = true;
      ++p;
    }
    // Take whole words (with the blanks before them) while they fit.
    const std::size_t start = p;
    std::size_t lastBreak = p;
    do {
      lastBreak = p;
      while (p < len && s[p] == ' ') ++p;
      while (p < len && s[p] != ' ' && s[p] != kCR) ++p;
    } while (p < len && p < start + w && s[p] != kCR);
    if (p > start + w) p = lastBreak > start ? lastBreak : CutAt(s, start, w);

    TTextRow row;
    row.text.assign(s.substr(start, p - start));
    if (centre) row.indent = (width - static_cast<int>(row.text.size())) / 2;
    rows.push_back(std::move(row));

    while (p < len && s[p] == ' ') ++p;
    if (p < len && s[p] == kCR) {
      centre = false;
      ++p;
      if (p < len && s[p] == kLF) ++p;
    }
  }
  return rows;
}

TStaticText::TStaticText(const TRect& bounds, std::string_view text) : TView(bounds), text_(text) {}

void TStaticText::Draw() {
  const std::uint8_t color = static_cast<std::uint8_t>(GetColor(1));
  const std::vector<TTextRow> rows = WrapText(GetText(), size.x, size.y);
  TDrawBuffer b;
  for (int y = 0; y < size.y; ++y) {
    b.MoveChar(0, ' ', color, size.x);
    if (y < static_cast<int>(rows.size())) {
      const TTextRow& row = rows[static_cast<std::size_t>(y)];
      b.MoveStr(row.indent, row.text, color);
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

const TPalette& TStaticText::GetPalette() const {
  static const TPalette palette = MakePalette({6});
  return palette;
}

void TStaticText::SetText(std::string_view text) {
  text_ = text;
  DrawView();
}

}  // namespace tv

