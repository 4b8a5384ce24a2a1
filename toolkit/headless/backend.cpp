#include "toolkit/headless/backend.h"

namespace tk::headless {

std::unique_ptr<tk::ControlPeer> FormPeer::CreateControl(TControl&) {
  return std::make_unique<ControlPeer>();
}

std::optional<std::string> Backend::LoadResource(const std::string& name) {
  const auto resource = resources.find(name);
  if (resource == resources.end()) {
    return std::nullopt;
  }
  return resource->second;
}

std::unique_ptr<tk::FormPeer> Backend::CreateForm(TForm&) {
  return std::make_unique<FormPeer>();
}

}  // namespace tk::headless
