# The browser build with Emscripten: C++ exceptions (the core throws them;
# Emscripten's default would ignore them), and Asyncify, with which a handler
# waits for a modal box on its own stack. -fwasm-exceptions cannot be used:
# binaryen fails on it together with Asyncify.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "PYROLUNE_WEB needs Emscripten's toolchain (the web preset sets it)")
endif()
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The page's browser for the tests, and what opens its WebDriver BiDi
# socket; the build itself needs neither.
find_program(PYROLUNE_CHROMIUM NAMES chromium chromium-browser google-chrome)
find_program(PYROLUNE_CHROMEDRIVER chromedriver)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The page's fonts are read and cut down at build time with fontTools and
# Brotli from Debian's packages, which Debian's own python3 imports (a python3
# found first on the PATH may be another).
find_program(PYROLUNE_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
execute_process(COMMAND ${PYROLUNE_FONT_PYTHON} -c "import fontTools, brotli"
  RESULT_VARIABLE pyrolune_font_tools ERROR_QUIET)
if(NOT pyrolune_font_tools EQUAL 0)
  message(FATAL_ERROR "${PYROLUNE_FONT_PYTHON} cannot import fontTools and brotli: "
    "install python3-fonttools and python3-brotli (scripts/install-deps.sh web)")
endif()

# Emscripten's JavaScript optimiser needs Debian's acorn, which a node that
# is not Debian's own does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
