# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): CPack dates
# every file of a package by SOURCE_DATE_EPOCH, here the build's one time
# (cmake/reproducible.cmake) whatever the packer's environment says.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_PYROLUNE_SOURCE_DATE_EPOCH})
