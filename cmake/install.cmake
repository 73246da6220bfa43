# Installation and packages.
#
# The program folder is the install prefix itself (/opt/cenoskop unless chosen otherwise): the
# programs with the issue's Data/ and Doc/ beside them, as the program looks for them next to
# its own executable (component "program"). On Linux the component "desktop" adds what the
# system needs to offer it: launchers on the PATH (symbolic links into the program folder; the
# program resolves its folder from the executable's real path), the menu entry, the icon and
# the AppStream metadata, under CENOSKOP_SYSTEM_PREFIX (/usr).
#
# CPack makes the Debian package (both components, /opt/cenoskop plus /usr) and the portable
# archive (the program folder alone, which runs wherever it is unpacked); on Windows a ZIP
# archive and an NSIS installer of the program folder. The package version is the issue number
# followed by the edition of the program for that issue: 60.1.

include_guard(GLOBAL)

# CENOSKOP_ISSUE_NUMBER: read by the top-level CMakeLists.txt from src/data/issue.h.
set(CENOSKOP_EDITION 1 CACHE STRING "Edition of the program for this issue (the package version's second part)")
set(CENOSKOP_PACKAGE_VERSION "${CENOSKOP_ISSUE_NUMBER}.${CENOSKOP_EDITION}")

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
if(WIN32 AND CENOSKOP_BUILD_GUI AND NOT CMAKE_CROSSCOMPILING)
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
  set(_app_id ua.cenoskop.Cenoskop)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${_app_id}.desktop DESTINATION ${_share}/applications
          COMPONENT desktop)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${_app_id}.metainfo.xml DESTINATION ${_share}/metainfo
          COMPONENT desktop)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/cenoskop.svg
          DESTINATION ${_share}/icons/hicolor/scalable/apps COMPONENT desktop)
  # The launchers are relative links made at install time, so that they hold under any prefix
  # and inside an unpacked package as well.
  install(CODE "
    set(_bin \"\$ENV{DESTDIR}${CENOSKOP_SYSTEM_PREFIX}/bin\")
    file(RELATIVE_PATH _to \"${CENOSKOP_SYSTEM_PREFIX}/bin\" \"\${CMAKE_INSTALL_PREFIX}\")
    file(MAKE_DIRECTORY \"\${_bin}\")
    foreach(_program ${_programs})
      message(STATUS \"Installing: \${_bin}/\${_program} -> \${_to}/\${_program}\")
      file(CREATE_LINK \"\${_to}/\${_program}\" \"\${_bin}/\${_program}\" SYMBOLIC)
      list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_bin}/\${_program}\")
    endforeach()" COMPONENT desktop)
endif()

# --- Packages -----------------------------------------------------------------------------
set(CPACK_PACKAGE_NAME cenoskop)
set(CPACK_PACKAGE_VENDOR "Ценоскоп")
set(CPACK_PACKAGE_CONTACT "Ценоскоп <cenoskop@localhost>")
set(CPACK_PACKAGE_VERSION ${CENOSKOP_PACKAGE_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Ценоскоп №${CENOSKOP_ISSUE_NUMBER}: prices of new and used motor vehicles in Ukraine")
set(CPACK_PACKAGE_DESCRIPTION
    "The desktop edition of the printed price guide for motor vehicles sold in Ukraine, issue
No. ${CENOSKOP_ISSUE_NUMBER}, for vehicle appraisers: used-vehicle prices by make, model and year,
technical characteristics, options and the correction of a price by equipment, new-vehicle
prices with their suppliers, a printed extract and the issue's documents.")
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
