# The desktop install (cmake --install, and cpack -G DEB from it): the program in bin/, its
# packs in share/ringhold/AssetBundles/Linux/, the menu entry, the icons the packer draws and
# the AppStream metainfo. The program finds the packs from its own place (relative to bin/),
# so the tree works under any prefix and from an unpacked package.
include(GNUInstallDirs)
set(RINGHOLD_APP_ID org.ringhold.Ringhold)
set(RINGHOLD_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${RINGHOLD_ICON_DIR}/hicolor/512x512/apps/ringhold.png
  COMMAND packer --icons ${RINGHOLD_ICON_DIR}
  DEPENDS packer
  COMMENT "Drawing the program's icons")
add_custom_target(icons ALL DEPENDS ${RINGHOLD_ICON_DIR}/hicolor/512x512/apps/ringhold.png)

file(RELATIVE_PATH RINGHOLD_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/ringhold)
target_compile_definitions(ringhold PRIVATE RINGHOLD_INSTALLED_DATA="${RINGHOLD_INSTALLED_DATA}")

install(TARGETS ringhold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${RINGHOLD_DATA_DIR}/AssetBundles/Linux/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ringhold/AssetBundles/Linux
        PATTERN .stamp EXCLUDE)
install(DIRECTORY ${RINGHOLD_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${RINGHOLD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${RINGHOLD_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME ringhold)
set(CPACK_PACKAGE_VENDOR "The Ringhold developers")
set(CPACK_PACKAGE_CONTACT "The Ringhold developers <ringhold@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Base building and zombie survival strategy game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the SDL libraries the program links, from dpkg-shlibdeps
# The load window's export and import ask for a file through zenity's dialog.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS zenity)
set(CPACK_STRIP_FILES ON)
include(CPack)
