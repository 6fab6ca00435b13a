// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program calls of its platform.
#pragma once

#include "platform/dialogs/dialogs.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "platform/win_types.h"
