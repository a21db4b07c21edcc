# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix),
# against the Windows SDK that scripts/windows-sdk.sh makes. Pass the SDK's folder as
# BRIVOLA_WINDOWS_SDK; Qt's tools (moc) come from the machine's own Qt of the same version.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRIVOLA_WINDOWS_SDK)

# Libraries, headers and CMake packages come from the compiler's own folder and the SDK alone,
# never from the Linux system; programs (the host tools) from the machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(BRIVOLA_WINDOWS_SDK)
  foreach(part qt googletest curl nlohmann)
    list(APPEND CMAKE_FIND_ROOT_PATH ${BRIVOLA_WINDOWS_SDK}/${part})
    list(APPEND CMAKE_PREFIX_PATH ${BRIVOLA_WINDOWS_SDK}/${part})
  endforeach()
  set(QT_HOST_PATH /usr)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
