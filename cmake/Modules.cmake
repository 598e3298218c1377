set(QUORIN_COMMON_HEADERS
  <QtCore/QDateTime> <QtCore/QPointer> <QtCore/QRegularExpression> <QtCore/QEasingCurve> <QtCore/QLocale>
  <QtCore/QMetaEnum> <QtGui/QMatrix4x4> <QtGui/QQuaternion> <QtQml/QQmlComponent> <QtQuick/QQuickItem>
  <QtQuick/QQuickWindow> <algorithm> <coroutine> <deque> <functional> <map> <memory> <optional> <vector>
  <QtQuick/private/qquicktext_p.h>)

# One precompiled header serves every module.
file(CONFIGURE OUTPUT common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
set_target_properties(common_headers PROPERTIES AUTOMOC OFF)
target_link_libraries(common_headers PRIVATE Qt6::Quick Qt6::QuickPrivate Qt6::Network)
target_precompile_headers(common_headers PRIVATE ${QUORIN_COMMON_HEADERS})

# Sets `variable` to the files below the current folder that match the patterns.
function(find_sources variable)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Makes the current folder a library and a QML module.
function(add_module name uri)
  find_sources(sources *.h *.cpp)
  find_sources(scenes *.qml)
  foreach(scene IN LISTS scenes)
    file(STRINGS ${scene} singleton REGEX "^pragma Singleton")
    if(singleton)
      set_source_files_properties(${scene} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()
  # CMake 3.25 does not run moc again for a header that was only added, unless its stamp is gone.
  if(NOT sources STREQUAL "${QUORIN_SOURCES_${name}}")
    set(QUORIN_SOURCES_${name} "${sources}" CACHE INTERNAL "")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()

  string(REPLACE "." "/" path ${uri})
  qt_add_library(${name} STATIC)
  # QML is compiled to byte code at build time, so that a screen's first load only creates its objects. A
  # `Type.Value` that compiled code looks up when it runs lets the first import win: `Sprite.Stretch` would name the
  # Sprite of QtQuick. Scenes that need the engine's enumerations qualify them (`import Quorin.Engine as Engine`).
  # Byte code only: the C++ that Qt 6.4 makes of bindings crashes on some that hold a script value.
  qt_add_qml_module(${name} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml NO_LINT DEPENDENCIES QtQuick
    OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${path} SOURCES ${sources} QML_FILES ${scenes})
  set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC Qt6::Quick Qt6::QuickPrivate Qt6::Network)
  target_precompile_headers(${name} REUSE_FROM common_headers)

  # The generated type registration includes headers by their bare file name.
  set(folders ${sources})
  list(TRANSFORM folders REPLACE "[^/]+$" "")
  list(TRANSFORM folders PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  list(REMOVE_DUPLICATES folders)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltyperegistrations.cpp
    PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()
