# Fails when a catalogue is not complete: lupdate reads the sources into copies of the program's
# catalogues, and check_catalogues (src/i18n) reads the catalogues, the copies and the corrections
# of Qt's own catalogues as XML: every message finished, none that the sources no longer have, no
# Ukrainian translation left as the Russian source unless same_in_uk_and_ru.txt lists the text.
# Run by the build (before the catalogues are compiled) and by CTest.
# cmake -DLUPDATE=… -DCHECKER=… -DSOURCE_DIR=… -DWORK_DIR=… [-DSTAMP=…] -P check_catalogues.cmake
include(${CMAKE_CURRENT_LIST_DIR}/catalogues.cmake)
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tools/*.cpp
     ${SOURCE_DIR}/tools/*.h)
file(MAKE_DIRECTORY ${WORK_DIR})
set(list_file ${WORK_DIR}/sources.lst)
string(REPLACE ";" "\n" lines "${sources}")
file(WRITE ${list_file} "${lines}\n")
set(arguments --same-in-uk ${CENOSKOP_SAME_IN_UK})
foreach(ts ${CENOSKOP_TS_FILES})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${CENOSKOP_LUPDATE_OPTIONS} @${list_file} -ts ${copy}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}: ${out}${err}")
  endif()
  list(APPEND arguments --catalogue ${ts} ${copy})
endforeach()
foreach(ts ${CENOSKOP_QT_FIXES_TS_FILES})
  list(APPEND arguments --qt-fixes ${ts})
endforeach()
if(STAMP)
  file(REMOVE ${STAMP})
endif()
execute_process(COMMAND ${CHECKER} ${arguments} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The catalogues are not complete: translate the texts above (README: "
                      "\"Languages\"), e.g. in Qt Linguist after `cmake --build build --target update_translations`.")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
