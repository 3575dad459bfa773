if(WIN32)
  # Registry, shell, COM automation, NetBIOS, Winsock, sound, fonts and key state.
  target_link_libraries(zevplatform PRIVATE advapi32 shell32 ole32 oleaut32 uuid netapi32 ws2_32 winmm
                        gdi32 user32)
else()
  # The resolver and the network interfaces for the identity, Qt Multimedia for the sounds.
  target_link_libraries(zevplatform PRIVATE Qt6::Network Qt6::Multimedia)
  # The lock keys are read through the X keyboard extension of libX11.
  find_package(X11 REQUIRED)
  target_link_libraries(zevplatform PRIVATE X11::X11)
endif()
