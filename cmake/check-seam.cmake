# Fails when a back end (every folder of toolkit/ but core/) includes more of
# the project than the seam. A back end that reached into the core could keep
# a rule of its own beside the core's, and nothing would show it.
#
# A back end may include, of the project's own files:
#   - the seam, toolkit/backend.h and toolkit/input.h;
#   - the core headers that define what the seam hands it: controls.h and
#     form.h (the TControl and TForm a peer is made for, whose static
#     properties it reads), geometry.h (the rectangles, sizes, fonts and
#     colours of the seam's calls);
#   - its own folder's files.
# Everything else under a folder of the tree (another back end, the core's
# rules, calc/, ui/) is refused, quoted or in angle brackets, and so is a
# path that climbs out of the folder ("../"). The standard library, the
# platform's headers and files generated beside the source pass.
#
# usage: cmake -DROOT=TREE -P check-seam.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${ROOT}/toolkit")
  message(FATAL_ERROR "check-seam.cmake: -DROOT must name the tree, not '${ROOT}'")
endif()
set(seam toolkit/backend.h toolkit/input.h)
set(seam_types toolkit/core/controls.h toolkit/core/form.h toolkit/core/geometry.h)

file(GLOB top_entries RELATIVE "${ROOT}" "${ROOT}/*")
set(top_folders)
foreach(entry IN LISTS top_entries)
  if(IS_DIRECTORY "${ROOT}/${entry}" AND NOT entry MATCHES "^\\.")
    list(APPEND top_folders "${entry}")
  endif()
endforeach()

# Sets `fault` to why `back_end` may not include `path`, or to "".
function(judge_include back_end path)
  set(fault "" PARENT_SCOPE)
  string(REGEX MATCH "^[^/]*" first "${path}")
  if(path MATCHES "(^|/)\\.\\.(/|$)")
    set(fault "a path out of its folder" PARENT_SCOPE)
  elseif(NOT first IN_LIST top_folders OR path IN_LIST seam OR path IN_LIST seam_types
         OR path MATCHES "^toolkit/${back_end}/")
    return()
  elseif(path MATCHES "^toolkit/core/")
    set(fault "a core header" PARENT_SCOPE)
  elseif(path MATCHES "^toolkit/")
    set(fault "another back end's file" PARENT_SCOPE)
  else()
    set(fault "a file outside the toolkit" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/toolkit/*")
set(faults)
foreach(source IN LISTS sources)
  if(NOT source MATCHES "^toolkit/([^/]+)/.*\\.(h|hpp|c|cc|cpp|mm)$"
     OR CMAKE_MATCH_1 STREQUAL "core")
    continue()
  endif()
  set(back_end "${CMAKE_MATCH_1}")
  # One list item a line: what CMake lists would split on or group by goes.
  file(READ "${ROOT}/${source}" text)
  string(REGEX REPLACE "[][;\\]" "_" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      judge_include("${back_end}" "${CMAKE_MATCH_1}")
      if(fault)
        list(APPEND faults "${source}:${number}: includes ${CMAKE_MATCH_1}, ${fault}")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(JOIN seam_types ", " types)
  message(FATAL_ERROR "A back end includes only the seam (toolkit/backend.h, "
    "toolkit/input.h), the core headers of what the seam hands it (${types}), its own "
    "folder, the standard library and its platform (cmake/check-seam.cmake).")
endif()
