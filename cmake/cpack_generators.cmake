# Read by cpack once per generator: what each package holds and where.
if(CPACK_GENERATOR STREQUAL "TGZ")
  # The program folder with its manual pages and copyright file, at the archive's top folder.
  set(CPACK_SET_DESTDIR OFF)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_CENOSKOP_BINARY_DIR};cenoskop;program;/"
                                   "${CPACK_CENOSKOP_BINARY_DIR};cenoskop;portable;/")
elseif(CPACK_GENERATOR MATCHES "^(ZIP|NSIS)$")
  # The program folder alone, at the archive's top folder or the chosen installation folder.
  set(CPACK_SET_DESTDIR OFF)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_CENOSKOP_BINARY_DIR};cenoskop;program;/")
elseif(CPACK_GENERATOR STREQUAL "DEB")
  # The program folder under /opt/cenoskop plus the launchers and the menu entry under /usr:
  # installed through DESTDIR so that both land in the package.
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_INSTALL_PREFIX /opt/cenoskop)
endif()
