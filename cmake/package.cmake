# Installs Pyrolune (install.cmake) and its documents (documents.cmake), and
# describes the Debian package that
# `cpack --preset deb` builds from those install rules. dpkg-shlibdeps
# (Debian's dpkg-dev) reads the program's shared libraries and writes Depends,
# so the Qt packages it names match the Qt it was built against.
include(install)
if(WIN32)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pyrolune)
set(CPACK_PACKAGE_VENDOR "The Pyrolune team")
# A placeholder address: replace it with the team's real one before publishing.
set(CPACK_PACKAGE_CONTACT "The Pyrolune team <team@pyrolune.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "temperature of a glowing body from its peak wavelength")
set(CPACK_PACKAGE_DESCRIPTION
  "Type the peak wavelength of a glowing body's light, in angstroms or\n"
  "nanometres, and Pyrolune tells you the body's temperature by Wien's\n"
  "displacement law, in kelvin, degrees Celsius or degrees Fahrenheit,\n"
  "exact to the last digit.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# Built on one Debian release, the package depends on that release's
# libraries; its revision names the release, as does its file's name:
# pyrolune_1.0.0-1~deb13_amd64.deb. A release without a number (testing,
# unstable) gets the plain revision 1.
file(STRINGS /etc/os-release debian_release REGEX "^VERSION_ID=")
string(REGEX REPLACE "^VERSION_ID=\"?([0-9]+)\"?$" "~deb\\1" debian_release "${debian_release}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "1${debian_release}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/pyrolune/pyrolune)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The face the layouts are measured for; without it captions are cut.
# dpkg-shlibdeps adds the libraries to this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)

set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/linux/directory-modes.cmake)

include(documents)
include(CPack)
