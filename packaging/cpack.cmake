# The Debian package: scripts/package.sh builds it with prefix /usr.
set(CPACK_PACKAGE_NAME midp-designer)
# The project's version, which midp-designer --version prints too.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen layout designer for J2ME (MIDP) phone games")
set(CPACK_PACKAGE_DESCRIPTION
    "Lays out the screens of J2ME (MIDP) phone games on the phone's screen size, and writes\n\
the pictures' coordinates, a GameCanvas Java class that draws them, and a JPEG snapshot\n\
of the screen. Both texts are written in GBK with CR LF line ends.")
set(CPACK_PACKAGE_CONTACT "MIDP Screen Designer developers <midp-designer@example.org>")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: the fonts the window and libwmf draw text with, the Qt
# plugins that decode pictures, and Qt's translations, which put its dialogs' texts in Chinese.
# Qt Svg needs no entry: the helper links it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-cjk, fonts-liberation2, fonts-urw-base35, qt6-image-formats-plugins, \
qt6-translations-l10n")
# The MIDlet suite is compiled by ecj and preverified by ProGuard, both run by the program
# as child processes; without them the rest of the program works and the build names them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ecj, proguard-cli, default-jre-headless")
include(CPack)
