# Run by CPack on the files of each package once they are staged, before it
# packs them (CPACK_PRE_BUILD_SCRIPTS, cmake/packaging.cmake). It gives every
# folder and file its mode by the release's one rule, whatever the umask of
# the build or the modes of the working tree: folders and programs (bin/*,
# *.exe) 755, every other file 644. The Linux programs lose the .comment
# section that the compilers' version strings fill (CPack's strip keeps it),
# and the Debian package keeps one licence file, its copyright file.
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
if(CPACK_GENERATOR STREQUAL "DEB")
  file(REMOVE ${staged}/usr/share/doc/verifier/LICENSE)
endif()

set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
  WORLD_EXECUTE)
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${staged}/*)
foreach(entry ${staged} ${entries})
  if(IS_DIRECTORY ${entry})
    file(CHMOD ${entry} PERMISSIONS ${folder_mode})
  elseif(entry MATCHES "/bin/[^/]+$" OR entry MATCHES "\\.exe$")
    if(CPACK_STRIP_FILES AND entry MATCHES "/bin/[^/]+$")
      execute_process(COMMAND ${CPACK_VERIFIER_STRIP} --remove-section=.comment ${entry}
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(CHMOD ${entry} PERMISSIONS ${folder_mode})
  else()
    file(CHMOD ${entry} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()
