# The program's version and its publisher, in one place.
#
# The version is the issue number (src/data/issue.h, read once by the top-level CMakeLists.txt
# into CENOSKOP_ISSUE_NUMBER) followed by the edition of the program for that issue: 60.1. Both programs answer it to --version, and the packages carry it.
#
# The publisher's names and addresses go into the packages, the AppStream metadata, the
# copyright file and the manual pages. The defaults are placeholders under the reserved domain
# publisher.example: a publisher sets their own when configuring, e.g.
#   cmake -B build -DCENOSKOP_VENDOR="…" -DCENOSKOP_MAINTAINER="Name <packages@…>" …

include_guard(GLOBAL)

set(CENOSKOP_EDITION 1 CACHE STRING "Edition of the program for this issue (the package version's second part)")
if(NOT CENOSKOP_EDITION MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "CENOSKOP_EDITION must be a whole number from 1: ${CENOSKOP_EDITION}")
endif()
set(CENOSKOP_PACKAGE_VERSION "${CENOSKOP_ISSUE_NUMBER}.${CENOSKOP_EDITION}")

set(CENOSKOP_VENDOR "Cenoskop Publisher" CACHE STRING
    "Who publishes the program: the packages' vendor, the copyright holder, the AppStream developer")
set(CENOSKOP_MAINTAINER "Cenoskop Publisher <packages@publisher.example>" CACHE STRING
    "The Debian package's maintainer, as \"Name <address>\"")
set(CENOSKOP_SUPPORT_EMAIL "support@publisher.example" CACHE STRING
    "Where users write for help (the manual pages, the AppStream contact)")
set(CENOSKOP_HOMEPAGE "https://publisher.example/cenoskop/" CACHE STRING
    "The program's web page, ending in /; the screenshots are expected under screenshots/ there")
foreach(_setting VENDOR MAINTAINER SUPPORT_EMAIL HOMEPAGE)
  if(CENOSKOP_${_setting} STREQUAL "" OR CENOSKOP_${_setting} MATCHES "[\"\\\n]")
    message(FATAL_ERROR "CENOSKOP_${_setting} must be one line without quotes or backslashes")
  endif()
endforeach()
foreach(_setting VENDOR SUPPORT_EMAIL HOMEPAGE)
  if(CENOSKOP_${_setting} MATCHES "[&<>]")
    message(FATAL_ERROR "CENOSKOP_${_setting} goes into XML: no &, < or >")
  endif()
endforeach()
if(NOT CENOSKOP_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
  message(FATAL_ERROR "CENOSKOP_MAINTAINER must read \"Name <user@host.domain>\": ${CENOSKOP_MAINTAINER}")
endif()
if(NOT CENOSKOP_HOMEPAGE MATCHES "^https?://[^/]+/(.*/)?$")
  message(FATAL_ERROR "CENOSKOP_HOMEPAGE must be an http(s) address ending in /: ${CENOSKOP_HOMEPAGE}")
endif()

# The application id: the desktop entry's, the AppStream metadata's and the icon's name. Fixed,
# since desktops and software centres know the program by it.
set(CENOSKOP_APP_ID ua.cenoskop.cenoskop)

# cenoskop_version.h for both programs: the version and its parts.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cenoskop_version.h.in
               ${CMAKE_BINARY_DIR}/generated/cenoskop_version.h @ONLY)
add_library(cenoskop_version INTERFACE)
target_include_directories(cenoskop_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
