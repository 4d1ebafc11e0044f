# The Debian package: `cpack -G DEB` in the build folder (or scripts/package) makes
# quorix_<version>_<arch>.deb from what `cmake --install` installs.
set(CPACK_PACKAGE_NAME quorix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorix developers")
set(CPACK_PACKAGE_CONTACT "${QUORIX_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator that works like an adding machine with a paper tape")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quorix prints every number taken into a calculation on a tape beside the\n"
       "display and closes every total with a rule and a total line. The tape can be\n"
       "saved, loaded back and printed. It has four number systems, two memory banks,\n"
       "percent, add-tax, change and reciprocal keys, a unit converter and loan, area\n"
       "and volume calculators.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages come from dpkg-shlibdeps; the fonts are loaded at run time:
# Tahoma from fonts-wine, Liberation Sans and Mono for Arial and Courier New.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-wine")
# Qt's own texts (its file and print dialogs, message box buttons) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
