# A Debian package of the three programs, Sarvo, Sarvo Diagrama and Sarvo Pilar. Its dependencies come from the libraries the binary
# really links (dpkg-shlibdeps), plus what it loads or draws with at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sarvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipe Sarvo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "resistência de seções retangulares de concreto armado (NBR 6118)")
# Debian's extended description, below the summary that CPack puts first: lines of at
# most 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "O Sarvo calcula NRd, MRd e a excentricidade e de uma seção retangular de
concreto armado sob flexão composta normal, pela NBR 6118:2023, domínios 3 e
4, e grava a tabela em Sarvo.txt, na pasta em que o programa foi aberto.
.
O Sarvo Diagrama desenha o diagrama de interação N-M completo da mesma seção,
domínios 1 a 5, verifica um par de cálculo NSd e MSd pelo fator de segurança
e grava SarvoDiagrama.txt e SarvoDiagrama.svg.
.
O Sarvo Pilar verifica um pilar retangular sob flexão composta oblíqua, com
as barras nas quatro faces, pelo contorno resistente em NRd = NSd e pela
envoltória mínima, e grava SarvoPilar.txt e SarvoPilar.svg.")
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
