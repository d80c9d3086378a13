#pragma once
// TCheckBoxes: each item is on or off on its own; the value holds item i in
// bit i (so at most 16 items carry a state).
#include "platform/views/Cluster.h"

namespace tv {

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;

  bool Mark(int item) const override;
  void Press(int item) override;  // toggles the item

 protected:
  std::string_view Icon(bool marked) const override;
};

}  // namespace tv
