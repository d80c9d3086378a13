#pragma once
// TGameTitle: a saved game's title as the file list keeps it, at most
// kMaxTitle characters held in the entry itself: a directory of thousands
// of games needs no allocation for each title, nor a release of each.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace filedialogs {

// The most characters of a game's title the list keeps.
inline constexpr std::size_t kMaxTitle = 28;

class TGameTitle {
 public:
  TGameTitle() = default;
  // text cut to kMaxTitle characters.
  explicit TGameTitle(std::string_view text) : size_(static_cast<std::uint8_t>(std::min(text.size(), kMaxTitle))) {
    text.copy(chars_.data(), size_);
  }

  std::string_view View() const { return {chars_.data(), size_}; }
  operator std::string_view() const { return View(); }
  operator std::string() const { return std::string(View()); }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  friend bool operator==(const TGameTitle& a, std::string_view b) { return a.View() == b; }

 private:
  std::array<char, kMaxTitle> chars_{};
  std::uint8_t size_ = 0;
};

}  // namespace filedialogs
