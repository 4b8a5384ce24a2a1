# Two builds of one commit, in any folders and at any times, give the same
# bytes, so that anyone can check a download by rebuilding it.
# PYROLUNE_SOURCE_DATE_EPOCH is the one time that goes into what ships:
# SOURCE_DATE_EPOCH when the builder sets it, else the last commit's time.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(PYROLUNE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE PYROLUNE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_failed ERROR_QUIET)
  endif()
  if(NOT GIT_FOUND OR git_failed)
    # Outside a clone: a fixed time, the earliest a zip can hold, still
    # repeats.
    set(PYROLUNE_SOURCE_DATE_EPOCH 315532800)
    message(STATUS "No commit to date the packages by: they carry 1980-01-01")
  endif()
endif()
if(NOT PYROLUNE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH '${PYROLUNE_SOURCE_DATE_EPOCH}' is not a count of seconds")
endif()
set(CPACK_PYROLUNE_SOURCE_DATE_EPOCH ${PYROLUNE_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/source-date.cmake)

# No build folder in any binary: the file names that __FILE__ and the debug
# information carry start from fixed names instead.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=/usr/src/pyrolune
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=/usr/src/pyrolune/build)

# The linker stamps a Windows program with the time it links it.
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()

# pyrolune_add_reproducible_test(CONFIGURE PACKAGE PATTERN...): the test that
# this build's packages (the files matching each PATTERN, which the
# workflow's package step makes) come out the same from a second build of the
# same sources in another folder, by the presets CONFIGURE and PACKAGE.
function(pyrolune_add_reproducible_test configure package)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(script ${PROJECT_SOURCE_DIR}/tests/packaging/reproducible.sh)
  add_test(NAME packaging.reproducible
    COMMAND ${CMAKE_COMMAND} -E env CMAKE=${CMAKE_COMMAND} CPACK=${CMAKE_CPACK_COMMAND}
      PYTHON=${Python3_EXECUTABLE}
      sh ${script} ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${PYROLUNE_SOURCE_DATE_EPOCH}
      ${configure} ${package} ${ARGN})
  pyrolune_label_tests(packaging packaging.reproducible)
  set_tests_properties(packaging.reproducible PROPERTIES TIMEOUT 1800)
endfunction()
