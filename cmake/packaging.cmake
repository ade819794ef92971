# Installing the program as a desktop application and packing it as a Debian package.
# `cmake --install` puts the program, its desktop entry, its icons, its AppStream metadata,
# its manual page, its user guide and its copyright file under any prefix (DESTDIR
# honoured); `cpack -G DEB`
# (scripts/package) makes duzor-analyzer_VERSION_ARCH.deb and its -dbgsym package, with every
# time in them SOURCE_DATE_EPOCH (scripts/package sets it to the last commit's).
# The version is the project's; only the release date and the maintainer are set here.

include(GNUInstallDirs)

set(DUZOR_APP_ID io.github.zentrova.DuzorAnalyzer)
set(DUZOR_RELEASE_DATE 2026-12-23)
set(DUZOR_MAINTAINER "Zentrova <zentrova@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

execute_process(COMMAND date -u -R -d "${DUZOR_RELEASE_DATE}"
                OUTPUT_VARIABLE DUZOR_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(duzor_desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
set(duzor_generated ${PROJECT_BINARY_DIR}/install)
configure_file(${duzor_desktop}/${DUZOR_APP_ID}.metainfo.xml.in
               ${duzor_generated}/${DUZOR_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/man/duzor-analyzer.1.in
               ${duzor_generated}/duzor-analyzer.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in
               ${duzor_generated}/changelog @ONLY)

# The user guide is the README up to its part for contributors.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
file(READ ${PROJECT_SOURCE_DIR}/README.md duzor_readme)
string(FIND "${duzor_readme}" "\n## For contributors" duzor_guide_end)
if(duzor_guide_end LESS 0)
    message(FATAL_ERROR "README.md has no '## For contributors' part to end the user guide")
endif()
string(SUBSTRING "${duzor_readme}" 0 ${duzor_guide_end} duzor_guide)
file(WRITE ${duzor_generated}/user-guide.md.new "${duzor_guide}\n")
configure_file(${duzor_generated}/user-guide.md.new ${duzor_generated}/user-guide.md COPYONLY)

# Manual page, changelog and user guide go compressed as Debian wants them: gzip -9, no
# name or time in the header, so the same text always gives the same bytes.
set(duzor_compressed)
foreach(name duzor-analyzer.1 changelog user-guide.md)
    add_custom_command(OUTPUT ${duzor_generated}/${name}.gz
                       COMMAND gzip -9nkf ${duzor_generated}/${name}
                       DEPENDS ${duzor_generated}/${name}
                       COMMENT "Compressing ${name}" VERBATIM)
    list(APPEND duzor_compressed ${duzor_generated}/${name}.gz)
endforeach()
add_custom_target(duzor_install_files ALL DEPENDS ${duzor_compressed})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(duzor_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/duzor-analyzer)
install(FILES ${duzor_desktop}/${DUZOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
install(FILES ${duzor_generated}/${DUZOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${duzor_generated}/duzor-analyzer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${duzor_generated}/changelog.gz
              ${duzor_generated}/user-guide.md.gz DESTINATION ${duzor_docdir})

# The Debian package. Library dependencies come from dpkg-shlibdeps; the Qt platform
# plugins and the program's font are loaded at run time, so no link shows them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duzor-analyzer)
set(CPACK_PACKAGE_VENDOR Zentrova)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DUZOR_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "statistics of the Zentrova 'Duzor 6/33' lottery draws")
set(CPACK_PACKAGE_DESCRIPTION
    "The Duzor 6/33 lottery draws six different numbers from 1 to 33, twice a week.
This desktop program keeps the whole history of the draws and shows in ten
screens how often each number was drawn in a period, the trend of each number,
the numbers drawn together, the overdue numbers, a two-year pattern map, a
skipping-habit table, a frequency chart and a trend graph up to a chosen date,
and a random set of six numbers. New draws are entered and old ones corrected
on screen and kept in a plain CSV file.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${DUZOR_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The program stripped in the package, its debug symbols in duzor-analyzer-dbgsym: cpack
# splits them off the unstripped program (so CPACK_STRIP_FILES stays off).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/fix_dbgsym.cmake)
include(CPack)
