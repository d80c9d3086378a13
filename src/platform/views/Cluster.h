#pragma once
// TCluster: a group of '~'-marked items with one 16-bit value, the base of
// radio buttons and check boxes. Items run down the rows of the view and on
// into further columns; each column is as wide as its longest item plus the
// marker and a gap.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/views/View.h"

namespace tv {

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> items);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t state, bool enable) override;
  const TPalette& GetPalette() const override;

  // The data record is the value: 2 bytes, a std::uint16_t in host order.
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  // Whether item shows its mark; what pressing it does; what moving the
  // focused item onto it with a cursor key does (nothing by default).
  virtual bool Mark(int item) const = 0;
  virtual void Press(int item) = 0;
  virtual void MovedTo(int item);

  // Enables or disables the items whose bits are set in mask (item i is bit
  // i; items from 32 on are always enabled). Disabled items are drawn in the
  // disabled colour and skipped; with none enabled the cluster cannot be
  // selected.
  void SetButtonState(std::uint32_t mask, bool enable);
  bool ButtonState(int item) const;

  int ItemCount() const { return static_cast<int>(items_.size()); }
  const std::string& ItemText(int item) const { return items_[static_cast<std::size_t>(item)]; }
  // The item at a point in the view's coordinates, or -1.
  int FindItem(TPoint local) const;

  std::uint16_t value = 0;
  int sel = 0;  // the focused item
  std::uint32_t enableMask = 0xFFFFFFFF;

 protected:
  // The marker drawn before an item's text, 5 cells wide.
  virtual std::string_view Icon(bool marked) const = 0;

 private:
  static constexpr int kIconWidth = 5;
  int Rows() const { return size.y > 0 ? size.y : 1; }
  int ColumnX(int column) const;
  int ColumnWidth(int column) const;
  int ColumnCount() const;
  int NextEnabled(int from, int (TCluster::*step)(int) const) const;
  int Up(int item) const;
  int Down(int item) const;
  int LeftOf(int item) const;
  int RightOf(int item) const;
  void MoveSel(int item);
  void HandleMouse(TEvent& event);
  bool HandleKey(TEvent& event);

  std::vector<std::string> items_;
};

}  // namespace tv
