# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on: the
# stack protector, format checks, BIND_NOW and RELRO for every build, and _FORTIFY_SOURCE where
# the build optimises (it needs -O, and glibc warns in every file without it). Optimisation,
# debug information and path maps stay the build type's own.
option(VELOR_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(VELOR_HARDENING)
  find_program(VELOR_DPKG_BUILDFLAGS dpkg-buildflags)
endif()
if(VELOR_HARDENING AND VELOR_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${VELOR_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag IN LISTS flags)
      if(flag MATCHES "^-(fstack-protector|fstack-clash-protection|fcf-protection|Wformat|Werror=format-security)")
        add_compile_options(${flag})
      elseif(flag MATCHES "^-D_FORTIFY_SOURCE=")
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
      elseif(flag MATCHES "^-Wl,")
        add_link_options(${flag})
      endif()
    endforeach()
  endforeach()
endif()
