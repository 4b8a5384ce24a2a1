#pragma once

// A form's window in the page: a frame at the form's position with a title
// bar (caption, close box) above a client area of the form's fixed size, on
// which the controls lie at their layout's pixels.

#include <memory>

#include "toolkit/backend.h"

namespace tk::web {

std::unique_ptr<FormPeer> CreateFormPeer(TForm& form);

}  // namespace tk::web
