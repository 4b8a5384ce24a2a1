#include "tests/windows/random_input/calculator_model.h"

#include <array>

#include "tests/windows/random_input/oracle.h"

namespace random_input {
namespace {

constexpr int kGroupSizes[] = {3, 2};
constexpr Control kItems[2][3] = {{Control::Scale0, Control::Scale1, Control::Scale2},
                                  {Control::Unit0, Control::Unit1, Control::Surface}};

// The calculator's tab stops in their order; a group stands for its items.
constexpr std::array kTabStops = {Control::Entry,  Control::Calculate, Control::StayOnTop,
                                  Control::Scale0, Control::Formulae,  Control::Unit0};

int TabIndexOf(Control control) {
  const auto [group, item] = GroupItemOf(control);
  const Control stop = group < 0 ? control : ItemControl(group, 0);
  for (std::size_t index = 0; index < kTabStops.size(); ++index) {
    if (kTabStops[index] == stop) {
      return static_cast<int>(index);
    }
  }
  return -1;
}

}  // namespace

std::pair<int, int> GroupItemOf(Control control) {
  for (int group = 0; group < 2; ++group) {
    for (int item = 0; item < kGroupSizes[group]; ++item) {
      if (kItems[group][item] == control) {
        return {group, item};
      }
    }
  }
  return {-1, -1};
}

Control ItemControl(int group, int item) {
  return kItems[group][item];
}

void CalculatorModel::Click(Control control) {
  if (control == Control::Surface) {
    return;
  }
  if (MoveFocus(control)) {
    ClickControl(control);
  }
}

void CalculatorModel::Tab(bool backwards) {
  const int count = static_cast<int>(kTabStops.size());
  const int from = TabIndexOf(focus_);
  const int to = ((from < 0 ? 0 : from) + (backwards ? count - 1 : 1)) % count;
  Control next = kTabStops[static_cast<std::size_t>(to)];
  // A group takes the focus on its selected item.
  if (const auto [group, item] = GroupItemOf(next); group >= 0) {
    next = ItemControl(group, group == 0 ? scale_ : unit_);
  }
  MoveFocus(next);
}

void CalculatorModel::Arrow(bool forwards) {
  const auto [group, item] = GroupItemOf(focus_);
  if (group < 0) {
    return;
  }
  const int count = kGroupSizes[group];
  const int to = (item + (forwards ? 1 : count - 1)) % count;
  focus_ = ItemControl(group, to);
  Select(group, to);
}

void CalculatorModel::Press(bool space) {
  switch (focus_) {
    case Control::Calculate:
    case Control::Formulae:
      ClickControl(focus_);
      break;
    case Control::StayOnTop:
      if (space) {
        ClickControl(focus_);
      }
      break;
    case Control::Entry:
    case Control::Surface:
      break;
    default:  // a group's item
      if (space) {
        ClickControl(focus_);
      }
      break;
  }
}

bool CalculatorModel::MoveFocus(Control to) {
  const bool leavesEntry = focus_ == Control::Entry && to != Control::Entry;
  focus_ = to;
  if (!leavesEntry) {
    return true;
  }
  const std::size_t before = boxes_.size();
  Calculate();
  return boxes_.size() == before;
}

void CalculatorModel::ClickControl(Control control) {
  switch (control) {
    case Control::Calculate:
      Calculate();
      break;
    case Control::StayOnTop:
      stayOnTop_ = !stayOnTop_;
      break;
    case Control::Formulae:
      formulaeRequested_ = true;
      break;
    case Control::Entry:
    case Control::Surface:
      break;
    default: {
      const auto [group, item] = GroupItemOf(control);
      Select(group, item);
      break;
    }
  }
}

// A group reports only a real change of its selection.
void CalculatorModel::Select(int group, int item) {
  int& selected = group == 0 ? scale_ : unit_;
  if (selected != item) {
    selected = item;
    Calculate();
  }
}

void CalculatorModel::Calculate() {
  const std::optional<std::int32_t> wavelength = ParseEntry(entry_);
  if (!wavelength) {
    Refuse();
  } else if (*wavelength == 0) {
    result_ = L"0";
  } else if (*wavelength < 0) {
    boxes_.push_back(L"Do not enter a negative number");
  } else {
    degrees_ = scale_ != kKelvin;
    saved_ = {*wavelength, scale_, unit_};
    result_ = TemperatureText(*wavelength, unit_, scale_, separator_);
  }
}

// The last accepted entry comes back with its scale; putting the scale back
// may already recalculate, in the unit then selected, and remember that unit.
void CalculatorModel::Refuse() {
  boxes_.push_back(entry_ + L" is not a valid whole number");
  entry_ = std::to_wstring(saved_.wavelength);
  Select(0, saved_.scale);
  Select(1, saved_.unit);
}

}  // namespace random_input
