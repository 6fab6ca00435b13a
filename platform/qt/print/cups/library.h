// SPDX-License-Identifier: GPL-3.0-or-later
// libcups, loaded on the first request to the print service rather than at start: with it come some
// twenty libraries (TLS, Kerberos, service discovery) that a window not printing never needs, and
// loading them costs the window several milliseconds before it first appears.
#pragma once

#include <cups/cups.h>

namespace platform::qt {

// The functions of libcups the print jobs use, as libcups declares them.
struct CupsLibrary {
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::cupsFindDestDefault) cupsFindDestDefault = nullptr;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsGetDestMediaByName) cupsGetDestMediaByName = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsGetOption) cupsGetOption = nullptr;
    decltype(&::cupsGetResponse) cupsGetResponse = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::cupsSetPasswordCB2) cupsSetPasswordCB2 = nullptr;
    decltype(&::cupsUser) cupsUser = nullptr;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
    decltype(&::httpAssembleURIf) httpAssembleURIf = nullptr;
    decltype(&::httpClearFields) httpClearFields = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpGetFd) httpGetFd = nullptr;
    decltype(&::httpPost) httpPost = nullptr;
    decltype(&::httpSetField) httpSetField = nullptr;
    decltype(&::httpSetLength) httpSetLength = nullptr;
    decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
    decltype(&::httpWrite2) httpWrite2 = nullptr;
    decltype(&::ippAddBoolean) ippAddBoolean = nullptr;
    decltype(&::ippAddInteger) ippAddInteger = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippContainsString) ippContainsString = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippGetCollection) ippGetCollection = nullptr;
    decltype(&::ippGetInteger) ippGetInteger = nullptr;
    decltype(&::ippGetStatusCode) ippGetStatusCode = nullptr;
    decltype(&::ippLength) ippLength = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::ippSetState) ippSetState = nullptr;
    decltype(&::ippWrite) ippWrite = nullptr;
    decltype(&::pwgMediaForLegacy) pwgMediaForLegacy = nullptr;
    decltype(&::pwgMediaForPPD) pwgMediaForPPD = nullptr;
};

// libcups, loaded by the first call; null when it cannot be loaded or lacks a function, and then no
// connection to the service opens. Everything after a connection opened uses it without a check.
const CupsLibrary* LoadCups();

// The library a connection opened with.
inline const CupsLibrary& Cups() { return *LoadCups(); }

// libcups asks for a password when the service wants one, by default on the process's terminal, which
// would hold the window until someone types there. On the calling thread it asks nobody and gets
// none: the request then fails as unauthenticated. LoadCups does it for the thread that loads libcups.
void RefusePasswords();

}  // namespace platform::qt
