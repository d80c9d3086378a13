# `cpack -G DEB` in a build configured with -DVARNOK_STATIC_RUNTIME=OFF (as
# a distribution builds) makes varnok_VERSION_ARCH.deb from the install rules:
# the programs, their manual pages, the README and the copyright file, with
# the Debian changelog and the manual pages compressed as Debian wants them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnok)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Varnok developers <varnok@varnok.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode editor for Fantasy General saved games")
# The extended description; cpack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Varnok opens a saved game of the strategy game Fantasy General and changes
what the game stored about the battle in progress: the title, the turn, both
players' gold, the campaign difficulty, research funding, the two player
characters and, unit by unit, names, types, magic items, morale, experience,
losses and positions. It patches the file in place, writing only the fields
it edits, keeps a backup of the game and journals each save. It also browses
the game's unit types and prints reports. It runs full-screen in any
terminal, driven by keyboard and mouse.")

# The staging tree is complete here; the script adds changelog.gz and
# compresses the manual pages (gzip -9n: no name, no time stamp).
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(CPACK_VARNOK_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog)
set(CPACK_VARNOK_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_VARNOK_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/compress-docs.cmake)

include(CPack)
