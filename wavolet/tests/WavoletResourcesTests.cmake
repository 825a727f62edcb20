# What the built Wavolet.exe carries, read back from the file as the system
# reads it: dialog template, icon images, version strings and manifest.
if(BUILD_TESTING)
  include(GoogleTest)

  add_executable(wavolet_resources_tests ${CMAKE_CURRENT_LIST_DIR}/WavoletResourcesTest.cpp)
  target_link_libraries(wavolet_resources_tests PRIVATE gtest_main version)
  target_include_directories(wavolet_resources_tests PRIVATE ${CMAKE_SOURCE_DIR}/wavolet)
  add_dependencies(wavolet_resources_tests Wavolet)

  # Run beside the program, so that it is found by its name alone.
  gtest_discover_tests(wavolet_resources_tests
    TEST_PREFIX "unit.wavolet."
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/wavolet
    PROPERTIES LABELS unit
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endif()
