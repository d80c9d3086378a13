#pragma once
// Checks of a dialog's layout: its controls in insertion order with their
// kinds, bounds and texts, each label naming the control inserted just
// before it; and the screen's colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/LongInputLine.h"
#include "platform/views/Button.h"
#include "platform/views/CheckBoxes.h"
#include "platform/views/Frame.h"
#include "platform/views/Group.h"
#include "platform/views/Label.h"
#include "platform/views/ListBox.h"
#include "platform/views/StaticText.h"
#include "support/UiHarness.h"

namespace editortest {

enum class Kind { Text, Label, Input, Number, Check, Button, List };

struct Placed {
  Kind kind;
  tv::TRect bounds;
  std::string text;  // static and label texts, button titles, the first check box
};

inline Kind KindOf(tv::TView* v) {
  if (dynamic_cast<tv::TLabel*>(v) != nullptr) return Kind::Label;
  if (dynamic_cast<tv::TStaticText*>(v) != nullptr) return Kind::Text;
  if (dynamic_cast<controls::TLongInputLine*>(v) != nullptr) return Kind::Number;
  if (dynamic_cast<tv::TInputLine*>(v) != nullptr) return Kind::Input;
  if (dynamic_cast<tv::TCheckBoxes*>(v) != nullptr) return Kind::Check;
  if (dynamic_cast<tv::TButton*>(v) != nullptr) return Kind::Button;
  return Kind::List;
}

inline std::string TextOf(tv::TView* v) {
  if (auto* t = dynamic_cast<tv::TStaticText*>(v)) return t->GetText();
  if (auto* b = dynamic_cast<tv::TButton*>(v)) return b->title;
  if (auto* c = dynamic_cast<tv::TCheckBoxes*>(v)) return c->ItemText(0);
  return "";
}

// The subviews of a window without its frame.
inline std::vector<tv::TView*> Controls(const tv::TGroup& g) {
  std::vector<tv::TView*> views;
  for (tv::TView* v : g.Subviews())
    if (dynamic_cast<tv::TFrame*>(v) == nullptr) views.push_back(v);
  return views;
}

inline void ExpectLayout(const tv::TGroup& g, const std::vector<Placed>& expected) {
  const std::vector<tv::TView*> views = Controls(g);
  ASSERT_EQ(views.size(), expected.size());
  for (std::size_t i = 0; i < views.size(); ++i) {
    SCOPED_TRACE("control #" + std::to_string(i + 1) + " " + expected[i].text);
    EXPECT_EQ(KindOf(views[i]), expected[i].kind);
    const tv::TRect r = views[i]->GetBounds();
    const tv::TRect& e = expected[i].bounds;
    EXPECT_TRUE(r == e) << r.a.x << "," << r.a.y << "," << r.b.x << "," << r.b.y;
    EXPECT_EQ(TextOf(views[i]), expected[i].text);
    if (auto* label = dynamic_cast<tv::TLabel*>(views[i]); label != nullptr && i > 0) {
      EXPECT_EQ(label->link, views[i - 1]);
    }
  }
}

// The attribute of unmapped palette entries never shows.
inline void ExpectNoErrorColour(test::UiHarness& ui) {
  constexpr std::uint8_t kErrorAttr = 0xCF;
  ui.Screen();  // repaints
  for (int y = 0; y < ui.Driver().Height(); ++y)
    for (int x = 0; x < ui.Driver().Width(); ++x) ASSERT_NE(ui.Attr(x, y), kErrorAttr) << "at " << x << "," << y;
}

// Attributes of the grey dialog's palette at the screen.
inline constexpr std::uint8_t kFrameActiveAttr = 0x7F;  // dialog entry 2
inline constexpr std::uint8_t kLabelAttr = 0x70;        // dialog entry 7

}  // namespace editortest
