# What `cmake --install` puts under its prefix: the program, its packaged folder and video module where the program
# looks for them when they are not beside it (src/app/game.h), a desktop entry, its icons, and the licences of what the
# bake copies in from system packages.

# The build keeps line tables for the sanitizers' and debuggers' reports; the installed programs go without them.
install(CODE "set(CMAKE_INSTALL_DO_STRIP ON)")
install(TARGETS wuffet-haven RUNTIME DESTINATION bin)
install(TARGETS video_module LIBRARY DESTINATION lib/wuffet-haven)
# The bake's list of what it wrote serves only the next bake.
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION share/wuffet-haven PATTERN .baked EXCLUDE)
install(FILES src/app/wuffet-haven.desktop DESTINATION share/applications)

# The game's own icon, painted at the sizes of the desktop's icon themes.
set(icon_sizes 16 24 32 48 64 128 256 512)
set(icon_files)
foreach(size ${icon_sizes})
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}/wuffet-haven.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bake> icon ui/window_icon ${icon} --size ${size}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS bake assets/art/ui/window_icon.svg assets/art/ui/_hero.svg
    VERBATIM)
  list(APPEND icon_files ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${icon_files})

# Each licence is the copyright file of the Debian package that the file came from, read when the project is configured.
function(wuffet_install_licence file name)
  execute_process(COMMAND dpkg-query --search ${file} OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
  string(REGEX MATCH "^[^:]+" package "${owner}")
  if(failed OR NOT EXISTS /usr/share/doc/${package}/copyright)
    message(FATAL_ERROR "No package's copyright file names the licence of ${file}")
  endif()
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/wuffet-haven/licences RENAME ${name})
endfunction()
wuffet_install_licence(${LATIN_FONT} Quicksand-font)
wuffet_install_licence(${CHINESE_FONT} WenQuanYi-Micro-Hei-font)
wuffet_install_licence(${WUFFET_SOUND_FONT} FluidR3-sound-font)
# The Chinese font's copyright file points to the full text of its licence, which the system keeps apart.
install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION share/doc/wuffet-haven/licences)

add_test(NAME install.TheInstalledGameRunsFromItsPrefix
  COMMAND scripts/install_test.sh ${PROJECT_BINARY_DIR}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(install.TheInstalledGameRunsFromItsPrefix PROPERTIES LABELS install TIMEOUT 120)
