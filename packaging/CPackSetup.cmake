# The Debian package, built by "cpack -G DEB" (scripts/package.sh) from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quiravel)
set(CPACK_PACKAGE_VENDOR "Quiravel developers")
set(CPACK_PACKAGE_CONTACT "Quiravel developers <developers@quiravel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description, its lines as Debian wants them: under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "\
Quiravel es una herramienta para enseñar el tiro parabólico. Para cada uno de
dos proyectiles se eligen el tiempo de lanzamiento, la posición inicial, el
ángulo y la rapidez, y además un tiempo final común a los dos. El programa
dibuja punto a punto las dos trayectorias sobre unos ejes que se ajustan solos,
y muestra la posición, el ángulo de la velocidad y la rapidez de cada proyectil
en el tiempo final.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Library dependencies come from the binary, through dpkg-shlibdeps. The forms ask for Arial, which
# fontconfig maps to Liberation Sans; Qt's own menus are in Spanish from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")

include(CPack)
