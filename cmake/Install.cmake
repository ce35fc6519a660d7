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

# Manual pages (and the Debian changelog) are installed compressed, as man and Debian expect;
# -n keeps the time out of the file, so a rebuild gives the same bytes. The program depends on
# them, so a build of the program alone can be installed.
set(ZETO_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/compressed)
add_custom_target(zeto_compressed ALL)
add_dependencies(zeto zeto_compressed)
function(zeto_compressed_copy source target)
  get_filename_component(target_dir ${ZETO_COMPRESSED_DIR}/${target} DIRECTORY)
  add_custom_command(OUTPUT ${ZETO_COMPRESSED_DIR}/${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${target_dir}
    COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" gzip ${source} ${ZETO_COMPRESSED_DIR}/${target}
    DEPENDS ${source}
    VERBATIM)
  string(MAKE_C_IDENTIFIER ${target} name)
  add_custom_target(zeto_compressed_${name} DEPENDS ${ZETO_COMPRESSED_DIR}/${target})
  add_dependencies(zeto_compressed zeto_compressed_${name})
endfunction()
zeto_compressed_copy(${ZETO_DESKTOP_DIR}/zeto.1 man/man1/zeto.1.gz)
zeto_compressed_copy(${ZETO_DESKTOP_DIR}/ja/zeto.1 man/ja/man1/zeto.1.gz)
install(FILES ${ZETO_COMPRESSED_DIR}/man/man1/zeto.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ZETO_COMPRESSED_DIR}/man/ja/man1/zeto.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)

set(ZETO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zeto)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${ZETO_DOC_DIR})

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
