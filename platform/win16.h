// Everything the program calls of its platform.
#pragma once

#include "platform/dos_drive.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/resources.h"
#include "platform/user.h"
#include "platform/win_types.h"
