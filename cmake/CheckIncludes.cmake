# Fails when a library's own sources include what its layer may not: a header of a Qt module the
# library may not use (<QtGui/QImage>, <QImage>, <qimage.h> alike), or a header by a path that
# climbs out of the folder ("../platform/qt/X.h"), which would pass the include roots by.
# Run with cmake -P:
#   LIBRARY      the library's name, for the messages
#   FOLDER       the library's folder; its own *.cpp and *.h are read, not its subfolders'
#   QT_MODULES   the Qt modules it may include, comma-separated (Core,DBus); empty for any
#   QT_HEADERS   Qt's include folder, which holds a folder per module (QtCore, QtGui, ...)
#   SOURCE_ROOT  the messages name files relative to it
#   STAMP        touched when every include is allowed

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed "${QT_MODULES}")

# The Qt module `name` belongs to, or nothing when it is none of Qt's headers. A header found in
# several modules' folders belongs to an allowed one if any of them is.
function(qt_module_of name out)
  set(${out} "" PARENT_SCOPE)
  if(name MATCHES "^Qt([A-Za-z0-9]+)(/|$)")
    set(module ${CMAKE_MATCH_1})
    if(IS_DIRECTORY "${QT_HEADERS}/Qt${module}")
      set(${out} ${module} PARENT_SCOPE)
      return()
    endif()
  endif()
  if(name MATCHES "/")
    return()
  endif()
  file(GLOB found LIST_DIRECTORIES false "${QT_HEADERS}/Qt*/${name}")
  foreach(path ${found})
    get_filename_component(folder "${path}" DIRECTORY)
    get_filename_component(folder "${folder}" NAME)
    string(REGEX REPLACE "^Qt" "" module "${folder}")
    if(module IN_LIST allowed)
      set(${out} ${module} PARENT_SCOPE)
      return()
    endif()
    set(${out} ${module} PARENT_SCOPE)
  endforeach()
endfunction()

set(problems 0)
file(GLOB sources "${FOLDER}/*.cpp" "${FOLDER}/*.h")
foreach(source ${sources})
  file(RELATIVE_PATH shown "${SOURCE_ROOT}" "${source}")
  file(READ "${source}" text)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*[>\"]")
  foreach(line ${includes})
    string(REGEX MATCH "[<\"]([^>\"]*)[>\"]" spelled "${line}")
    set(name "${CMAKE_MATCH_1}")
    string(FIND "${text}" "${line}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks number)
    math(EXPR number "${number} + 1")
    if(name MATCHES "^\\.\\./|/\\.\\./")
      message(NOTICE "${shown}:${number}: error: #include ${spelled} climbs out of its folder; "
                     "${LIBRARY} reaches a header only through the include root of a library "
                     "it may use")
      math(EXPR problems "${problems} + 1")
    elseif(allowed)
      qt_module_of("${name}" module)
      if(module AND NOT module IN_LIST allowed)
        string(REPLACE ";" ", Qt" may "Qt${allowed}")
        message(NOTICE "${shown}:${number}: error: #include ${spelled} is of Qt${module}; "
                       "${LIBRARY} may use ${may} only")
        math(EXPR problems "${problems} + 1")
      endif()
    endif()
  endforeach()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "${LIBRARY}: ${problems} include(s) break the layers (docs/architecture.md)")
endif()
file(TOUCH "${STAMP}")
