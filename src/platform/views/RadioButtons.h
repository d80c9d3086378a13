#pragma once
// TRadioButtons: exactly one item is on; the value is its index. Moving the
// focused item with a cursor key turns that item on, as pressing it does.
#include "platform/views/Cluster.h"

namespace tv {

class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;

  bool Mark(int item) const override;
  void Press(int item) override;
  void MovedTo(int item) override;
  // The value also becomes the focused item.
  void SetData(const void* rec) override;

 protected:
  std::string_view Icon(bool marked) const override;
};

}  // namespace tv
