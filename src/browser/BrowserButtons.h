#pragma once
// The browser's two clusters: the class shown ("Display") and the order
// ("Sort by"). Each acts at every press and at every step of the cursor
// keys, so stepping through the items re-lists at each one.
#include <string>
#include <vector>

#include "controls/NotifyRadioButtons.h"

namespace browser {

class TUnitTypesDialog;

class TClassFilterButtons : public controls::TNotifyRadioButtons {
 public:
  TClassFilterButtons(const tv::TRect& bounds, std::vector<std::string> items, TUnitTypesDialog& browser);
  void Changed(int item) override;

 private:
  TUnitTypesDialog& browser_;
};

class TSortButtons : public controls::TNotifyRadioButtons {
 public:
  TSortButtons(const tv::TRect& bounds, std::vector<std::string> items, TUnitTypesDialog& browser);
  void Changed(int item) override;

 private:
  TUnitTypesDialog& browser_;
};

}  // namespace browser
