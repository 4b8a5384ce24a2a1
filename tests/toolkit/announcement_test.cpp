// What assistive technology is told of a label's new captions: a live label's
// real changes, each once, measured against what it last had (shown or told);
// nothing for the same text again, for a text the screen never showed, or for
// a label that is not live.

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "tests/toolkit/fixtures.h"
#include "toolkit/core/application.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/form.h"

namespace tk_test {
namespace {

// A live label (named, as the result is) and a plain one beside it.
class TLabelsForm : public tk::TForm {
 public:
  TLabelsForm() : TForm("TLabelsForm") {
    PublishControl("Live", Live);
    PublishControl("Plain", Plain);
  }

  tk::TLabel* Live = nullptr;
  tk::TLabel* Plain = nullptr;
};

constexpr char kLabelsLayout[] = R"(Labels: TLabelsForm {
  Caption = "Labels"
  ClientWidth = 200
  ClientHeight = 60
  Live: TLabel {
    AccessibleName = "Result"
    Caption = "0"
  }
  Plain: TLabel {
    Top = 30
    Caption = "0"
  }
}
)";

// Done to both labels alike, or to their window.
using Step = std::function<void(TLabelsForm&)>;

Step Caption(const char* text) {
  return [text](TLabelsForm& form) {
    form.Live->SetCaption(text);
    form.Plain->SetCaption(text);
  };
}
Step ShowLabels(bool visible) {
  return [visible](TLabelsForm& form) {
    form.Live->SetVisible(visible);
    form.Plain->SetVisible(visible);
  };
}
const Step kShow = [](TLabelsForm& form) { form.Show(); };
const Step kHide = [](TLabelsForm& form) { form.Hide(); };

class AnnouncementTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    backend_.resources["TLABELSFORM"] = kLabelsLayout;
  }

  // A fresh window; the application clears its variable when it ends.
  TLabelsForm& NewForm() {
    tk::Application.CreateForm(forms_.emplace_back());
    return *forms_.back();
  }

 private:
  std::list<TLabelsForm*> forms_;
};

TEST_F(AnnouncementTest, ALiveLabelTellsEachRealChangeOnceAndAPlainOneNothing) {
  struct Row {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> announced;
  };
  const Row rows[] = {
      {"a new text", {kShow, Caption("5,796")}, {"5,796"}},
      {"the same text again", {kShow, Caption("5,796"), Caption("5,796")}, {"5,796"}},
      {"the text the window first showed", {kShow, Caption("0")}, {}},
      {"each change, and back",
       {kShow, Caption("5,796"), Caption("5,522"), Caption("5,796")},
       {"5,796", "5,522", "5,796"}},
      {"before the first show, then shown",
       {Caption("5,796"), kShow, Caption("5,796"), Caption("0")},
       {"0"}},
      {"while the window is hidden, then shown again",
       {kShow, kHide, Caption("5,796"), kShow, Caption("5,796"), Caption("0")},
       {"0"}},
      {"while the label is hidden, then shown again",
       {kShow, ShowLabels(false), Caption("5,796"), ShowLabels(true), Caption("5,796"),
        Caption("0")},
       {"0"}},
      {"a window shown again",
       {kShow, Caption("5,796"), kHide, kShow, Caption("5,796")},
       {"5,796"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TLabelsForm& form = NewForm();
    for (const Step& step : row.steps) {
      step(form);
    }
    EXPECT_EQ(backend_.Control(*form.Live).announced, row.announced);
    EXPECT_EQ(backend_.Control(*form.Plain).announced, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tk_test
