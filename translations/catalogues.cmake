# The program's catalogues and the options lupdate reads the sources with; shared by the build
# (src/i18n) and the catalogues' check (check_catalogues.cmake).
set(CENOSKOP_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/cenoskop_uk.ts ${CMAKE_CURRENT_LIST_DIR}/cenoskop_en.ts)
# Corrections of Qt's own catalogues, written by hand (lupdate does not touch them).
set(CENOSKOP_QT_FIXES_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/qtbase_fixes_uk.ts
                               ${CMAKE_CURRENT_LIST_DIR}/qtbase_fixes_ru.ts)
# The texts a Ukrainian translation may write as the Russian source does.
set(CENOSKOP_SAME_IN_UK ${CMAKE_CURRENT_LIST_DIR}/same_in_uk_and_ru.txt)
# CS_TR marks a text of a table in the core, uiText translates one there, qtr and trKey one in
# the windows; all read as QT_TRANSLATE_NOOP(context, source). No source locations: the
# catalogues do not change when code moves.
set(CENOSKOP_LUPDATE_OPTIONS
  -tr-function-alias QT_TRANSLATE_NOOP+=CS_TR,QT_TRANSLATE_NOOP+=uiText,QT_TRANSLATE_NOOP+=qtr,QT_TRANSLATE_NOOP+=trKey
  -source-language ru -locations none -no-obsolete -silent)
