# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (`make package`): documentation files Debian asks for and
# CPack's DEB generator, installing below /usr.
find_program(QB_GZIP gzip REQUIRED)
set(qb_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/quellbrett")

# Compressed as Debian wants them: gzip -9n, without name and time stamp.
function(qb_install_gzipped source destination)
  get_filename_component(name "${source}" NAME)
  string(REGEX REPLACE "\\.in$" "" name "${name}")
  configure_file("${source}" "${CMAKE_CURRENT_BINARY_DIR}/gz/${name}" @ONLY)
  add_custom_command(OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/gz/${name}.gz"
    COMMAND "${QB_GZIP}" -9nkf "${CMAKE_CURRENT_BINARY_DIR}/gz/${name}"
    DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/gz/${name}" VERBATIM)
  add_custom_target(qb_gz_${name} ALL DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/gz/${name}.gz")
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/gz/${name}.gz" DESTINATION "${destination}")
endfunction()

qb_install_gzipped(quellbrett.1 "${CMAKE_INSTALL_MANDIR}/man1")
qb_install_gzipped(oxlet.1 "${CMAKE_INSTALL_MANDIR}/man1")
qb_install_gzipped(changelog.in "${qb_doc_dir}")
install(FILES copyright DESTINATION "${qb_doc_dir}")
install(FILES lintian-overrides DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME quellbrett)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quellbrett)
set(CPACK_PACKAGE_VENDOR "The quellbrett authors")
set(CPACK_PACKAGE_CONTACT "The quellbrett authors <team@quellbrett.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming course for Linux phones and desktops")
set(CPACK_PACKAGE_DESCRIPTION "quellbrett leads through a German programming course, from the first C
program to a simple flow simulation. It checks six kinds of exercises, runs
the learner's code in C, C++, Rust and Python with output, error line and
plots, places new learners with an adaptive test and repeats what was learnt
as flash cards.

It brings oxlet, an interpreter for a teaching subset of Rust that explains
every error in German with the error codes of rustc.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUELLBRETT_WEB_URL}")
set(CPACK_STRIP_FILES ON)
# Install with DESTDIR below /usr, so that links are made for their real place.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: the QML modules the interface imports, Qt's platform
# plugins, the compilers tarn and tarnxx start, and Python for Python lessons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml6-module-qtquick, qml6-module-qtqml, qml6-module-qtqml-models, \
qml6-module-qtqml-workerscript, qml6-module-qtquick-window, qml6-module-qtquick-controls, \
qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qt6-qpa-plugins, gcc, g++, python3")
# numpy for the lessons that plot; Wayland for phone shells such as Phosh.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3-numpy, qt6-wayland")
include(CPack)
