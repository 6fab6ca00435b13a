// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kernel/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {
// Set by OpenMissingStandardDescriptors for each descriptor it had to fill, and read by
// StandardDescriptorWasMissing.
bool gMissing[3] = {};
}

bool OpenMissingStandardDescriptors() {
    // The upward order matters: with 0 and 2 closed, 0 is filled first, so the open for 2 cannot
    // land on 0.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open() gives the lowest free descriptor, which is this one.
        const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != fd) {
            if (opened >= 0) close(opened);
            return false;
        }
        gMissing[fd] = true;
    }
    return true;
}

bool StandardDescriptorWasMissing(int fd) { return fd >= STDIN_FILENO && fd <= STDERR_FILENO && gMissing[fd]; }

}  // namespace platform
