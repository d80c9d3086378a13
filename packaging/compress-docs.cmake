# Run by cpack once the files are staged: puts the Debian changelog into the
# doc directory as changelog.gz and compresses the manual pages, both with
# gzip -9n so that the package is the same on every build.
find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE staged_pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/${CPACK_VARNOK_MANDIR}/man1/*.1")
file(GLOB_RECURSE staged_docdirs LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/${CPACK_VARNOK_DOCDIR}")
list(FILTER staged_docdirs INCLUDE REGEX "/${CPACK_VARNOK_DOCDIR}$")
if(NOT staged_pages OR NOT staged_docdirs)
  message(FATAL_ERROR "No manual pages or doc directory staged under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(page ${staged_pages})
  execute_process(COMMAND ${GZIP} -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
list(GET staged_docdirs 0 docdir)
file(COPY_FILE ${CPACK_VARNOK_CHANGELOG} ${docdir}/changelog)
execute_process(COMMAND ${GZIP} -9nf ${docdir}/changelog COMMAND_ERROR_IS_FATAL ANY)
