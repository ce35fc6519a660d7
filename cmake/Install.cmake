# Install rules: the program, its data, the desktop files, the icons and the manual pages in the
# usual places of a Linux system (bin/, share/zeto/, share/applications/, ...).
install(TARGETS zeto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The program finds this folder from its own place (../share/zeto from bin/).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zeto)

set(ZETO_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/desktop)
install(FILES ${ZETO_DESKTOP_DIR}/org.zeto.ZETO.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZETO_DESKTOP_DIR}/org.zeto.ZETO.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZETO_DESKTOP_DIR}/zeto.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ZETO_DESKTOP_DIR}/ja/zeto.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)

file(GLOB ZETO_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/icons/zeto-*.png)
foreach(icon ${ZETO_ICONS})
  string(REGEX REPLACE ".*zeto-([0-9]+)\\.png$" "\\1" size ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME zeto.png)
endforeach()

# XScreenSaver lists a module by its description and starts it from its own module folder.
install(FILES ${ZETO_DESKTOP_DIR}/zeto.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
file(RELATIVE_PATH ZETO_PROGRAM_FROM_MODULES ${CMAKE_INSTALL_FULL_LIBEXECDIR}/xscreensaver
     ${CMAKE_INSTALL_FULL_BINDIR}/zeto)
install(CODE "
  set(module_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver\")
  file(MAKE_DIRECTORY \"\${module_dir}\")
  message(STATUS \"Installing: \${module_dir}/zeto -> ${ZETO_PROGRAM_FROM_MODULES}\")
  file(CREATE_LINK \"${ZETO_PROGRAM_FROM_MODULES}\" \"\${module_dir}/zeto\" SYMBOLIC)
")
