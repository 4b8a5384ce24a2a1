# Installs Pyrolune the way a Linux desktop finds it: the program, its desktop
# entry, its AppStream metainfo and its icon in the hicolor theme, all named by
# one reverse-DNS application id. The Windows build is a single file and
# installs nothing.
if(WIN32)
  return()
endif()
include(GNUInstallDirs)

set(PYROLUNE_APP_ID io.github.pyrolune.Pyrolune)
# The date of this version's release, for the metainfo and the manual page;
# change it with project(VERSION).
set(PYROLUNE_RELEASE_DATE 2026-12-15)
set(PYROLUNE_LINUX_DIR ${PROJECT_SOURCE_DIR}/packaging/linux)
set(PYROLUNE_ICON_DIR ${PROJECT_SOURCE_DIR}/app/icon)

# Qt comes from the system's library directories and our own libraries are
# static, so the installed program needs no run path (and Debian forbids one);
# qt_standard_project_setup() would otherwise ask for $ORIGIN/../lib.
set_target_properties(pyrolune PROPERTIES INSTALL_RPATH "")
install(TARGETS pyrolune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PYROLUNE_LINUX_DIR}/${PYROLUNE_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${PYROLUNE_LINUX_DIR}/${PYROLUNE_APP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${PYROLUNE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${PYROLUNE_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Every size render.sh drew, renamed to the application id so that the
# desktop entry's Icon= finds it in any theme lookup.
file(GLOB pyrolune_icon_size_dirs CONFIGURE_DEPENDS RELATIVE ${PYROLUNE_ICON_DIR}/hicolor
  ${PYROLUNE_ICON_DIR}/hicolor/*x*)
foreach(size_dir IN LISTS pyrolune_icon_size_dirs)
  install(FILES ${PYROLUNE_ICON_DIR}/hicolor/${size_dir}/apps/pyrolune.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size_dir}/apps
    RENAME ${PYROLUNE_APP_ID}.png)
endforeach()
install(FILES ${PYROLUNE_ICON_DIR}/pyrolune.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${PYROLUNE_APP_ID}.svg)
