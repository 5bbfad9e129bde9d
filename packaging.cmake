# A Debian package of the family's programs. Its dependencies come from the libraries the
# binaries really link (dpkg-shlibdeps), plus what they load or draw with at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sarvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipe Sarvo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "resistência de seções retangulares de concreto armado (NBR 6118)")
# Debian's extended description, below the summary that CPack puts first: a paragraph
# a program, lines of at most 80 columns.
sarvo_programs(sarvo_commands)
set(sarvo_paragraphs)
foreach(command ${sarvo_commands})
  sarvo_program(${command} PACKAGE_TEXT text)
  list(APPEND sarvo_paragraphs "${text}")
endforeach()
list(JOIN sarvo_paragraphs "\n.\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SARVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's text needs a face; the platform plugins ship with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Reproducible: CPack dates every file of the package by SOURCE_DATE_EPOCH, set here for
# the cpack run from the commit's date, and writes the package's checksum beside it.
configure_file(${PROJECT_SOURCE_DIR}/cmake/cpack_project_config.cmake.in ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake
               @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/write_checksums.cmake)
include(CPack)
