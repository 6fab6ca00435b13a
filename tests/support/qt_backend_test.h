// SPDX-License-Identifier: GPL-3.0-or-later
// A test on the Qt back end offscreen: installed before each test; after it the windows, the back ends
// and the resources taken down, and what Qt still holds for them delivered.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/dialogs/dialog_backend.h"
#include "platform/gdi/drawing_backend.h"
#include "platform/qt/app/install.h"
#include "platform/user/resources.h"
#include "platform/user/window_backend.h"
#include "platform/user/window_system.h"

class QtBackendTest : public ::testing::Test {
protected:
    void SetUp() override { platform::qt::Install(); }

    void TearDown() override {
        platform::ResetWindowSystem();
        platform::SetControlBackend(nullptr);
        platform::SetWindowBackend(nullptr);
        platform::SetDrawingBackend(nullptr);
        RegisterResources(nullptr);
        QCoreApplication::processEvents();
    }
};
