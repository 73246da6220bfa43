# Fails when a text of the program has no finished translation in a catalogue: lupdate reads the
# sources into copies of the catalogues, and every message of the copies must be finished (a new
# text of the sources arrives unfinished; a text the sources no longer have is dropped).
# cmake -DLUPDATE=… -DSOURCE_DIR=… -DWORK_DIR=… -P check_catalogues.cmake
include(${CMAKE_CURRENT_LIST_DIR}/catalogues.cmake)
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tools/*.cpp
     ${SOURCE_DIR}/tools/*.h)
file(MAKE_DIRECTORY ${WORK_DIR})
set(list_file ${WORK_DIR}/sources.lst)
string(REPLACE ";" "\n" lines "${sources}")
file(WRITE ${list_file} "${lines}\n")
set(failed FALSE)
foreach(ts ${CENOSKOP_TS_FILES})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${CENOSKOP_LUPDATE_OPTIONS} @${list_file} -ts ${copy}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}: ${out}${err}")
    set(failed TRUE)
    continue()
  endif()
  file(READ ${copy} text)
  # Each unfinished message: its context is the nearest <name> before it.
  string(REGEX MATCHALL "<name>[^<]*</name>|<source>([^<]|<byte[^>]*>)*</source>[ \n\r\t]*(<comment>[^<]*</comment>[ \n\r\t]*)?<translation type=\"unfinished\"" items "${text}")
  set(context "")
  foreach(item IN LISTS items)
    if(item MATCHES "^<name>([^<]*)</name>$")
      set(context "${CMAKE_MATCH_1}")
    elseif(item MATCHES "^<source>(([^<]|<byte[^>]*>)*)</source>")
      message(SEND_ERROR "${name}: ${context}: no finished translation of \"${CMAKE_MATCH_1}\"")
      set(failed TRUE)
    endif()
  endforeach()
  if(NOT text MATCHES "<message")
    message(SEND_ERROR "${name}: no message at all")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "The catalogues are not complete: translate the texts above (README: "
                      "\"Languages\"), e.g. in Qt Linguist after `cmake --build build --target update_translations`.")
endif()
