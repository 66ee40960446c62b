# `cmake --install build` and `make deb`: the programs, the help file, the manual, the
# manual pages and the package's documents. The programs find their data in share/zak
# beside their bin directory.
include(GNUInstallDirs)

# The package's maintainer: the control file, the changelog and the copyright file name it.
set(ZAK_MAINTAINER "ZAK and MUR maintainers <maintainers@zak-mur.example.org>")
set(CPACK_PACKAGE_VERSION 7.0.0)

install(TARGETS zak RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZAK_HELP_FILE} ${ZAK_MANUAL_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/zak)
if(TARGET escp2pdf)
  install(TARGETS escp2pdf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET mur)
  install(TARGETS mur RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Manual pages go compressed. zak's and mur's are German: in de/man1, and the same page in
# man1 so that `man zak` answers in any locale; escp2pdf's is English, in man1.
set(ZAK_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(ZAK_MAN_PAGES)
foreach(page zak mur escp2pdf)
  if(NOT TARGET ${page})
    continue()
  endif()
  set(gz ${ZAK_MAN_DIR}/${page}.1.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZAK_MAN_DIR}
    COMMAND sh -c "gzip -9nc < \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/data/man/${page}.1 ${gz}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/man/${page}.1
    VERBATIM)
  list(APPEND ZAK_MAN_PAGES ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  if(NOT page STREQUAL escp2pdf)
    install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
  endif()
endforeach()

# /usr/share/doc/zak: the README, the changelog and the copyright file in Debian's format.
set(ZAK_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${ZAK_DOC_DIR}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${ZAK_DOC_DIR}/changelog @ONLY)
add_custom_command(
  OUTPUT ${ZAK_DOC_DIR}/changelog.gz
  COMMAND sh -c "gzip -9nc < \"$0\" > \"$1\"" ${ZAK_DOC_DIR}/changelog ${ZAK_DOC_DIR}/changelog.gz
  DEPENDS ${ZAK_DOC_DIR}/changelog
  VERBATIM)
add_custom_target(zak_documents ALL DEPENDS ${ZAK_MAN_PAGES} ${ZAK_DOC_DIR}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${ZAK_DOC_DIR}/copyright ${ZAK_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zak)
# What lintian reports of the package and is meant so, each with its reason.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME zak)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zak)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "labels and forms for the dot-matrix printer, and a text editor")
set(CPACK_PACKAGE_DESCRIPTION
    "zak prints labels, disk sleeves and small forms on an Epson ESC/P printer\nfrom a German text-mode desktop, \
or through escp2pdf into PDF files and to\nany CUPS printer. mur is a multi-window text editor for the terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZAK_MAINTAINER}")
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
