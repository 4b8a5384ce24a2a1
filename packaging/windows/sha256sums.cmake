# Run by CPack once the zips are made (CPACK_POST_BUILD_SCRIPTS): rewrites
# each so that a rebuild of the same commit gives the same bytes
# (repack-zip.py), checks that it holds what a user needs, then writes their
# sums and the installers' (which the build made) beside them in the format
# `sha256sum -c SHA256SUMS` reads, and the winget manifests of all four.
set(expected LICENSE.txt README.txt pyrolune.exe)
set(packages ${CPACK_PACKAGE_FILES})
foreach(package IN LISTS packages)
  get_filename_component(name ${package} NAME)
  execute_process(COMMAND ${CPACK_PYROLUNE_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/repack-zip.py
    ${package} ${CPACK_PYROLUNE_SOURCE_DATE_EPOCH} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${package}
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\n$" "" listing "${listing}")
  string(REPLACE "\n" ";" listing "${listing}")
  set(files "")
  foreach(entry IN LISTS listing)
    get_filename_component(file ${entry} NAME)
    if(NOT entry MATCHES "/$")
      list(APPEND files ${file})
    endif()
  endforeach()
  list(SORT files)
  if(NOT files STREQUAL expected)
    message(FATAL_ERROR "${name} holds '${files}', not '${expected}'")
  endif()
endforeach()
set(sums "")
set(downloads ${packages} ${CPACK_PYROLUNE_INSTALLERS})
list(SORT downloads)
foreach(download IN LISTS downloads)
  get_filename_component(name ${download} NAME)
  file(SHA256 ${download} sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
# The zips named above are CPack's working copies; the sums go beside the
# ones it hands out.
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
message(STATUS "sums written to ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS")

# The package managers' description of the same downloads, with their sums.
set(winget ${CPACK_PACKAGE_DIRECTORY}/winget)
file(REMOVE_RECURSE ${winget})
execute_process(COMMAND ${CPACK_PYROLUNE_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/winget-manifests.py
  ${winget} ${CPACK_PACKAGE_VERSION} ${CPACK_PYROLUNE_DOWNLOAD_URL} ${downloads}
  COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "winget manifests written to ${winget}")
