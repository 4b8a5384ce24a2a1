// layoutcheck [--program] FILE...: loads each window layout into its form
// class the way the program does, with no windows behind it, and reports the
// first fault of each file as FILE:LINE: PROBLEM. With --program the files
// must also be the program's layouts: one for each of its windows. The build
// runs it so that a broken or missing layout never reaches a program.

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/core/application.h"
#include "toolkit/core/exceptions.h"
#include "toolkit/headless/backend.h"
#include "ui/program_windows.h"

namespace {

std::string KnownClasses() {
  std::string names;
  for (const WindowClass& window : ProgramWindows()) {
    names += (names.empty() ? "" : ", ") + std::string(window.className);
  }
  return names;
}

const WindowClass& ClassOf(const std::string& layout, const std::string& path) {
  const tk::LayoutNode root = tk::ParseLayout(layout, path);
  const WindowClass* window = FindWindowClass(root.className);
  if (window == nullptr) {
    throw tk::ELayoutError(path, root.line,
                           "expected one of " + KnownClasses() + ", found " + root.className);
  }
  return *window;
}

// Builds the window with the layout as its resource; returns its class.
const WindowClass& Load(const std::string& layout, const std::string& path) {
  const WindowClass& window = ClassOf(layout, path);
  auto backend = std::make_unique<tk::headless::Backend>();
  backend->resources[window.ResourceName()] = layout;
  tk::Application.SetBackend(std::move(backend));
  window.create();
  tk::Application.Shutdown();
  return window;
}

// The class of the window the file's layout builds, or nullptr after
// reporting its fault.
const WindowClass* Check(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << path << ": cannot be read\n";
    return nullptr;
  }
  std::ostringstream layout;
  layout << file.rdbuf();
  try {
    return &Load(layout.str(), path);
  } catch (const tk::ELayoutError& error) {
    std::cerr << path << ":" << error.Line() << ": " << error.Problem() << "\n";
  } catch (const std::exception& error) {
    std::cerr << path << ": " << error.what() << "\n";
  }
  return nullptr;
}

// Whether the files hold one layout for each window of the program.
bool OnePerWindow(const std::map<std::string_view, std::vector<std::string>>& filesOf) {
  bool onePerWindow = true;
  for (const WindowClass& window : ProgramWindows()) {
    const auto files = filesOf.find(window.className);
    if (files == filesOf.end()) {
      std::cerr << "layoutcheck: no layout of " << window.className << " among the files\n";
      onePerWindow = false;
    } else if (files->second.size() > 1) {
      std::cerr << files->second[1] << ": a second layout of " << window.className << ", after "
                << files->second[0] << "\n";
      onePerWindow = false;
    }
  }
  return onePerWindow;
}

}  // namespace

int main(int argc, char** argv) {
  tk::RequireDerivedFormResource = true;
  const bool wholeProgram = argc > 1 && std::string_view(argv[1]) == "--program";
  const int first = wholeProgram ? 2 : 1;
  bool allGood = argc > first;
  std::map<std::string_view, std::vector<std::string>> filesOf;
  for (int i = first; i < argc; ++i) {
    if (const WindowClass* window = Check(argv[i])) {
      filesOf[window->className].push_back(argv[i]);
    } else {
      allGood = false;
    }
  }
  if (wholeProgram && allGood) {
    allGood = OnePerWindow(filesOf);
  }
  return allGood ? 0 : 1;
}
