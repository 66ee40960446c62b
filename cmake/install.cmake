# `cmake --install build` and `make deb`: the programs, the help file, the manual and the
# manual pages. The programs find their data in share/zak beside their bin directory.
include(GNUInstallDirs)

install(TARGETS zak RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZAK_HELP_FILE} ${ZAK_MANUAL_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/zak)
install(FILES ${CMAKE_SOURCE_DIR}/data/man/zak.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET escp2pdf)
  install(TARGETS escp2pdf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET mur)
  install(TARGETS mur RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/data/man/mur.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zak)
set(CPACK_PACKAGE_VERSION 7.0.0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "labels and forms for the dot-matrix printer, and a text editor")
set(CPACK_PACKAGE_DESCRIPTION
  "zak prints labels, disk sleeves and small forms on an Epson ESC/P printer from a German\n text-mode desktop; mur is a multi-window text editor for the terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "zak maintainers <zak@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
# Packaged programs without their debugging symbols, as Debian ships them.
set(CPACK_STRIP_FILES ON)
# The run-time libraries the programs link, as dpkg-shlibdeps finds them, and the data
# packages a library reads at run time (a folder's CMakeLists appends them to the global
# property ZAK_RUNTIME_PACKAGES).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
get_property(ZAK_RUNTIME_PACKAGES GLOBAL PROPERTY ZAK_RUNTIME_PACKAGES)
if(ZAK_RUNTIME_PACKAGES)
  list(REMOVE_DUPLICATES ZAK_RUNTIME_PACKAGES)
  list(JOIN ZAK_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()
include(CPack)
