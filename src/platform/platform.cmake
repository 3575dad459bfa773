# The lock keys are read through the X keyboard extension of libX11.
find_package(X11 REQUIRED)
target_link_libraries(zevplatform PRIVATE X11::X11)
