// Implements FormPeer for the page: the form's frame at its designed place in
// the page (a title bar with its caption and a close box, then a client area
// of its fixed size), fitted to the page's width and moved by its caption
// (backend.js), a region named by its caption; reports activation (a
// press or the focus arriving in another frame than the active one) and the
// close box; shows, hides and raises the frame; keeps a frame that stays on
// top above the others of the page.

#include "toolkit/web/form_peer.h"

#include "toolkit/core/form.h"
#include "toolkit/web/backend_parts.h"
#include "toolkit/web/control_peers.h"

// The page's side, in form_peer.js.
extern "C" {
int CreateFrame(const char* caption, int left, int top, int width, int height) noexcept;
void RemoveFrame(int id) noexcept;
void StackFrame(int id, int raise) noexcept;
void ShowFrame(int id) noexcept;
void HideFrame(int id) noexcept;
void SetFrameTop(int id, int top) noexcept;
void SetFrameInert(int id, int inert) noexcept;
void ActivateFrame(int id) noexcept;
}

namespace tk::web {
namespace {

class WebFormPeer final : public FormPeer {
 public:
  explicit WebFormPeer(TForm& form)
      : form_(form),
        frame_(CreateFrame(form.Caption().c_str(), form.Bounds().Left, form.Bounds().Top,
                           form.Bounds().Width, form.Bounds().Height)) {
    ReportsAbout(frame_, form);
  }
  WebFormPeer(const WebFormPeer&) = delete;
  WebFormPeer& operator=(const WebFormPeer&) = delete;
  ~WebFormPeer() override {
    ForgetReportsAbout(frame_);
    RemoveFrame(frame_);
  }

  int Frame() const { return frame_; }

  std::unique_ptr<ControlPeer> CreateControl(TControl& control) override {
    return CreateControlPeer(control, frame_);
  }

  void Show() override {
    StackFrame(frame_, 1);
    ShowFrame(frame_);
  }

  void Hide() override { HideFrame(frame_); }

  // Inert while the core locks the form out (a modal box is up): the page
  // gives the frame neither the mouse, nor the keys, nor the focus, and
  // assistive technology leaves it out.
  void SetEnabled(bool enabled) override { SetFrameInert(frame_, enabled ? 0 : 1); }

  void SetStayOnTop(bool stayOnTop) override {
    SetFrameTop(frame_, stayOnTop ? 1 : 0);
    StackFrame(frame_, 0);
  }

  void Activate() override {
    if (form_.Visible()) {
      ActivateFrame(frame_);
    }
  }

 private:
  TForm& form_;
  int frame_;
};

}  // namespace

std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) {
  return std::make_unique<WebFormPeer>(form);
}

int ElementOf(const TForm* form) {
  auto* peer = form ? dynamic_cast<WebFormPeer*>(form->Peer()) : nullptr;
  return peer ? peer->Frame() : -1;
}

}  // namespace tk::web
