# Adds Pyrolune's Windows resources (icon, manifest, window layouts) to an
# executable target: a .rc of its own, written from pyrolune.rc.in with the
# layouts of the build's list, WITHOUT those of the names it lists. windres
# writes no dependency file, so the files it embeds are listed here: editing a
# layout or the icon must rebuild the resource object.
function(pyrolune_add_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WITHOUT")
  set(icon ${PROJECT_SOURCE_DIR}/app/icon/pyrolune.ico)
  set(manifest ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pyrolune.manifest)
  set(layouts)
  set(inputs ${icon} ${manifest})
  foreach(name layout IN ZIP_LISTS PYROLUNE_LAYOUT_RESOURCES PYROLUNE_LAYOUTS)
    if(NOT name IN_LIST arg_WITHOUT)
      string(APPEND layouts "${name} RCDATA \"${layout}\"\n")
      list(APPEND inputs ${layout})
    endif()
  endforeach()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pyrolune.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${inputs}")
endfunction()
