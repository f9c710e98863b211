# SPDX-FileCopyrightText: 2026 The quellbrett authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The app on the desktop and on phones: desktop entry, icon and AppStream
# metadata, all named by the application ID.
set(QB_APP_ID de.quellbrett.Quellbrett)
set(QUELLBRETT_WEB_URL "https://quellbrett.de" CACHE STRING
    "Web address of the project; the AppStream screenshots lie below <url>/screenshots/")
if(NOT QUELLBRETT_WEB_URL MATCHES "^https://[^ ]+[^/ ]$")
  message(FATAL_ERROR "QUELLBRETT_WEB_URL must be an https:// address without a trailing slash")
endif()

find_program(QB_RSVG_CONVERT rsvg-convert)
if(NOT QB_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is missing (it renders the app icon); scripts/install-deps installs it")
endif()

# The icon: the SVG and PNG sizes rendered from it for the hicolor theme.
set(qb_icon_svg "${CMAKE_CURRENT_SOURCE_DIR}/${QB_APP_ID}.svg")
set(qb_icon_dir "${CMAKE_CURRENT_BINARY_DIR}/icons")
set(qb_icon_pngs)
foreach(size 16 24 32 48 64 128 256 512)
  set(png "${qb_icon_dir}/${size}x${size}/apps/${QB_APP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${qb_icon_dir}/${size}x${size}/apps"
    COMMAND "${QB_RSVG_CONVERT}" -w ${size} -h ${size} -o "${png}" "${qb_icon_svg}"
    DEPENDS "${qb_icon_svg}" VERBATIM)
  list(APPEND qb_icon_pngs "${png}")
  install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(qb_icons ALL DEPENDS ${qb_icon_pngs})
install(FILES "${qb_icon_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# The window shows the same icon; compiled into the program, it needs neither
# an installed icon theme nor Qt's SVG support.
set(qb_icon_qrc "${CMAKE_CURRENT_BINARY_DIR}/appicon.qrc")
set(qb_qrc_entries "")
foreach(png IN LISTS qb_icon_pngs)
  file(RELATIVE_PATH entry "${CMAKE_CURRENT_BINARY_DIR}" "${png}")
  string(APPEND qb_qrc_entries "    <file>${entry}</file>\n")
endforeach()
file(CONFIGURE OUTPUT "${qb_icon_qrc}" CONTENT
     "<RCC>\n  <qresource prefix=\"/appicon\">\n${qb_qrc_entries}  </qresource>\n</RCC>\n")
set_target_properties(quellbrett PROPERTIES AUTORCC ON)
target_sources(quellbrett PRIVATE "${qb_icon_qrc}")
target_compile_definitions(quellbrett PRIVATE QB_APP_ID="${QB_APP_ID}" QB_VERSION="${PROJECT_VERSION}")
add_dependencies(quellbrett qb_icons)

install(FILES "${QB_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${QB_APP_ID}.metainfo.xml.in" "${QB_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${QB_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
