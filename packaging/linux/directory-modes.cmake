# Run by CPack once it has installed the package's files into its staging
# folder (CPACK_PRE_BUILD_SCRIPTS): the folders it made there follow the
# packer's umask, and the package takes their modes as they are, so a strict
# umask (077) would ship folders no one but root can enter. Every folder gets
# 0755, as in a package built with Debian's default umask.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${entry} AND NOT IS_SYMLINK ${entry})
    file(CHMOD ${entry} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
