# Client code for Wayland protocols, made at build time by wayland-scanner from the XML files
# Debian ships (wayland-protocols, plasma-wayland-protocols).
find_package(PkgConfig REQUIRED)
pkg_check_modules(ZETO_WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
pkg_get_variable(ZETO_WAYLAND_SCANNER wayland-scanner wayland_scanner)
pkg_get_variable(ZETO_WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
find_path(ZETO_PLASMA_PROTOCOLS_DIR idle.xml
  PATHS /usr/share/plasma-wayland-protocols ${CMAKE_INSTALL_FULL_DATADIR}/plasma-wayland-protocols
  NO_DEFAULT_PATH REQUIRED)
if(NOT ZETO_WAYLAND_SCANNER OR NOT ZETO_WAYLAND_PROTOCOLS_DIR)
  message(FATAL_ERROR "wayland-scanner and wayland-protocols are needed (libwayland-bin, "
                      "wayland-protocols)")
endif()

# zeto_wayland_protocols(TARGET XML...) adds to TARGET the client header <name>-client-protocol.h
# and the code of each XML, a path under wayland-protocols' folder or, starting with plasma/,
# under plasma-wayland-protocols'.
function(zeto_wayland_protocols target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_protocols)
  file(MAKE_DIRECTORY ${folder})
  foreach(xml ${ARGN})
    if(xml MATCHES "^plasma/(.*)")
      set(xml ${ZETO_PLASMA_PROTOCOLS_DIR}/${CMAKE_MATCH_1})
    else()
      set(xml ${ZETO_WAYLAND_PROTOCOLS_DIR}/${xml})
    endif()
    get_filename_component(name ${xml} NAME_WE)
    add_custom_command(
      OUTPUT ${folder}/${name}-client-protocol.h ${folder}/${name}-protocol.c
      COMMAND ${ZETO_WAYLAND_SCANNER} client-header ${xml} ${folder}/${name}-client-protocol.h
      COMMAND ${ZETO_WAYLAND_SCANNER} private-code ${xml} ${folder}/${name}-protocol.c
      DEPENDS ${xml}
      COMMENT "Generating the Wayland protocol code of ${name}"
      VERBATIM)
    target_sources(${target} PRIVATE ${folder}/${name}-client-protocol.h
                   ${folder}/${name}-protocol.c)
  endforeach()
  target_include_directories(${target} PRIVATE ${folder})
  target_link_libraries(${target} PRIVATE PkgConfig::ZETO_WAYLAND_CLIENT)
endfunction()
