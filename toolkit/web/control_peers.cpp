// Implements ControlPeer for the page, one page element per kind of control,
// absolutely placed at the layout's pixels in its form's client area:
//   TLabel      a div; a named label (the result) is a polite live region
//   TEdit       an input of type text; reports the user's edits
//   TButton     a button that never clicks by itself
//   TCheckBox   a check box input with its caption, left of the square for
//               taLeftJustify; never toggles by itself
//   TRadioGroup a framed radiogroup with one radio input per item, none of
//               which ever selects itself
//   TPanel      a div with the panel's bevel
//   TMemo       a textarea: word wrap, no scroll bars, read-only on request
// Every control carries its layout's accessible name (accessibility.cpp);
// every windowed one is watched through control_window.cpp.

#include "toolkit/web/control_peers.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>

#include "toolkit/controls.h"
#include "toolkit/web/accessibility.h"
#include "toolkit/web/backend_parts.h"
#include "toolkit/web/control_window.h"

namespace tk::web {
namespace {

// clang-format off
EM_JS(int, CreateElement, (int frame, const char* tag, const char* name, int left, int top,
                           int width, int height), {
  var W = Module.pyrolune;
  var element = document.createElement(UTF8ToString(tag));
  element.className = "control";
  element.dataset.name = UTF8ToString(name);
  element.style.left = left + "px";
  element.style.top = top + "px";
  element.style.width = width + "px";
  element.style.height = height + "px";
  W.elements[frame].pyroluneClient.append(element);
  return W.add(element);
});
EM_JS(void, SetLook, (int id, int fontHeight, int bold, int color, int align, int visible), {
  var style = Module.pyrolune.elements[id].style;
  if (fontHeight) style.fontSize = Math.abs(fontHeight) + "px";
  if (bold) style.fontWeight = "bold";
  if (color >= 0) {
    style.color = "rgb(" + (color & 255) + "," + ((color >> 8) & 255) + "," + ((color >> 16) & 255) + ")";
  }
  style.textAlign = ["left", "right", "center"][align];
  Module.pyrolune.elements[id].hidden = !visible;
});
EM_JS(void, SetElementText, (int id, const char* text), {
  var element = Module.pyrolune.elements[id];
  var value = UTF8ToString(text);
  var target = element.querySelector(".caption") || element;
  if ("value" in target && target.tagName !== "BUTTON") target.value = value;
  else target.textContent = value;
});
EM_JS(void, SetElementHidden, (int id, int hidden), {
  Module.pyrolune.elements[id].hidden = hidden !== 0;
});
EM_JS(void, FocusElement, (int id, int item), {
  var element = Module.pyrolune.elements[id];
  var items = element.querySelectorAll("[data-item] input");
  var target = item >= 0 && items[item] ? items[item] : (element.querySelector("input") || element);
  target.focus();
});
EM_JS(void, SelectElementText, (int id), {
  Module.pyrolune.elements[id].select();
});
EM_JS(void, SetElementChecked, (int id, int checked), {
  Module.pyrolune.elements[id].querySelector("input").checked = checked !== 0;
});
EM_JS(void, SetElementItem, (int id, int index), {
  Module.pyrolune.elements[id].querySelectorAll("[data-item] input").forEach(function(radio, item) {
    radio.checked = item === index;
  });
});
EM_JS(void, MakeCheckBox, (int id, const char* caption, int captionLeft, int checked), {
  var element = Module.pyrolune.elements[id];
  element.classList.add("checkbox");
  if (captionLeft) element.classList.add("caption-left");
  var box = document.createElement("input");
  box.type = "checkbox";
  box.checked = checked !== 0;
  box.id = "pyrolune-" + id;
  var text = document.createElement("label");
  text.className = "caption";
  text.htmlFor = box.id;
  text.textContent = UTF8ToString(caption);
  element.append(box, text);
});
EM_JS(void, AddRadioItem, (int id, int item, const char* caption, int left, int top, int width,
                           int height, int checked), {
  var element = Module.pyrolune.elements[id];
  var wrapper = document.createElement("div");
  wrapper.className = "item";
  wrapper.dataset.item = item;
  wrapper.style.left = left + "px";
  wrapper.style.top = top + "px";
  wrapper.style.width = width + "px";
  wrapper.style.height = height + "px";
  var radio = document.createElement("input");
  radio.type = "radio";
  radio.name = "pyrolune-" + id;
  radio.id = "pyrolune-" + id + "-" + item;
  radio.checked = checked !== 0;
  var text = document.createElement("label");
  text.htmlFor = radio.id;
  text.textContent = UTF8ToString(caption);
  wrapper.append(radio, text);
  element.append(wrapper);
});
EM_JS(void, SetGroupCaption, (int id, const char* caption, int captionLine), {
  var element = Module.pyrolune.elements[id];
  element.classList.add("group");
  element.tabIndex = -1;
  element.style.setProperty("--caption-line", captionLine + "px");
  var legend = element.querySelector(".legend") || document.createElement("span");
  legend.className = "legend";
  legend.textContent = UTF8ToString(caption);
  legend.hidden = !legend.textContent;
  element.prepend(legend);
});
EM_JS(void, SetBevel, (int id, int cut, int width), {
  var style = Module.pyrolune.elements[id].style;
  style.borderWidth = cut ? width + "px" : "0";
  style.borderStyle = ["none", "inset", "outset"][cut];
});
EM_JS(void, SetMemo, (int id, int readOnly, int wordWrap), {
  var memo = Module.pyrolune.elements[id];
  memo.readOnly = readOnly !== 0;
  memo.wrap = wordWrap ? "soft" : "off";
});
EM_JS(void, SetEntry, (int id, int maxLength), {
  var entry = Module.pyrolune.elements[id];
  entry.type = "text";
  // The digit keyboard, without refusing a sign, blanks or a prefix.
  entry.inputMode = "numeric";
  if (maxLength > 0) entry.maxLength = maxLength;
});
// Laid out as a label's text is, in the page's styles and the user's (text
// spacing, a minimum font size), which a canvas would not follow.
EM_JS(void, MeasureLine, (const char* text, int pixels, int bold, int* size), {
  var W = Module.pyrolune;
  if (!W.measure) {
    W.measure = document.createElement("div");
    W.measure.setAttribute("aria-hidden", "true");
    W.measure.style.cssText = "position: absolute; left: 0; top: 0; visibility: hidden; " +
                              "white-space: pre; margin: 0; padding: 0; border: 0";
    document.body.append(W.measure);
  }
  W.measure.style.fontSize = pixels + "px";
  W.measure.style.fontWeight = bold ? "bold" : "normal";
  W.measure.textContent = UTF8ToString(text);
  var box = W.measure.getBoundingClientRect();
  HEAP32[size >> 2] = Math.ceil(box.width);
  HEAP32[(size >> 2) + 1] = Math.ceil(box.height);
});
// How wide a line the caption of a button, a check box or a radio item (-1
// for the control's own) may be, as the page lays the control out.
EM_JS(int, CaptionRoomOf, (int id, int item), {
  var element = Module.pyrolune.elements[id];
  var box = item >= 0 ? element.querySelectorAll("[data-item]")[item] : element;
  if (!box) return 0;
  // A window not yet shown has no layout: it is laid out shown for the
  // measure and hidden again before anything is painted.
  var shown = [];
  for (var up = box; up; up = up.parentElement) {
    if (up.hidden) { up.hidden = false; shown.push(up); }
  }
  var style = getComputedStyle(box);
  // The box's content less everything beside the caption: the indicator, its
  // margins and the gap, as the page lays them out in the user's styles too.
  var room = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  var children = Array.from(box.children).filter(function(child) { return child.tagName !== "LABEL"; });
  children.forEach(function(child) {
    var margins = getComputedStyle(child);
    room -= child.getBoundingClientRect().width + parseFloat(margins.marginLeft) +
            parseFloat(margins.marginRight);
  });
  if (children.length && box.children.length > 1) room -= parseFloat(style.columnGap) || 0;
  shown.forEach(function(hidden) { hidden.hidden = true; });
  return Math.max(1, Math.floor(room));
});
EM_JS(void, SetCaptionPixels, (int id, int item, int pixels), {
  var element = Module.pyrolune.elements[id];
  var box = item >= 0 ? element.querySelectorAll("[data-item]")[item] : element;
  var caption = box && (box.querySelector("label") || box);
  if (caption) caption.style.fontSize = pixels + "px";
});
// A line of text that only the page's and the user's styles resize: when it
// changes size, every label and control caption is fitted again.
EM_JS(void, ListenForTextMetrics, (), {
  var W = Module.pyrolune;
  var sample = document.createElement("div");
  sample.setAttribute("aria-hidden", "true");
  sample.style.cssText = "position: absolute; left: 0; top: 0; visibility: hidden; " +
                         "white-space: pre; margin: 0; padding: 0; border: 0; font-weight: bold";
  sample.textContent = "Peak wavelength";
  document.body.append(sample);
  var seen = null;
  new ResizeObserver(function() {
    var size = sample.offsetWidth + "x" + sample.offsetHeight;
    if (seen !== null && size !== seen) W.deliver({kind: 9, element: -1}, true);
    seen = size;
  }).observe(sample);
});
EM_JS(void, PlaceElement, (int id, int left, int top, int width, int height, int pixels, int bold), {
  var style = Module.pyrolune.elements[id].style;
  style.left = left + "px";
  style.top = top + "px";
  style.width = width + "px";
  style.height = height + "px";
  style.fontSize = pixels + "px";
  style.fontWeight = bold ? "bold" : "normal";
});
EM_JS(void, RemoveElement, (int id), {
  Module.pyrolune.elements[id].remove();
});
// clang-format on

// The platform's default face is the page's 12-pixel Liberation Sans.
constexpr int kDefaultPixels = 12;

}  // namespace

void WatchTextMetrics() {
  ListenForTextMetrics();
}

namespace {

int PixelsOf(const TFont& font) {
  return font.Height != 0 ? std::abs(font.Height) : kDefaultPixels;
}

int AlignmentCode(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return 1;
    case TAlignment::taCenter:
      return 2;
    case TAlignment::taLeftJustify:
      break;
  }
  return 0;
}

TSize MeasuredLine(const std::string& utf8, const TFont& font) {
  int size[2] = {0, 0};
  MeasureLine(utf8.c_str(), PixelsOf(font), font.Bold ? 1 : 0, size);
  return {size[0], size[1]};
}

// Owns the control's element for as long as the core keeps the peer.
class ElementPeer : public ControlPeer {
 public:
  ElementPeer(const ElementPeer&) = delete;
  ElementPeer& operator=(const ElementPeer&) = delete;
  ~ElementPeer() override { RemoveElement(element_); }

  void SetText(const std::string& utf8) override { SetElementText(element_, utf8.c_str()); }
  void SetVisible(bool visible) override { SetElementHidden(element_, visible ? 0 : 1); }

 protected:
  ElementPeer(const TControl& control, int frame, const char* tag, TAlignment alignment)
      : element_(CreateElement(frame, tag, control.Name().c_str(), control.Bounds().Left,
                               control.Bounds().Top, control.Bounds().Width,
                               control.Bounds().Height)) {
    const TFont& font = control.Font();
    const int color =
        font.Color == TColor::clDefault ? -1 : static_cast<int>(static_cast<unsigned>(font.Color));
    SetLook(element_, font.Height, font.Bold ? 1 : 0, color, AlignmentCode(alignment),
            control.Visible() ? 1 : 0);
  }

  int element_;
};

class LabelPeer final : public ElementPeer {
 public:
  LabelPeer(TLabel& label, int frame)
      : ElementPeer(label, frame, "div", label.Alignment()), name_(label.AccessibleName()) {
    MarkLabel(element_, name_);
    SetText(label.Caption());
  }

  TSize MeasureText(const std::string& utf8, const TFont& font) override {
    return MeasuredLine(utf8, font);
  }

  void PlaceText(const TRect& box, const TFont& font) override {
    PlaceElement(element_, box.Left, box.Top, box.Width, box.Height, PixelsOf(font),
                 font.Bold ? 1 : 0);
  }

  // Told with the label's name: a screen reader takes the label's own text
  // change as a live region's too (it is a status, if not live), and drops
  // the same text told next as a repeat.
  void Announce(const std::string& utf8) override {
    web::Announce(name_.empty() ? utf8 : name_ + " " + utf8);
  }

 private:
  std::string name_;
};

// A control that can hold the focus, watched through control_window.cpp.
class WindowedPeer : public ElementPeer {
 public:
  ~WindowedPeer() override { UnwatchControl(element_); }

  void Focus(int item, FocusCause) override { FocusElement(element_, item); }

 protected:
  WindowedPeer(TWinControl& control, int frame, const char* tag, TAlignment alignment)
      : ElementPeer(control, frame, tag, alignment) {
    NameControl(element_, control.AccessibleName());
  }
};

// A button, a check box or a radio group: its captions are fitted by the core
// to the room the page's layout leaves them, measured as a label's text is.
class CaptionedPeer : public WindowedPeer {
 public:
  TSize MeasureText(const std::string& utf8, const TFont& font) override {
    return MeasuredLine(utf8, font);
  }
  int CaptionRoom(int item) override { return CaptionRoomOf(element_, item); }
  void SetCaptionFont(int item, const TFont& font) override {
    SetCaptionPixels(element_, item, PixelsOf(font));
  }

 protected:
  using WindowedPeer::WindowedPeer;
};

class EditPeer final : public WindowedPeer {
 public:
  EditPeer(TEdit& edit, int frame) : WindowedPeer(edit, frame, "input", edit.Alignment()) {
    SetEntry(element_, edit.MaxLength());
    SetText(edit.Text());
    WatchControl(element_, edit, Clicks::Ignored);
  }

  void SelectAllText() override { SelectElementText(element_); }
};

class ButtonPeer final : public CaptionedPeer {
 public:
  ButtonPeer(TButton& button, int frame)
      : CaptionedPeer(button, frame, "button", TAlignment::taCenter) {
    SetText(button.Caption());
    WatchControl(element_, button, Clicks::Reported);
  }
};

class CheckBoxPeer final : public CaptionedPeer {
 public:
  CheckBoxPeer(TCheckBox& checkBox, int frame)
      : CaptionedPeer(checkBox, frame, "div", TAlignment::taLeftJustify) {
    MakeCheckBox(element_, checkBox.Caption().c_str(),
                 checkBox.Alignment() == TAlignment::taLeftJustify ? 1 : 0,
                 checkBox.Checked() ? 1 : 0);
    WatchControl(element_, checkBox, Clicks::Reported);
  }

  void SetChecked(bool checked) override { SetElementChecked(element_, checked ? 1 : 0); }
};

class RadioGroupPeer final : public CaptionedPeer {
 public:
  RadioGroupPeer(TRadioGroup& group, int frame)
      : CaptionedPeer(group, frame, "div", TAlignment::taLeftJustify), group_(group) {
    MarkRadioGroup(element_);
    SetText(group.Caption());
    const TRect client = group.ClientBounds();
    const int count = static_cast<int>(group.Items().size());
    for (int item = 0; item < count; ++item) {
      const TRect bounds = group.ItemBounds(item);
      AddRadioItem(element_, item, group.Items()[static_cast<std::size_t>(item)].c_str(),
                   client.Left + bounds.Left, client.Top + bounds.Top, bounds.Width, bounds.Height,
                   item == group.ItemIndex() ? 1 : 0);
    }
    WatchControl(element_, group, Clicks::Reported);
  }

  void SetText(const std::string& utf8) override {
    SetGroupCaption(element_, utf8.c_str(), group_.ClientBounds().Top);
  }

  void SetItemIndex(int index) override { SetElementItem(element_, index); }

 private:
  TRadioGroup& group_;
};

class PanelPeer final : public WindowedPeer {
 public:
  PanelPeer(TPanel& panel, int frame) : WindowedPeer(panel, frame, "div", TAlignment::taCenter) {
    SetBevel(element_, static_cast<int>(panel.BevelOuter()), panel.BevelWidth());
    WatchControl(element_, panel, Clicks::Reported);
  }
};

class MemoPeer final : public WindowedPeer {
 public:
  MemoPeer(TMemo& memo, int frame)
      : WindowedPeer(memo, frame, "textarea", TAlignment::taLeftJustify) {
    SetMemo(element_, memo.ReadOnly() ? 1 : 0, memo.WordWrap() ? 1 : 0);
    SetText(memo.Text());
    WatchControl(element_, memo, Clicks::Ignored);
  }
};

}  // namespace

std::unique_ptr<ControlPeer> CreateControlPeer(TControl& control, int frame) {
  switch (control.Kind()) {
    case ControlKind::Label:
      return std::make_unique<LabelPeer>(static_cast<TLabel&>(control), frame);
    case ControlKind::Edit:
      return std::make_unique<EditPeer>(static_cast<TEdit&>(control), frame);
    case ControlKind::Button:
      return std::make_unique<ButtonPeer>(static_cast<TButton&>(control), frame);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBoxPeer>(static_cast<TCheckBox&>(control), frame);
    case ControlKind::RadioGroup:
      return std::make_unique<RadioGroupPeer>(static_cast<TRadioGroup&>(control), frame);
    case ControlKind::Panel:
      return std::make_unique<PanelPeer>(static_cast<TPanel&>(control), frame);
    case ControlKind::Memo:
      return std::make_unique<MemoPeer>(static_cast<TMemo&>(control), frame);
  }
  return nullptr;
}

}  // namespace tk::web
