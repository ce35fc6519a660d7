# The Debian package made by scripts/package.sh (or `cpack -G DEB` in a build folder):
# everything the install rules place, under /usr, with the Debian-only files beside it.
set(CPACK_PACKAGE_NAME zeto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Whoever builds the package for a distribution names themselves here; the placeholder's mail
# host is not real, and the package's lintian override says so.
set(ZETO_PLACEHOLDER_CONTACT "ZETO packager <packager@localhost>")
set(ZETO_PACKAGE_CONTACT "${ZETO_PLACEHOLDER_CONTACT}" CACHE STRING
    "Maintainer of the Debian package: \"Name <address>\"")
set(CPACK_PACKAGE_CONTACT "${ZETO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Japanese screen saver that shows the digits of pi and reads them aloud")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "ZETO fills the screen with the characters of a text, by default the digits\n"
       "of pi, one at a time or tiled over the screen, coloured per digit or by\n"
       "gradients, and reads each aloud in Japanese. Its settings window (zeto /c)\n"
       "keeps a list of display settings.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The debugging information stays in the build.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries come from dpkg-shlibdeps; the rest the program needs at run time: the window
# system plugins, Qt's Japanese texts and the Japanese faces its default font names map to: the
# IPA faces, or Noto CJK, which the program takes where they are missing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, "
       "fonts-ipafont-gothic | fonts-noto-cjk, fonts-ipafont-mincho | fonts-noto-cjk")
# Native windows on a Wayland desktop; voices through a PulseAudio server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver, pulseaudio | pipewire-pulse")

# Only in the package: the Debian changelog, one entry for this release dated as the release
# (ZETO_RELEASE_TIME, cmake/Install.cmake), and the lintian overrides.
set(ZETO_DEBIAN_DIR ${CMAKE_SOURCE_DIR}/cmake/debian)
configure_file(${ZETO_DEBIAN_DIR}/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog.Debian @ONLY)
zeto_compressed_copy(${CMAKE_BINARY_DIR}/debian/changelog.Debian doc/changelog.Debian.gz)
if(ZETO_PACKAGE_CONTACT STREQUAL ZETO_PLACEHOLDER_CONTACT)
  set(ZETO_CONTACT_OVERRIDE [[

# The maintainer is a placeholder until whoever builds the package for a distribution sets
# ZETO_PACKAGE_CONTACT; its mail host is knowingly not a real one.
zeto: bogus-mail-host

# The changelog entry is signed by the same placeholder maintainer.
zeto: bogus-mail-host-in-debian-changelog]])
else()
  set(ZETO_CONTACT_OVERRIDE "")
endif()
configure_file(${ZETO_DEBIAN_DIR}/lintian-overrides.in ${CMAKE_BINARY_DIR}/debian/zeto @ONLY)
install(FILES ${ZETO_COMPRESSED_DIR}/doc/changelog.Debian.gz DESTINATION ${ZETO_DOC_DIR}
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_BINARY_DIR}/debian/zeto DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        COMPONENT debian EXCLUDE_FROM_ALL)

# The plain install, then the files only a Debian package carries (component "debian").
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};ZETO;Unspecified;/" "${CMAKE_BINARY_DIR};ZETO;debian;/")
include(CPack)
