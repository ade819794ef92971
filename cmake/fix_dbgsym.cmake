# Run by cpack after it made the packages (CPACK_POST_BUILD_SCRIPTS): puts the -dbgsym
# package of CMake 3.25 in the form dpkg and lintian expect. Its md5sums lists the files
# by their absolute paths in cpack's staging folder, its debug file is executable, and it
# has no documentation folder; Debian's own -dbgsym packages have md5sums of relative
# paths, a debug file of mode 0644 and usr/share/doc/PACKAGE-dbgsym as a symbolic link to
# the documentation of the package they depend on.

find_program(DPKG_DEB dpkg-deb REQUIRED)
set(dirmode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
            WORLD_EXECUTE)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "/([^/_]+)-dbgsym_[^/]*\\.ddeb$")
        continue()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/dbgsym-tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND ${DPKG_DEB} --raw-extract ${package} ${tree}
                    COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB_RECURSE debug_files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/usr/*)
    list(SORT debug_files)
    set(md5sums "")
    foreach(path IN LISTS debug_files)
        file(CHMOD ${tree}/${path} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        file(MD5 ${tree}/${path} sum)
        string(APPEND md5sums "${sum}  ${path}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${md5sums}")
    file(CHMOD ${tree}/DEBIAN/md5sums PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CHMOD ${tree}/usr/share ${tree}/usr/share/doc DIRECTORY_PERMISSIONS ${dirmode})
    file(CREATE_LINK ${name} ${tree}/usr/share/doc/${name}-dbgsym SYMBOLIC)

    execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zxz --build ${tree} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
