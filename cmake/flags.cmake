# The compiler flags of every target: the standard, the warnings, the library's assertions, and
# the options CENOSKOP_WERROR and CENOSKOP_SANITIZE. Shared by the main build and the Windows
# cross-build of the libraries without Qt (tests/windows).
include_guard(GLOBAL)

add_library(cenoskop_flags INTERFACE)
target_compile_features(cenoskop_flags INTERFACE cxx_std_20)
target_compile_options(cenoskop_flags INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(cenoskop_flags INTERFACE _GLIBCXX_ASSERTIONS)
if(CENOSKOP_WERROR)
  target_compile_options(cenoskop_flags INTERFACE -Werror)
endif()
if(CENOSKOP_SANITIZE)
  target_compile_options(cenoskop_flags INTERFACE -fsanitize=${CENOSKOP_SANITIZE} -fno-omit-frame-pointer)
  target_link_options(cenoskop_flags INTERFACE -fsanitize=${CENOSKOP_SANITIZE})
endif()
