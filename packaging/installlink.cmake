# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Install-time part of qb_install_link: creates QB_LINK -> QB_LINK_TARGET below
# DESTDIR. The link is relative when both lie below the same top-level
# directory (as Debian wants within /usr), else absolute.
string(REGEX MATCH "^/[^/]*" qb_link_top "${QB_LINK}")
string(REGEX MATCH "^/[^/]*" qb_target_top "${QB_LINK_TARGET}")
get_filename_component(qb_link_dir "${QB_LINK}" DIRECTORY)
if(qb_link_top STREQUAL qb_target_top)
  file(RELATIVE_PATH qb_points_to "${qb_link_dir}" "${QB_LINK_TARGET}")
else()
  set(qb_points_to "${QB_LINK_TARGET}")
endif()
set(qb_installed "$ENV{DESTDIR}${QB_LINK}")
message(STATUS "Installing: ${qb_installed} -> ${qb_points_to}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${qb_link_dir}")
file(REMOVE "${qb_installed}")
file(CREATE_LINK "${qb_points_to}" "${qb_installed}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${qb_installed}")
