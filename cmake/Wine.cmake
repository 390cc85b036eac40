# Cross-built for Windows, CTest runs the test programs under Wine, through a small script
# in the build folder: a prefix of the build's own (make test-windows makes it fresh), no
# debugging chatter, no window and no offer to install Wine's .NET or HTML engines, and UTC,
# since the zone Wine gives a program comes from the host's TZ.
find_program(QUILLMARK_WINE wine REQUIRED)
set(QUILLMARK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(QUILLMARK_RUN_UNDER_WINE ${CMAKE_BINARY_DIR}/run-under-wine)
file(WRITE ${QUILLMARK_RUN_UNDER_WINE}
  "#!/bin/sh\n"
  "unset DISPLAY WAYLAND_DISPLAY\n"
  "WINEDLLOVERRIDES='mscoree,mshtml=' \\\n"
  "WINEPREFIX='${QUILLMARK_WINE_PREFIX}' WINEARCH=win64 WINEDEBUG=-all TZ=\${QUILLMARK_TZ:-UTC} \\\n"
  "  exec '${QUILLMARK_WINE}' \"$@\"\n")
file(CHMOD ${QUILLMARK_RUN_UNDER_WINE}
  PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLMARK_RUN_UNDER_WINE})
