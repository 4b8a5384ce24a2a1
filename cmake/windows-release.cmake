# The Windows release, built from a Linux host: the program for each
# architecture is a project of its own, cross-built by mingw-w64 in release
# (ExternalProject), then stripped, checked (resources, imports, size) and
# packed with a plain-text readme and the licence into one zip and one
# installer per architecture; SHA256SUMS is written beside them.
include(ExternalProject)
include(windows-installer)

# What a download may weigh at most, in bytes, per executable.
set(PYROLUNE_EXE_SIZE_LIMIT 409600)

# pyrolune_windows_release(COMPONENT PROCESSOR STUB BITS RUNS_ON): one
# architecture; STUB is its installer's kind (pyrolune_windows_installer).
function(pyrolune_windows_release component processor stub bits runs_on)
  set(stage ${CMAKE_BINARY_DIR}/${component})
  set(exe ${stage}/pyrolune.exe)
  ExternalProject_Add(pyrolune_${component}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/${component}-build
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/mingw-${processor}.cmake
      -DCMAKE_BUILD_TYPE=Release
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target pyrolune
    INSTALL_COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
    # strip stamps the program it writes with the time, unless
    # SOURCE_DATE_EPOCH names one.
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PYROLUNE_SOURCE_DATE_EPOCH}
      ${processor}-w64-mingw32-strip -o ${exe} <BINARY_DIR>/app/pyrolune.exe
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)

  add_test(NAME ${component}_release_resources
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/windows/resources/check_resources.sh ${exe})
  add_test(NAME ${component}_release_size
    COMMAND ${CMAKE_COMMAND} -DFILE=${exe} -DLIMIT=${PYROLUNE_EXE_SIZE_LIMIT}
      -P ${PROJECT_SOURCE_DIR}/packaging/windows/check-size.cmake)
  set_tests_properties(${component}_release_resources ${component}_release_size
    PROPERTIES LABELS "fast;resources;release")

  pyrolune_windows_readme(${stage}/README.txt ${bits} ${runs_on})
  set(installer ${CMAKE_BINARY_DIR}/pyrolune-${PROJECT_VERSION}-${component}-setup.exe)
  pyrolune_windows_installer(pyrolune_${component}_installer ${installer} ${stub}
    ${exe} ${stage}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt)
  add_dependencies(pyrolune_${component}_installer pyrolune_${component})
  set(PYROLUNE_INSTALLERS ${PYROLUNE_INSTALLERS} ${installer} PARENT_SCOPE)
  install(PROGRAMS ${exe} DESTINATION . COMPONENT ${component})
  install(FILES ${stage}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt
    DESTINATION . COMPONENT ${component})
  string(TOUPPER ${component} upper)
  set(CPACK_ARCHIVE_${upper}_FILE_NAME pyrolune-${PROJECT_VERSION}-${component} PARENT_SCOPE)
endfunction()

pyrolune_windows_licence(${CMAKE_BINARY_DIR}/LICENSE.txt)
set(PYROLUNE_INSTALLERS "")
pyrolune_windows_release(win32 i686 x86-unicode 32-bit "32-bit or 64-bit Windows Vista or later")
pyrolune_windows_release(win64 x86_64 amd64-unicode 64-bit "64-bit Windows Vista or later")

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME pyrolune)
set(CPACK_PACKAGE_VENDOR "The Pyrolune developers")
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL win32 win64)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/windows/sha256sums.cmake)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(CPACK_PYROLUNE_PYTHON ${Python3_EXECUTABLE})
# The installers are made by the build; their sums go with the zips'.
set(CPACK_PYROLUNE_INSTALLERS ${PYROLUNE_INSTALLERS})
set(PYROLUNE_DOWNLOAD_URL
  "https://github.com/pyrolune/pyrolune/releases/download/v${PROJECT_VERSION}"
  CACHE STRING "Where the release's downloads are published, as the winget manifests name them")
set(CPACK_PYROLUNE_DOWNLOAD_URL ${PYROLUNE_DOWNLOAD_URL})
include(CPack)

pyrolune_add_reproducible_test(windows-release windows-release "*.zip" "*-setup.exe" SHA256SUMS
  "winget/*.yaml")
# The manifests are made with the packages, so this runs after them, with
# the comparison.
add_test(NAME packaging.winget
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/packaging/check-winget.py
    ${CMAKE_BINARY_DIR}/winget ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
pyrolune_label_tests(packaging packaging.winget)
