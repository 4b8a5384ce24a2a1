# The browser build with Emscripten: C++ exceptions (the core throws them;
# Emscripten's default would ignore them), and Asyncify, with which a handler
# waits for a modal box on its own stack. -fwasm-exceptions cannot be used:
# binaryen fails on it together with Asyncify.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "PYROLUNE_WEB needs Emscripten's toolchain (the web preset sets it)")
endif()
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The page's browser for the tests; the build itself needs none.
find_program(PYROLUNE_CHROMIUM NAMES chromium chromium-browser google-chrome)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Emscripten's JavaScript optimiser needs Debian's acorn, which a node that
# is not Debian's own does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
