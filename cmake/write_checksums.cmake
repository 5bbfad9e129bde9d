# Run by cpack after it has made the packages, which it then moves to
# CPACK_PACKAGE_DIRECTORY: SHA256SUMS beside them there, in the format of sha256sum, so
# that `sha256sum -c SHA256SUMS` checks a download.
set(lines "")
foreach(package ${CPACK_PACKAGE_FILES})
  file(SHA256 ${package} digest)
  get_filename_component(name ${package} NAME)
  string(APPEND lines "${digest}  ${name}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${lines}")
