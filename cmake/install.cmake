# Installation and packages.
#
# The program folder is the install prefix itself (/opt/cenoskop unless chosen otherwise): the
# programs with the issue's Data/ and Doc/ beside them, as the program looks for them next to
# its own executable (component "program"). On Linux the component "desktop" adds what the
# system needs to offer it: launchers on the PATH (absolute symbolic links into the program
# folder; the program resolves its folder from the executable's real path), the menu entry, the
# icon, the AppStream metadata, the manual pages, the copyright file, the changelog and the
# lintian overrides, under CENOSKOP_SYSTEM_PREFIX (/usr).
#
# CPack makes the Debian package (both components, /opt/cenoskop plus /usr) and the portable
# archive (the program folder with the manual pages and the copyright file, component
# "portable", which runs wherever it is unpacked); on Windows a ZIP archive and an NSIS
# installer of the program folder. The version and the publisher's settings are in
# cmake/publisher.cmake.

include_guard(GLOBAL)

include(${CMAKE_CURRENT_LIST_DIR}/publisher.cmake)

# CMake's default /usr/local (also in build folders configured before these rules existed)
# would spread Data/ and Doc/ over /usr/local: the program folder is a folder of its own.
if(NOT WIN32 AND (CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT OR CMAKE_INSTALL_PREFIX STREQUAL "/usr/local"))
  set(CMAKE_INSTALL_PREFIX /opt/cenoskop CACHE PATH "The program folder" FORCE)
endif()

# --- The program folder -------------------------------------------------------------------
set(_programs cenoskop-cli)
if(CENOSKOP_BUILD_GUI)
  list(PREPEND _programs cenoskop)
endif()
install(TARGETS ${_programs} RUNTIME DESTINATION . COMPONENT program)
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/Data DESTINATION . COMPONENT program
        PATTERN .packed EXCLUDE)
if(CENOSKOP_BUILD_GUI)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/Doc DESTINATION . COMPONENT program
          PATTERN .made EXCLUDE)
endif()

# On Windows the Qt libraries and plugins, and MinGW's run-time libraries, go beside the program
# (run on a Windows host only).
if(WIN32 AND TARGET cenoskop AND NOT CMAKE_CROSSCOMPILING)
  find_program(CENOSKOP_WINDEPLOYQT windeployqt HINTS "${Qt6_DIR}/../../../bin")
  if(CENOSKOP_WINDEPLOYQT)
    install(CODE "execute_process(
      COMMAND \"${CENOSKOP_WINDEPLOYQT}\" \"\${CMAKE_INSTALL_PREFIX}/cenoskop.exe\"
      COMMAND_ERROR_IS_FATAL ANY)" COMPONENT program)
  else()
    message(WARNING "windeployqt not found: the installed program will lack the Qt libraries")
  endif()
endif()

# --- Desktop integration (Linux) ----------------------------------------------------------
if(UNIX AND NOT APPLE)
  set(CENOSKOP_SYSTEM_PREFIX /usr CACHE PATH "Where the launchers and the menu entry go")
  set(_share ${CENOSKOP_SYSTEM_PREFIX}/share)
  set(_made ${CMAKE_BINARY_DIR}/packaging)

  # Each edition is described before it is built: the changelog's first entry and a release of
  # the AppStream metadata carry the package version.
  file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in _changelog_top LIMIT_COUNT 1)
  if(NOT _changelog_top MATCHES "^cenoskop \\(${CENOSKOP_PACKAGE_VERSION}\\) ")
    message(FATAL_ERROR "packaging/debian/changelog.in does not begin with an entry for "
                        "${CENOSKOP_PACKAGE_VERSION}: add one (and a release to the metainfo)")
  endif()
  file(READ ${CMAKE_SOURCE_DIR}/packaging/${CENOSKOP_APP_ID}.metainfo.xml.in _metainfo)
  if(NOT _metainfo MATCHES "<release version=\"${CENOSKOP_PACKAGE_VERSION}\"")
    message(FATAL_ERROR "packaging/${CENOSKOP_APP_ID}.metainfo.xml.in has no release "
                        "${CENOSKOP_PACKAGE_VERSION}: add one")
  endif()

  # The publisher's settings and the issue filled in; the changelog and the manual pages compressed as
  # Debian keeps them (gzip -9n: no name, no time stamp).
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${CENOSKOP_APP_ID}.metainfo.xml.in
                 ${_made}/${CENOSKOP_APP_ID}.metainfo.xml @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${CENOSKOP_APP_ID}.desktop.in
                 ${_made}/${CENOSKOP_APP_ID}.desktop @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/copyright.in ${_made}/copyright @ONLY)
  set(_compressed)
  foreach(_page changelog man/cenoskop.1 man/cenoskop-cli.1)
    get_filename_component(_name ${_page} NAME)
    if(_page STREQUAL "changelog")
      configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in ${_made}/${_name} @ONLY)
    else()
      configure_file(${CMAKE_SOURCE_DIR}/packaging/${_page}.in ${_made}/${_name} @ONLY)
    endif()
    add_custom_command(
      OUTPUT ${_made}/${_name}.gz
      COMMAND gzip -9nc ${_made}/${_name} > ${_made}/${_name}.gz
      DEPENDS ${_made}/${_name}
      VERBATIM)
    list(APPEND _compressed ${_made}/${_name}.gz)
  endforeach()
  add_custom_target(packaging_files ALL DEPENDS ${_compressed})

  install(FILES ${_made}/${CENOSKOP_APP_ID}.desktop
          DESTINATION ${_share}/applications COMPONENT desktop)
  install(FILES ${_made}/${CENOSKOP_APP_ID}.metainfo.xml DESTINATION ${_share}/metainfo
          COMPONENT desktop)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${CENOSKOP_APP_ID}.svg
          DESTINATION ${_share}/icons/hicolor/scalable/apps COMPONENT desktop)
  install(FILES ${_made}/cenoskop.1.gz ${_made}/cenoskop-cli.1.gz DESTINATION ${_share}/man/man1
          COMPONENT desktop)
  install(FILES ${_made}/copyright ${_made}/changelog.gz DESTINATION ${_share}/doc/cenoskop
          COMPONENT desktop)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/lintian-overrides
          DESTINATION ${_share}/lintian/overrides RENAME cenoskop COMPONENT desktop)
  # The portable archive carries the manual pages and the copyright in its program folder;
  # nothing else installs them there.
  install(FILES ${_made}/cenoskop.1.gz ${_made}/cenoskop-cli.1.gz DESTINATION man/man1
          COMPONENT portable EXCLUDE_FROM_ALL)
  install(FILES ${_made}/copyright DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)

  # The launchers on the PATH link to the program folder by its absolute name, as Debian wants
  # a link between two top-level folders (/usr/bin to /opt); the program resolves its folder
  # from the executable's real path.
  install(CODE "
    set(_bin \"\$ENV{DESTDIR}${CENOSKOP_SYSTEM_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${_bin}\")
    foreach(_program ${_programs})
      message(STATUS \"Installing: \${_bin}/\${_program} -> \${CMAKE_INSTALL_PREFIX}/\${_program}\")
      file(CREATE_LINK \"\${CMAKE_INSTALL_PREFIX}/\${_program}\" \"\${_bin}/\${_program}\" SYMBOLIC)
      list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_bin}/\${_program}\")
    endforeach()" COMPONENT desktop)
endif()

# --- Packages -----------------------------------------------------------------------------
set(CPACK_PACKAGE_NAME cenoskop)
set(CPACK_PACKAGE_VENDOR "${CENOSKOP_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${CENOSKOP_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${CENOSKOP_HOMEPAGE}")
set(CPACK_PACKAGE_VERSION ${CENOSKOP_PACKAGE_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Ценоскоп №${CENOSKOP_ISSUE_NUMBER}: prices of new and used motor vehicles in Ukraine")
# Lines of at most 80 characters, as the Debian package's description wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "The desktop edition of the printed price guide for motor vehicles sold in
Ukraine, issue No. ${CENOSKOP_ISSUE_NUMBER}, for vehicle appraisers: used-vehicle prices by make,
model and year, technical characteristics, options and the correction of a
price by equipment, new-vehicle prices with their suppliers, a printed extract
and the issue's documents. The command cenoskop-cli answers the same queries
as JSON and checks, packs and unpacks an issue's data files.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Cenoskop)
set(CPACK_PACKAGE_EXECUTABLES cenoskop "Ценоскоп")
set(CPACK_STRIP_FILES ON)
set(CPACK_CENOSKOP_BINARY_DIR ${CMAKE_BINARY_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_generators.cmake)

if(WIN32)
  set(CPACK_GENERATOR ZIP NSIS)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  set(CPACK_NSIS_DISPLAY_NAME "Ценоскоп №${CENOSKOP_ISSUE_NUMBER}")
  set(CPACK_NSIS_PACKAGE_NAME "Ценоскоп")
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  set(CPACK_NSIS_INSTALLED_ICON_NAME cenoskop.exe)
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
else()
  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_SYSTEM_NAME linux-x86_64)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Beyond the libraries the binaries link: the fonts the windows are laid out with, the Qt
  # platform plugins that open a window at all, and Qt's Russian dialog texts.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()

include(CPack)
