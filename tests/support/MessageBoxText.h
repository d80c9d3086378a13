#pragma once
// Reads the open message box off an 80-column memory screen: the box stands at
// columns 20 to 59, centred over the desktop (rows 7 to 14 when it is 8 rows
// high), its text area at columns 23 to 57 from its third row to the row
// above the buttons.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/UiHarness.h"

namespace test {

// The rows of the box's frame, top and bottom; {-1, -1} when none is shown.
inline std::pair<int, int> BoxFrameRows(UiHarness& ui) {
  const std::vector<std::string> screen = ui.Screen();
  const auto rows = static_cast<int>(screen.size());
  for (int top = 0; top < rows; ++top) {
    const std::string& row = screen[static_cast<std::size_t>(top)];
    if (row.size() < 60 || row[20] != '\xC9' || row[59] != '\xBB') continue;
    for (int bottom = top + 1; bottom < rows; ++bottom) {
      if (screen[static_cast<std::size_t>(bottom)][20] == '\xC8') return {top, bottom};
    }
  }
  return {-1, -1};
}

// The text rows of the box, without the blanks that centre them and without
// the empty rows after the text; nothing while no box is open.
inline std::vector<std::string> BoxText(UiHarness& ui) {
  std::vector<std::string> rows;
  if (ui.App().TopView() == &ui.App()) return rows;
  const auto [top, bottom] = BoxFrameRows(ui);
  for (int y = top + 2; top >= 0 && y < bottom - 2; ++y) {
    std::string row = ui.Row(y).substr(23, 35);
    const auto first = row.find_first_not_of(' ');
    row = first == std::string::npos ? std::string() : row.substr(first, row.find_last_not_of(' ') - first + 1);
    rows.push_back(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

namespace detail {

// Whether pattern, from p on, matches text from t on: '\x01' stands for a
// blank or nothing, '\x02' for any run of characters. With part, the text
// may end before the pattern does.
inline bool Matches(const std::string& pattern, std::size_t p, const std::string& text, std::size_t t,
                    bool part = false) {
  if (part && t == text.size()) return true;
  if (p == pattern.size()) return t == text.size();
  if (pattern[p] == '\x02') {
    for (std::size_t k = t; k <= text.size(); ++k)
      if (Matches(pattern, p + 1, text, k, part)) return true;
    return false;
  }
  if (pattern[p] == '\x01') {
    return (t < text.size() && text[t] == ' ' && Matches(pattern, p + 1, text, t + 1, part)) ||
           Matches(pattern, p + 1, text, t, part);
  }
  return t < text.size() && pattern[p] == text[t] && Matches(pattern, p + 1, text, t + 1, part);
}

}  // namespace detail

// Whether rows read as text wherever the lines were broken and however a
// long path was shortened: each break between two rows stands for one blank
// of text (a break at a blank or a carriage return) or for none (a path
// broken inside), and a "..." in a row for the part of a path the box left
// out. Empty rows are left out.
inline ::testing::AssertionResult RowsRead(const std::vector<std::string>& rows, const std::string& text,
                                           bool part = false) {
  std::string pattern;
  std::string shown;
  for (const std::string& row : rows) {
    if (row.empty()) continue;
    if (!shown.empty()) {
      pattern += '\x01';
      shown += '|';
    }
    shown += row;
    for (std::size_t at = 0, dots; at < row.size(); at = dots + 3) {
      dots = row.find("...", at);
      pattern.append(row, at, (dots == std::string::npos ? row.size() : dots) - at);
      if (dots == std::string::npos) break;
      pattern += '\x02';
    }
  }
  for (std::size_t from = 0; from < (part ? pattern.size() : 1); ++from)
    if (detail::Matches(pattern, from, text, 0, part)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the rows |" << shown << "| do not read as \"" << text << '"'
                                       << (part ? " anywhere" : "");
}

// The same for rows kept as one string, one row a line (BoxLines).
inline ::testing::AssertionResult RowsRead(const std::string& lines, const std::string& text) {
  std::vector<std::string> rows;
  std::size_t from = 0;
  for (std::size_t end; (end = lines.find('\n', from)) != std::string::npos; from = end + 1)
    rows.push_back(lines.substr(from, end - from));
  rows.push_back(lines.substr(from));
  return RowsRead(rows, text);
}

// The text rows of the box as one string, one row a line, for RowsRead
// once the box is gone.
inline std::string BoxLines(UiHarness& ui) {
  std::string lines;
  for (const std::string& row : BoxText(ui)) lines += (lines.empty() ? "" : "\n") + row;
  return lines;
}

// Whether the open box says text somewhere in it, read as RowsRead does.
inline ::testing::AssertionResult BoxShows(UiHarness& ui, const std::string& text) {
  return RowsRead(BoxText(ui), text, true);
}

// Rows kept by BoxLines joined by blanks, as MessageText joins them.
inline std::string Joined(std::string lines) {
  for (char& c : lines)
    if (c == '\n') c = ' ';
  return lines;
}

// Whether the open box says text, wherever it broke its lines.
inline ::testing::AssertionResult BoxReads(UiHarness& ui, const std::string& text) {
  return RowsRead(BoxText(ui), text);
}

// The whole text of the box, its non-empty rows joined by blanks, so that a
// message wrapped at a blank reads as it was given.
inline std::string MessageText(UiHarness& ui) {
  std::string text;
  for (const std::string& row : BoxText(ui)) {
    if (row.empty()) continue;
    if (!text.empty()) text += ' ';
    text += row;
  }
  return text;
}

}  // namespace test
