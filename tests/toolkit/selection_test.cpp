// When a radio group reports a change of its selection: once, only for a real
// change, after the new item is in place, whether the user or the program
// made it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/toolkit/fixtures.h"

namespace tk_test {
namespace {

// What the group's handler found when it ran.
struct Report {
  int itemIndex;
  int shownIndex;

  bool operator==(const Report&) const = default;
};
using Reports = std::vector<Report>;

void PrintTo(const Report& report, std::ostream* out) {
  *out << "{ItemIndex " << report.itemIndex << ", shown " << report.shownIndex << "}";
}

class SelectionTest : public ProbeTest {
 protected:
  void SetUp() override {
    ProbeTest::SetUp();
    probe_->reaction = [this](tk::TObject* sender) {
      if (sender == &Group()) {
        reports_.push_back({Group().ItemIndex(), backend_.Control(Group()).itemIndex});
      }
    };
  }

  tk::TRadioGroup& Group() { return *probe_->RadioGroup1; }

  Reports reports_;
};

TEST_F(SelectionTest, LoadingTheLayoutReportsNothing) {
  EXPECT_TRUE(probe_->events.empty());
  EXPECT_EQ(backend_.Control(Group()).itemIndex, 0);
}

TEST_F(SelectionTest, ProgramAssignmentReportsOnceBeforeItReturns) {
  Group().SetItemIndex(2);
  EXPECT_EQ(reports_, (Reports{{2, 2}}));
  Group().SetItemIndex(2);
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(SelectionTest, UserClickReportsOnlyANewItem) {
  user_.Click(Group(), 1);
  EXPECT_EQ(reports_, (Reports{{1, 1}}));
  user_.Click(Group(), 1);
  user_.PressAndSlideOff(Group(), 2);
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_EQ(Group().ItemIndex(), 1);
}

TEST_F(SelectionTest, SpaceSelectsTheFocusedItem) {
  user_.PressAndSlideOff(Group(), 2);
  ASSERT_EQ(Group().ItemIndex(), 0);
  EXPECT_TRUE(user_.Press(tk::Key::Space));
  EXPECT_EQ(reports_, (Reports{{2, 2}}));
}

TEST_F(SelectionTest, ArrowKeysMoveSelectionAndFocusTogether) {
  struct Row {
    const char* name;
    int from;
    tk::Key key;
    tk::KeyModifiers modifiers;
    int to;
  };
  const Row rows[] = {
      {"Down to the next item", 0, tk::Key::Down, {}, 1},
      {"Right to the next item", 1, tk::Key::Right, {}, 2},
      {"Down from the last item wraps", 2, tk::Key::Down, {}, 0},
      {"Up to the previous item", 2, tk::Key::Up, {}, 1},
      {"Left to the previous item", 1, tk::Key::Left, {}, 0},
      {"Up from the first item wraps", 0, tk::Key::Up, {}, 2},
      {"Shift held", 0, tk::Key::Down, {.shift = true}, 0},
      {"Ctrl held", 0, tk::Key::Up, {.control = true}, 0},
      {"Alt held", 0, tk::Key::Right, {.alt = true}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Group().SetItemIndex(row.from);
    user_.Click(Group(), row.from);
    reports_.clear();
    const bool moves = row.to != row.from;
    // A key the core does not use goes back to the native control.
    EXPECT_EQ(user_.Press(row.key, row.modifiers), moves);
    EXPECT_EQ(reports_, (moves ? Reports{{row.to, row.to}} : Reports{}));
    EXPECT_EQ(backend_.focusedItem, row.to);
  }
}

// The focus may rest on an item that is not selected; an arrow that lands on
// the selected one still takes the focus there, without a report.
TEST_F(SelectionTest, ArrowOntoTheSelectedItemMovesOnlyTheFocus) {
  user_.PressAndSlideOff(Group(), 1);
  ASSERT_EQ(Group().ItemIndex(), 0);
  EXPECT_TRUE(user_.Press(tk::Key::Up));
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(backend_.focusedItem, 0);
}

}  // namespace
}  // namespace tk_test
