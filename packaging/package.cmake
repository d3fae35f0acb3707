# `cpack -G DEB` in the build folder makes the Debian package.
set(CPACK_PACKAGE_NAME trailcam-setup)
set(CPACK_PACKAGE_VENDOR "Trail Camera Setup developers")
set(CPACK_PACKAGE_CONTACT "Trail Camera Setup developers <trailcam-setup@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Prepare the settings files of trail cameras on their SD cards")
set(CPACK_PACKAGE_DESCRIPTION "Trail Camera Setup writes a trail camera's settings files (menu.dat and\n\
CFG.BIN) onto its SD card, in English or Chinese, and reads back what a card\n\
already holds. trailcam-cli shows, copies and compares the settings of many\n\
cards from a terminal.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the programs themselves; Qt also needs its platform plugins to
# open a window, the camera clock's time zone needs the zone database, Chinese text needs
# a font with its glyphs, and Qt's own texts (buttons, the folder picker) in the Chinese
# interface need Qt's translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, tzdata")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")

include(CPack)
