// The field description names the unit fields as the editor labels them
// and holds them to the editor's ranges.
#include <gtest/gtest.h>

#include <string>

#include "EditorFixture.h"
#include "controls/WordInputLine.h"
#include "editor/MovedCheckBox.h"
#include "editor/StatusButtons.h"
#include "editor/UnitNameLine.h"
#include "gamedata/GameFields.h"
#include "gamedata/NameTables.h"
#include "platform/views/Button.h"
#include "platform/views/Label.h"

namespace editortest {
namespace {

// The label's text is the key between the two sides: LabelOf goes from a control to its text,
// Described from that text to the field. A wording changed on one side alone makes the lookup
// fail.
class FieldDescriptionTest : public EditorTest {
 protected:
  // The text of the label linked to view, without its hot-key marks.
  std::string LabelOf(const tv::TView* view) {
    for (tv::TView* v : dialog().Subviews())
      if (auto* label = dynamic_cast<tv::TLabel*>(v); label != nullptr && label->link == view)
        return gamedata::LabelText(label->GetText());
    return "";
  }
  // Null when no field has the name. The result points into the table, so it is good only while
  // that table lives.
  static const gamedata::TField* Described(const std::string& name) {
    for (const auto& f : gamedata::UnitRecordFields())
      if (f.Name == name) return &f;
    return nullptr;
  }
};

TEST_F(FieldDescriptionTest, UnitFieldsCarryTheEditorsLabelsAndRanges) {
  Open();
  auto& d = dialog();
  for (controls::TWordInputLine* line :
       {d.ColumnLine, d.RowLine, d.ExperienceLine, d.MoraleLine, d.DeadLine, d.WoundsLine}) {
    const std::string label = LabelOf(line);
    const gamedata::TField* field = Described(label);
    // Stops before the null pointer would be used below.
    ASSERT_NE(field, nullptr) << label;
    EXPECT_TRUE(field->HasRange) << label;
    EXPECT_EQ(field->Min, line->Min) << label;
    EXPECT_EQ(field->Max, line->Max) << label;
  }
  // No range is compared for these, just that a field of that name exists.
  const tv::TView* named[] = {d.UnitNameLine, d.MovedBox, d.StatusButtons};
  for (const tv::TView* view : named)
    EXPECT_NE(Described(LabelOf(view)), nullptr) << LabelOf(view);
  // A button carries its name in its own title, so no label is searched.
  for (const tv::TButton* button : {d.TypeButton, d.ItemButton})
    EXPECT_NE(Described(gamedata::LabelText(button->title)), nullptr) << button->title;
}

}  // namespace
}  // namespace editortest
