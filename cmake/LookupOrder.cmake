# The order in which the dynamic linker looks a program's symbols up.
#
# At every start the dynamic linker binds some 15 000 symbols of the program and of the libraries
# Qt brings, each by looking it up in the program's libraries in one order, the program's own
# dependencies first, then theirs, passing every library before the one that has the symbol. Those
# that hold most of the symbols bound (counted with LD_DEBUG=bindings over the main form's start)
# are the C library, Qt's own, libstdc++, and libraries that bind to themselves what they export:
# ICU, D-Bus, systemd, X11, HarfBuzz, libpng, xcb, FreeType. Where the dependencies put them, many
# lookups pass 20 to 40 libraries first. Named first, as the program's own dependencies, they are
# found early: the main form's start runs 2 million instructions fewer, of 77 million, up to its
# first frame.
#
# Only libraries that Qt's widgets load anyway are named, by the files ldd finds for them, so the
# program loads nothing more; one that is not there is left out. Every symbol binds to the
# definition it had before, except the few that two of them define alike (a C++ type's
# information, a template's statics and inline functions): all libraries bind those to one shared
# copy still, another of the same. Left out with the sanitizers, whose runtime must come first.

# The libraries, by the start of their file names, most symbols bound first.
set(QUIRAVEL_LOOKUP_ORDER
    libQt6Core. libQt6Gui. libc. libstdc++. libicuuc. libdbus-1. libX11. libQt6DBus. libsystemd.
    libQt6Widgets. libharfbuzz. libpng16. libxcb. libfreetype. libzstd. libb2.)

# The files of the libraries above that Qt's widgets load, in that order, in `out`; empty where ldd
# cannot tell.
function(quiravel_lookup_order_files out)
    set(files)
    get_target_property(widgets Qt6::Widgets LOCATION)
    find_program(QUIRAVEL_LDD ldd)
    if(widgets AND QUIRAVEL_LDD)
        execute_process(COMMAND ${QUIRAVEL_LDD} ${widgets} OUTPUT_VARIABLE listed
            RESULT_VARIABLE failed ERROR_QUIET)
        if(NOT failed)
            # "name => path (address)" for each library, and the widgets' own file.
            string(REGEX MATCHALL "[^ \t\n]+ => /[^ \t\n]+" found "${listed}")
            get_filename_component(widgets_name ${widgets} NAME)
            list(APPEND found "${widgets_name} => ${widgets}")
            foreach(start IN LISTS QUIRAVEL_LOOKUP_ORDER)
                foreach(entry IN LISTS found)
                    string(REGEX REPLACE " => .*" "" name "${entry}")
                    string(FIND "${name}" "${start}" at)
                    if(at EQUAL 0)
                        string(REGEX REPLACE ".* => " "" path "${entry}")
                        list(APPEND files ${path})
                        break()
                    endif()
                endforeach()
            endforeach()
        endif()
    endif()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Names the libraries above first among `target`'s dependencies.
function(quiravel_link_in_lookup_order target)
    if(QUIRAVEL_SANITIZE OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR
       NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        return()
    endif()
    quiravel_lookup_order_files(files)
    if(files)
        target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" ${files}
            "LINKER:--pop-state")
    endif()
endfunction()
