// Loads arbitrary text as each window's layout, through the real loader and
// the program's own window classes: the window must be built and shown, or
// the load must fail with an ELayoutError that names a line of the text and a
// problem.
// Any other outcome, a crash or another exception, is a fault.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/core/application.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/core/form.h"
#include "toolkit/headless/backend.h"
#include "ui/program_windows.h"

namespace {

// A final line end ends the last line; it starts no empty one after it.
int LineCount(std::string_view text) {
  if (text.ends_with('\n')) {
    text.remove_suffix(1);
  }
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

void Load(const WindowClass& window, std::string_view text) {
  const std::string resource = window.ResourceName();
  auto backend = std::make_unique<tk::headless::Backend>();
  backend->resources[resource] = std::string(text);
  tk::Application.SetBackend(std::move(backend));
  tk::RequireDerivedFormResource = true;
  tk::Application.Initialize();
  try {
    window.create();
    // Shown too: its controls' peers are made, and their texts placed and
    // fitted, only then.
    for (tk::TForm* form : tk::Application.Forms()) {
      form->Show();
    }
  } catch (const tk::ELayoutError& error) {
    if (error.Line() < 1 || error.Line() > LineCount(text) || error.Problem().empty()) {
      std::fprintf(stderr, "%s: no line of the text or no problem named: %s\n", resource.c_str(),
                   error.what());
      std::abort();
    }
  }
  tk::Application.Shutdown();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const WindowClass& window : ProgramWindows()) {
    Load(window, text);
  }
  return 0;
}
