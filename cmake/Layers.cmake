# The layers the build enforces. Each library's headers are reachable only through an include
# root of its own in the build tree: ${CMAKE_BINARY_DIR}/include/<library>/<prefix>/X.h links to
# the source folder's X.h. A target sees the roots of the libraries it links and no others, so
# an include across the allowed arrows fails to compile. Only the folder's own headers are
# linked, not its subfolders: platform core does not expose platform/qt or platform/pulse.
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
endfunction()
