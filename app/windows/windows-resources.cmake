# Adds Pyrolune's Windows resources (icon, manifest, window layouts) to an
# executable target. windres finds the files named in pyrolune.rc beside the
# .rc itself, but writes no dependency file, so the files it embeds are listed
# here: editing a layout or the icon must rebuild the resource object.
get_filename_component(_pyrolune_root ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(_pyrolune_rc ${CMAKE_CURRENT_LIST_DIR}/pyrolune.rc)
set(_pyrolune_rc_inputs
  ${CMAKE_CURRENT_LIST_DIR}/pyrolune.manifest
  ${_pyrolune_root}/app/icon/pyrolune.ico
  ${_pyrolune_root}/ui/Unit1.layout
  ${_pyrolune_root}/ui/Unit2.layout)

function(pyrolune_add_windows_resources target)
  target_sources(${target} PRIVATE ${_pyrolune_rc})
  set_source_files_properties(${_pyrolune_rc} TARGET_DIRECTORY ${target}
    PROPERTIES OBJECT_DEPENDS "${_pyrolune_rc_inputs}")
endfunction()
