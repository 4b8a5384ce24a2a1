# Cross-built test programs run under Wine in a throwaway prefix inside the
# build tree; the machine cannot run 32-bit programs, so only x86_64 runs them
# here. The 32-bit build's Windows tests run in an emulated 32-bit PC instead
# (PYROLUNE_EMULATE_WINDOWS32, see the README); turn it off to only build
# and check the 32-bit files.
set(PYROLUNE_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(PYROLUNE_WINE_RUN ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PYROLUNE_WINE_RUN} ${PYROLUNE_WINEPREFIX})
  set(PYROLUNE_RUN_WINDOWS_TESTS ON)
else()
  set(PYROLUNE_RUN_WINDOWS_TESTS OFF)
  option(PYROLUNE_EMULATE_WINDOWS32 "Run the 32-bit tests in an emulated 32-bit PC" ON)
endif()
