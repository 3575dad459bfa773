# The Windows program's run-time files: the compiler's and Qt's DLLs and the plugins Qt loads.
# bin/ gets all of them (the tests run there, offscreen); the portable folder Zevrolan/ gets what
# the program needs on a user's computer, with the starting data files beside it. Copy that
# folder to a Windows computer or a USB stick and run zevrolan.exe there.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE zev_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                OUTPUT_VARIABLE zev_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE zev_libwinpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(dll zev_libstdcxx zev_libgcc zev_libwinpthread)
  if(NOT EXISTS "${${dll}}")
    message(FATAL_ERROR "The compiler's run-time DLL ${dll} was not found")
  endif()
endforeach()

function(zev_imported_file target out)
  get_target_property(location ${target} IMPORTED_LOCATION_RELEASE)
  if(NOT location)
    get_target_property(location ${target} IMPORTED_LOCATION)
  endif()
  if(NOT location OR NOT EXISTS "${location}")
    message(FATAL_ERROR "No file for ${target}")
  endif()
  set(${out} ${location} PARENT_SCOPE)
endfunction()

set(zev_runtime_dlls ${zev_libstdcxx} ${zev_libgcc} ${zev_libwinpthread})
foreach(module Core Gui Widgets)
  zev_imported_file(Qt6::${module} dll)
  list(APPEND zev_runtime_dlls ${dll})
endforeach()
zev_imported_file(Qt6::QWindowsIntegrationPlugin zev_qwindows)
zev_imported_file(Qt6::QWindowsVistaStylePlugin zev_qvista)
set(zev_test_dlls)
if(ZEV_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  zev_imported_file(Qt6::Test dll)
  list(APPEND zev_test_dlls ${dll})
  zev_imported_file(Qt6::QOffscreenIntegrationPlugin zev_qoffscreen)
endif()

function(zev_copy_runtime target folder)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/platforms ${folder}/styles
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zev_runtime_dlls} ${ARGN} ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zev_qwindows} ${folder}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zev_qvista} ${folder}/styles
    VERBATIM)
endfunction()

add_custom_target(zev_windows_runtime ALL)
if(ZEV_TESTS)
  zev_copy_runtime(zev_windows_runtime ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${zev_test_dlls})
  add_custom_command(TARGET zev_windows_runtime POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zev_qoffscreen} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/platforms
    VERBATIM)
else()
  zev_copy_runtime(zev_windows_runtime ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endif()
add_dependencies(zevrolan zev_windows_runtime)

# The portable folder: copy it to a Windows computer or a USB stick and run zevrolan.exe.
set(ZEV_PORTABLE_FOLDER ${CMAKE_BINARY_DIR}/Zevrolan)
add_custom_target(zev_portable ALL)
add_dependencies(zev_portable zevrolan)
add_custom_command(TARGET zev_portable POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZEV_PORTABLE_FOLDER}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:zevrolan> ${ZEV_PORTABLE_FOLDER}
  COMMAND ${CMAKE_STRIP} --strip-unneeded ${ZEV_PORTABLE_FOLDER}/$<TARGET_FILE_NAME:zevrolan>
  VERBATIM)
zev_copy_runtime(zev_portable ${ZEV_PORTABLE_FOLDER})
# The starting data files, by the program's own writers (run under wine), where missing.
add_dependencies(zev_portable zev_startingfiles zev_wineprefix zev_windows_runtime)
add_custom_command(TARGET zev_portable POST_BUILD
  COMMAND ${ZEV_WINE_RUNNER} $<TARGET_FILE:zev_startingfiles> ${ZEV_PORTABLE_FOLDER}
  VERBATIM)

# `cmake --install` lays out the same folder wherever the prefix says: the program (from src/),
# the DLLs and the plugins here, the starting data files by the install step of src/.
install(FILES ${zev_runtime_dlls} DESTINATION .)
install(FILES ${zev_qwindows} DESTINATION platforms)
install(FILES ${zev_qvista} DESTINATION styles)
