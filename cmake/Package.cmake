# The Debian package made by `cpack -G DEB` in the build folder: everything the install rules
# place, under /usr.
set(CPACK_PACKAGE_NAME zeto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "ZETO developers <zeto@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Japanese screen saver that shows the digits of pi and reads them aloud")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "ZETO fills the screen with the characters of a text, by default the digits of pi, one\n"
       "at a time or tiled over the screen, coloured per digit or by gradients, and reads each\n"
       "aloud in Japanese. Its settings window (zeto /c) keeps a list of display settings.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The debugging information stays in the build.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries come from dpkg-shlibdeps; the rest the program needs at run time: the window
# system plugins, Qt's Japanese texts and the Japanese faces its default font names map to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver, pulseaudio")
include(CPack)
