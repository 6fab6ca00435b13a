# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs: the time the package's files carry is the last commit's, so that
# two builds of one commit make the same package. A SOURCE_DATE_EPOCH already set is kept; outside
# a git checkout (or without git) the files keep their own times.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_KINLOOK_SOURCE_DIR)
  execute_process(COMMAND git -C "${CPACK_KINLOOK_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE kinlook_commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE kinlook_git_failed)
  if(NOT kinlook_git_failed AND kinlook_commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${kinlook_commit_time})
  endif()
endif()
