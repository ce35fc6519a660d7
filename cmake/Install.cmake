# Install rules: the program, its data, the desktop files, the icons and the manual pages in the
# usual places of a Linux system (bin/, share/zeto/, share/applications/, ...).
install(TARGETS zeto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window modes' library, where the program looks for it (src/app/CMakeLists.txt).
install(TARGETS zeto-ui LIBRARY DESTINATION ${ZETO_PRIVATE_LIBRARY_DIR})
# A stripped install (cpack, cmake --install --strip) also drops the compiler's version notes.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zeto\"
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZETO_PRIVATE_LIBRARY_DIR}/$<TARGET_FILE_NAME:zeto-ui>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
")

# The release's date, which the manual pages, the metainfo and the Debian changelog carry:
# SOURCE_DATE_EPOCH when the builder sets it, else the date of the commit built, else (a source
# tree without git) the date of this project's CMakeLists.txt. CMake's timestamps read the epoch
# from the environment.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct HEAD
    OUTPUT_VARIABLE ZETO_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT ZETO_RELEASE_EPOCH MATCHES "^[0-9]+$")
    file(TIMESTAMP ${CMAKE_SOURCE_DIR}/CMakeLists.txt ZETO_RELEASE_EPOCH "%s" UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${ZETO_RELEASE_EPOCH})
endif()
string(TIMESTAMP ZETO_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP ZETO_RELEASE_TIME "%a, %d %b %Y %H:%M:%S +0000" UTC)

# The program finds this folder from its own place (../share/zeto from bin/).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zeto)

set(ZETO_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/desktop)
install(FILES ${ZETO_DESKTOP_DIR}/org.zeto.ZETO.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${ZETO_DESKTOP_DIR}/org.zeto.ZETO.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/org.zeto.ZETO.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/org.zeto.ZETO.metainfo.xml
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
# The installed pages carry the release's date and version in their title line.
set(ZETO_TITLE_LINE "^\\.TH ZETO 1 [^ ]+ \"ZETO [^\"]*\"")
foreach(page zeto.1 ja/zeto.1)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZETO_DESKTOP_DIR}/${page})
  file(READ ${ZETO_DESKTOP_DIR}/${page} ZETO_PAGE)
  if(NOT ZETO_PAGE MATCHES "${ZETO_TITLE_LINE}")
    message(FATAL_ERROR "desktop/${page} does not start with .TH ZETO 1 DATE \"ZETO VERSION\"")
  endif()
  string(REGEX REPLACE "${ZETO_TITLE_LINE}"
         ".TH ZETO 1 ${ZETO_RELEASE_DATE} \"ZETO ${PROJECT_VERSION}\"" ZETO_PAGE "${ZETO_PAGE}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/man/${page} CONTENT "${ZETO_PAGE}" @ONLY)
endforeach()
zeto_compressed_copy(${CMAKE_BINARY_DIR}/man/zeto.1 man/man1/zeto.1.gz)
zeto_compressed_copy(${CMAKE_BINARY_DIR}/man/ja/zeto.1 man/ja/man1/zeto.1.gz)
install(FILES ${ZETO_COMPRESSED_DIR}/man/man1/zeto.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ZETO_COMPRESSED_DIR}/man/ja/man1/zeto.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)

set(ZETO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zeto)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${ZETO_DOC_DIR})

file(GLOB ZETO_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/ui/icons/zeto-*.png)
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
