// Implements FormPeer for the page: the form's frame at its designed place in
// the page (a title bar with its caption and a close box, then a client area
// of its fixed size), fitted to the page's width and moved by its caption
// (backend.cpp), a region named by its caption; reports activation (a
// press or the focus arriving in another frame than the active one) and the
// close box; shows, hides and raises the frame; keeps a frame that stays on
// top above the others of the page.

#include "toolkit/web/form_peer.h"

#include <emscripten.h>

#include "toolkit/form.h"
#include "toolkit/web/backend_parts.h"
#include "toolkit/web/control_peers.h"

namespace tk::web {
namespace {

// clang-format off
EM_JS(int, CreateFrame, (const char* caption, int left, int top, int width, int height), {
  var W = Module.pyrolune;
  var frame = document.createElement("div");
  frame.className = "form";
  frame.hidden = true;
  frame.setAttribute("role", "region");
  frame.setAttribute("aria-label", UTF8ToString(caption));
  // The outer size: a border of 1 around the title bar and client area.
  frame.pyroluneDesigned = {left: left, top: top, width: width + 2, height: height + 24};
  var bar = document.createElement("div");
  bar.className = "titlebar";
  var title = document.createElement("span");
  title.textContent = UTF8ToString(caption);
  var close = document.createElement("button");
  close.className = "close";
  close.tabIndex = -1;
  close.setAttribute("aria-label", "Close");
  close.textContent = "\u00d7";
  bar.append(title, close);
  var client = document.createElement("div");
  client.className = "client";
  client.style.width = width + "px";
  client.style.height = height + "px";
  frame.append(bar, client);
  W.desktop.append(frame);
  var id = W.add(frame);
  frame.pyroluneClient = client;
  frame.pyroluneTop = false;
  W.moveByCaption(frame, bar);
  // A press brings the frame forward, as a window manager raises a window
  // that is clicked; activation is the core's to hear.
  frame.addEventListener("mousedown", function() { W.stack(frame, true); }, true);
  var activate = function() {
    if (W.active !== id) {
      W.active = id;
      W.deliver({kind: 6, element: id}, false);
    }
  };
  frame.addEventListener("mousedown", activate, true);
  frame.addEventListener("focusin", activate, true);
  // A press on what takes no focus (a label, the client area, the caption,
  // the close box) leaves the focus where it is, as on the desktop; the
  // browser would move it to the page, from where Tab leaves the windows.
  frame.addEventListener("mousedown", function(event) {
    if (!event.target.closest("input, textarea")) event.preventDefault();
  });
  close.addEventListener("click", function(event) {
    event.preventDefault();
    W.deliver({kind: 7, element: id}, false);
  });
  return id;
});
EM_JS(void, RemoveFrame, (int id), {
  var W = Module.pyrolune;
  W.elements[id].remove();
  if (W.active === id) W.active = -1;
});
EM_JS(void, StackFrame, (int id, int raise), {
  var W = Module.pyrolune;
  W.stack(W.elements[id], raise !== 0);
});
EM_JS(void, ShowFrame, (int id), {
  var W = Module.pyrolune;
  W.hideLaidOut(W.elements[id]);
  W.elements[id].hidden = false;
  W.fit();
  if (W.active !== id) {
    // Activation reaches the core after the show, as a desktop announces it.
    W.active = id;
    W.queue.push({kind: 6, element: id});
  }
});
EM_JS(void, HideFrame, (int id), {
  var W = Module.pyrolune;
  W.hideLaidOut(null);
  W.elements[id].hidden = true;
  W.fit();
  if (W.active === id) {
    // The active window went away: the program as a whole is handed the
    // activation, as a desktop hands it on, and the core picks the window.
    W.active = -1;
    W.queue.push({kind: 10});
  }
});
EM_JS(void, SetFrameTop, (int id, int top), {
  Module.pyrolune.elements[id].pyroluneTop = top !== 0;
});
EM_JS(void, SetFrameInert, (int id, int inert), {
  Module.pyrolune.elements[id].inert = inert !== 0;
});
EM_JS(void, ActivateFrame, (int id), {
  var W = Module.pyrolune;
  if (W.active !== id) {
    W.active = id;
    W.queue.push({kind: 6, element: id});
  }
});
// clang-format on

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

  // Inert: the page gives the frame neither the mouse, nor the keys, nor the
  // focus, and assistive technology leaves it out, as behind a modal box.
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
