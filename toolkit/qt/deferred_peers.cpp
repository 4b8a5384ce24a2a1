// Implements the deferred peers: until the widgets exist, a peer drops what
// the core pushes, since the core holds that state (text, visibility, check
// mark, item) and the widgets are made from the control as it is then. What
// the core does not hold is where it placed a label's text, the colour it
// chose for it and the fonts it fitted captions to: those are kept and given to the label's widget
// when it is made. Measuring needs no widget.

#include "toolkit/qt/deferred_peers.h"

#include <map>
#include <optional>

#include "toolkit/form.h"
#include "toolkit/label_fit.h"
#include "toolkit/qt/control_peers.h"

namespace tk::qt {
namespace {

class DeferredPeer final : public ControlPeer {
 public:
  explicit DeferredPeer(TControl& control) : control_(control) {}

  void Realize(FormWindow& window) {
    if (real_) {
      return;
    }
    real_ = CreateControlPeer(control_, window);
    if (placed_) {
      real_->PlaceText(placed_->box, placed_->font);
    }
    if (color_) {
      real_->SetTextColor(*color_);
    }
    for (const auto& [item, font] : captionFonts_) {
      real_->SetCaptionFont(item, font);
    }
  }

  void SetText(const std::string& utf8) override {
    Pass([&](ControlPeer& p) { p.SetText(utf8); });
  }
  void SetVisible(bool visible) override {
    Pass([&](ControlPeer& p) { p.SetVisible(visible); });
  }
  void Focus(int item, FocusCause cause) override {
    Pass([&](ControlPeer& p) { p.Focus(item, cause); });
  }
  void SelectAllText() override {
    Pass([](ControlPeer& p) { p.SelectAllText(); });
  }
  void SetChecked(bool checked) override {
    Pass([&](ControlPeer& p) { p.SetChecked(checked); });
  }
  void SetItemIndex(int index) override {
    Pass([&](ControlPeer& p) { p.SetItemIndex(index); });
  }
  TSize MeasureText(const std::string& utf8, const TFont& font) override {
    return MeasureTextLine(utf8, font);
  }
  void PlaceText(const TRect& box, const TFont& font) override {
    placed_ = TextPlacement{box, font};
    Pass([&](ControlPeer& p) { p.PlaceText(box, font); });
  }
  void SetTextColor(TColor color) override {
    color_ = color;
    Pass([&](ControlPeer& p) { p.SetTextColor(color); });
  }
  int CaptionRoom(int item) override { return CaptionRoomOf(control_, item); }
  void SetCaptionFont(int item, const TFont& font) override {
    captionFonts_[item] = font;
    Pass([&](ControlPeer& p) { p.SetCaptionFont(item, font); });
  }
  void Announce(const std::string& utf8) override {
    Pass([&](ControlPeer& p) { p.Announce(utf8); });
  }

 private:
  template <class Call>
  void Pass(Call call) {
    if (real_) {
      call(*real_);
    }
  }

  TControl& control_;
  std::optional<TextPlacement> placed_;
  std::optional<TColor> color_;
  std::map<int, TFont> captionFonts_;
  std::unique_ptr<ControlPeer> real_;
};

}  // namespace

std::unique_ptr<ControlPeer> CreateDeferredPeer(TControl& control, FormWindow* window) {
  auto peer = std::make_unique<DeferredPeer>(control);
  if (window) {
    peer->Realize(*window);
  }
  return peer;
}

void RealizeControlPeers(const TForm& form, FormWindow& window) {
  for (const auto& control : form.Controls()) {
    if (auto* deferred = dynamic_cast<DeferredPeer*>(control->Peer())) {
      deferred->Realize(window);
    }
  }
}

}  // namespace tk::qt
