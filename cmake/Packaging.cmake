# The release archive: both players, the bundled sample and the
# Polish/English read-me in one zip, ready to unpack and run on Windows.
#   cpack --preset release ->   build-release/Kestrum-Wavolet-<version>-win32.zip
# (after the release preset's configure and build; cpack --preset win32 makes
# the same zip in build/).
set(WYDANIE_WERSJA ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})

# Notepad on older Windows reads UTF-8 only with a byte-order mark, and
# wants CRLF line ends.
set(CZYTAJ_ZRODLO ${CMAKE_SOURCE_DIR}/packaging/CZYTAJ-README.txt)
set(CZYTAJ ${CMAKE_BINARY_DIR}/packaging/CZYTAJ-README.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CZYTAJ_ZRODLO})
file(READ ${CZYTAJ_ZRODLO} czytaj_tekst)
string(CONFIGURE "${czytaj_tekst}" czytaj_tekst @ONLY)
string(REPLACE "\n" "\r\n" czytaj_tekst "${czytaj_tekst}")
string(ASCII 239 187 191 znacznik_utf8)
file(WRITE ${CZYTAJ} "${znacznik_utf8}${czytaj_tekst}")

install(TARGETS Kestrum Wavolet RUNTIME DESTINATION . COMPONENT odtwarzacze)
install(FILES ${CZYTAJ} ${CMAKE_BINARY_DIR}/tools/probka.wav DESTINATION . COMPONENT odtwarzacze)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Kestrum-Wavolet)
set(CPACK_PACKAGE_VENDOR "Kestrum and Wavolet")
set(CPACK_PACKAGE_VERSION ${WYDANIE_WERSJA})
set(CPACK_PACKAGE_FILE_NAME Kestrum-Wavolet-${WYDANIE_WERSJA}-win32)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# Only the players' files, whatever else the build installs.
set(CPACK_COMPONENTS_ALL odtwarzacze)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
# Made again, reproducibly and with its checksums, once CPack has staged the
# files (see Wydanie.cmake).
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/Wydanie.cmake)
set(CPACK_WYDANIE_ZRODLA ${CMAKE_SOURCE_DIR})
include(CPack)
