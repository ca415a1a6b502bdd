# A Debian package: cpack -G DEB in the build folder. Its dependencies are read off the binary (shlibdeps).
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvelo developers")
set(CPACK_PACKAGE_CONTACT "Tarvelo developers <tarvelo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fills RSS directory submission forms with a blog's details")
set(CPACK_PACKAGE_DESCRIPTION "Tarvelo keeps a blog's profile and a catalogue of RSS directories with the \
names of their form fields. It opens a directory's submission page in its built-in browser and types the \
profile into the form, for the author to check and submit. A demo directory page comes with the sample \
settings.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARVELO_HOMEPAGE_URL})
# Loaded at run time, so shlibdeps cannot see them: the windowing-system plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

include(CPack)
