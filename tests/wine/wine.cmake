# The Windows tests run under wine (cmake/wine.cmake), from bin/, which holds the DLLs and
# plugins as the portable folder does. Their names begin with "win32." so they stand apart from
# the Linux ones in one report.
function(zev_wine_discover_tests target)
  add_dependencies(${target} zev_wineprefix zev_windows_runtime)
  # A test under wine keeps two processors busy (the program and the wine server), so ctest
  # counts two: the smoke tests that share the run keep their time.
  gtest_discover_tests(${target} TEST_PREFIX "win32." DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                       PROPERTIES FIXTURES_REQUIRED win32_wine PROCESSORS 2)
endfunction()

# Before the tests: one wine server for the whole run (a server left to exit by itself between
# two tests can refuse the next one that starts), and the registry keys the back-end tests read,
# put there by wine's reg command. After them: the server stopped.
add_test(NAME win32.wine_setup COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/seed-registry.sh ${ZEV_WINE_RUNNER} ${ZEV_WINE_PREFIX})
add_test(NAME win32.wine_cleanup COMMAND env WINEPREFIX=${ZEV_WINE_PREFIX} wineserver -k)
set_tests_properties(win32.wine_setup PROPERTIES FIXTURES_SETUP win32_wine ENVIRONMENT LC_ALL=C.UTF-8)
set_tests_properties(win32.wine_cleanup PROPERTIES FIXTURES_CLEANUP win32_wine)
