# The native release build, which the Debian package ships, takes the
# distribution's hardening flags as Debian's own packages do: what
# dpkg-buildflags adds with every hardening feature on, over what it gives
# with all of them off. Its other flags (optimisation, debug information)
# stay the build type's own.
if(WIN32 OR CMAKE_CROSSCOMPILING OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  return()
endif()
find_program(PYROLUNE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# pyrolune_hardening_flags(VARIABLE OUT): the hardening part of dpkg-buildflags'
# VARIABLE (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list.
function(pyrolune_hardening_flags variable out)
  foreach(features IN ITEMS +all -all)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${features}
        ${PYROLUNE_DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags_${features} UNIX_COMMAND "${flags}")
  endforeach()
  set(hardening ${flags_+all})
  if(flags_-all)
    list(REMOVE_ITEM hardening ${flags_-all})
  endif()
  set(${out} ${hardening} PARENT_SCOPE)
endfunction()

pyrolune_hardening_flags(CPPFLAGS hardening_cppflags)
pyrolune_hardening_flags(CXXFLAGS hardening_cxxflags)
pyrolune_hardening_flags(LDFLAGS hardening_ldflags)
message(STATUS "Hardening: ${hardening_cppflags} ${hardening_cxxflags} ${hardening_ldflags}")
add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
add_link_options(${hardening_ldflags})
