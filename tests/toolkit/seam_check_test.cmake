# The seam check (cmake/check-seam.cmake) on a small tree of its own: each
# row is one include in a Qt back end's file and whether the check lets it
# pass. A check that let everything through would leave the build green while
# a back end reached into the core.
#
# usage: cmake -DCHECK=check-seam.cmake -DWORK=FOLDER -P seam_check_test.cmake
cmake_minimum_required(VERSION 3.25)

set(cases
  "seam|#include \"toolkit/backend.h\"|passes"
  "seam, input|#include \"toolkit/input.h\"|passes"
  "a control the seam hands over|#include \"toolkit/core/controls.h\"|passes"
  "own folder|#include \"toolkit/qt/form_peer.h\"|passes"
  "standard library|#include <vector>|passes"
  "platform|#include <QWidget>|passes"
  "generated beside it|#include \"form_peer.moc\"|passes"
  "the application object|#include \"toolkit/core/application.h\"|fails"
  "a core rule in angle brackets|#  include <toolkit/core/label_fit.h>|fails"
  "the core by a relative path|#include \"../core/form.h\"|fails"
  "another back end|#include \"toolkit/win32/fonts.h\"|fails"
  "the arithmetic|#include \"calc/temperature.h\"|fails")

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 include)
  list(GET fields 2 expected)
  set(tree ${WORK}/tree)
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/toolkit/backend.h "#pragma once\n")
  file(WRITE ${tree}/toolkit/input.h "#pragma once\n")
  file(WRITE ${tree}/toolkit/core/application.h "#pragma once\n")
  file(WRITE ${tree}/calc/temperature.h "#pragma once\n")
  file(WRITE ${tree}/toolkit/qt/backend.cpp
    "// a line; with [brackets] and a \\ in it\n#include \"toolkit/qt/backend_parts.h\"\n${include}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    set(outcome passes)
  else()
    set(outcome fails)
  endif()
  if(outcome STREQUAL "fails" AND NOT output MATCHES "toolkit/qt/backend.cpp:3: includes")
    set(outcome "fails without naming the file and line 3")
  endif()
  if(NOT outcome STREQUAL expected)
    message(NOTICE "${name} (${include}): ${outcome}, expected: ${expected}\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} of the seam check's cases went wrong")
endif()
