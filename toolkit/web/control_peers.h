#pragma once

// The page element of each kind of control, in the client area of its form's
// frame.

#include <memory>

#include "toolkit/backend.h"

namespace tk::web {

std::unique_ptr<ControlPeer> CreateControlPeer(TControl& control, int frame);

}  // namespace tk::web
