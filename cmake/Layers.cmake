# The layers the build enforces. Each library's headers are reachable only through an include
# root of its own in the build tree: ${CMAKE_BINARY_DIR}/include/<library>/<prefix>/X.h links to
# the source folder's X.h. A target sees the roots of the libraries it links and no others, so
# an include across the allowed arrows fails to compile. Only the folder's own headers are
# linked, not its subfolders: platform core does not expose platform/qt or platform/pulse.
#
# The build also checks each library's own sources for includes its layer may not have
# (cmake/CheckIncludes.cmake): a header of a Qt module not in its list below, or one reached by a
# relative path. The check runs before the library compiles and again whenever a source changes.
set(ZETO_QT_MODULES_zeto_platform_core Core)
set(ZETO_QT_MODULES_zeto_platform_gui Core Gui)
set(ZETO_QT_MODULES_zeto_platform_qt Core Gui Widgets)
set(ZETO_QT_MODULES_zeto_platform_sound Core)
set(ZETO_QT_MODULES_zeto_settings Core)
set(ZETO_QT_MODULES_zeto_saver Core)
set(ZETO_QT_MODULES_zeto_idle Core DBus)
set(ZETO_QT_MODULES_zeto_miniature Core Gui Widgets)
set(ZETO_QT_MODULES_zeto_editor Core Gui Widgets)
# The program itself links no GUI library, so the idle watcher maps none.
set(ZETO_QT_MODULES_zeto_app Core DBus)
# zeto_ui wires the window modes: any Qt module.
set(ZETO_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

# Qt's include folder: the parent of QtCore's.
get_target_property(qt_core_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
foreach(folder ${qt_core_includes})
  if(folder MATCHES "/QtCore$")
    get_filename_component(ZETO_QT_HEADERS ${folder} DIRECTORY)
  endif()
endforeach()
if(NOT IS_DIRECTORY "${ZETO_QT_HEADERS}/QtCore")
  message(FATAL_ERROR "Qt's include folder not found among Qt6::Core's: ${qt_core_includes}")
endif()

function(zeto_check_includes target)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.checked)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  string(REPLACE ";" "," modules "${ZETO_QT_MODULES_${target}}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=${target} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}
            -DQT_MODULES=${modules} -DQT_HEADERS=${ZETO_QT_HEADERS}
            -DSOURCE_ROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -P ${ZETO_CHECK_INCLUDES}
    DEPENDS ${sources} ${ZETO_CHECK_INCLUDES}
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

function(zeto_headers target prefix)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Made afresh at every configure, so a removed header leaves no link behind.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${prefix})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${prefix}/${name} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
  zeto_check_includes(${target})
endfunction()
