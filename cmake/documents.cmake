# The documents every installed Pyrolune carries, in the places and forms
# Debian's policy asks for: the licence as a machine-readable copyright file
# (made from LICENSE, so that the two never differ), the changelog and the
# manual page, both compressed without a timestamp so that builds repeat.
set(PYROLUNE_DOCUMENTS_DIR ${PROJECT_BINARY_DIR}/packaging)

# The copyright line and the permission notice of LICENSE, the latter as a
# copyright file's continuation lines: each indented by one space, a blank
# line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" copyright_line "${license}")
set(PYROLUNE_COPYRIGHT ${CMAKE_MATCH_1})
string(FIND "${license}" "Permission is hereby granted" notice_start)
if(NOT copyright_line OR notice_start LESS 0)
  message(FATAL_ERROR "LICENSE lacks its copyright line or its permission notice")
endif()
string(SUBSTRING "${license}" ${notice_start} -1 notice)
string(STRIP "${notice}" notice)
string(REGEX REPLACE "\n\n" "\n.\n" notice "${notice}")
string(REPLACE "\n" "\n " PYROLUNE_LICENSE_TEXT " ${notice}")
configure_file(${PYROLUNE_LINUX_DIR}/copyright.in ${PYROLUNE_DOCUMENTS_DIR}/copyright @ONLY)

find_program(PYROLUNE_GZIP gzip REQUIRED)
configure_file(${PYROLUNE_LINUX_DIR}/changelog ${PYROLUNE_DOCUMENTS_DIR}/changelog COPYONLY)
# The package's version carries a Debian revision (package.cmake), so Debian
# wants a changelog.Debian as well: the same entries, the latest under the
# package's own version.
file(READ ${PYROLUNE_LINUX_DIR}/changelog changelog)
string(REPLACE "pyrolune (${PROJECT_VERSION})"
  "pyrolune (${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})" changelog "${changelog}")
file(WRITE ${PYROLUNE_DOCUMENTS_DIR}/changelog.Debian "${changelog}")
configure_file(${PYROLUNE_LINUX_DIR}/pyrolune.1.in ${PYROLUNE_DOCUMENTS_DIR}/pyrolune.1 @ONLY)
set(compressed)
foreach(document IN ITEMS changelog changelog.Debian pyrolune.1)
  set(file ${PYROLUNE_DOCUMENTS_DIR}/${document})
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${PYROLUNE_GZIP} --best --no-name --keep --force ${file}
    DEPENDS ${file} VERBATIM)
  list(APPEND compressed ${file}.gz)
endforeach()
add_custom_target(pyrolune_documents ALL DEPENDS ${compressed})

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/pyrolune)
install(FILES ${PYROLUNE_DOCUMENTS_DIR}/copyright ${PYROLUNE_DOCUMENTS_DIR}/changelog.gz
  ${PYROLUNE_DOCUMENTS_DIR}/changelog.Debian.gz DESTINATION ${doc_dir})
install(FILES ${PYROLUNE_DOCUMENTS_DIR}/pyrolune.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
