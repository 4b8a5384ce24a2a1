# Embeds the window layouts (under the names in PYROLUNE_LAYOUT_RESOURCES,
# "TFORM1", ...) and the icon (as "MAINICON", its pixels decoded while
# building by tools/iconpixels) into a Qt program under ":/pyrolune/",
# uncompressed, so that the program reads them in place. Tests embed the same
# files so that they load exactly what the program loads; WITHOUT leaves out
# the layouts of the names it lists.
function(pyrolune_add_qt_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WITHOUT")
  set(files)
  foreach(name layout IN ZIP_LISTS PYROLUNE_LAYOUT_RESOURCES PYROLUNE_LAYOUTS)
    if(NOT name IN_LIST arg_WITHOUT)
      set_source_files_properties(${layout} TARGET_DIRECTORY ${target} PROPERTIES QT_RESOURCE_ALIAS ${name})
      list(APPEND files ${layout})
    endif()
  endforeach()
  set(png ${PROJECT_SOURCE_DIR}/app/icon/pyrolune-120.png)
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/${target}-icon.pixels)
  add_custom_command(OUTPUT ${icon}
    COMMAND iconpixels ${png} ${icon}
    DEPENDS iconpixels ${png}
    COMMENT "Decoding the window icon for ${target}")
  set_source_files_properties(${icon} TARGET_DIRECTORY ${target} PROPERTIES QT_RESOURCE_ALIAS MAINICON)
  # rcc's first format stores no file times, which a fresh checkout changes;
  # nothing here asks a resource for its time.
  qt_add_resources(${target} "${target}_resources" PREFIX "/pyrolune" BASE ${PROJECT_SOURCE_DIR}
    OPTIONS --no-compress --format-version 1 FILES ${files} ${icon})
endfunction()
