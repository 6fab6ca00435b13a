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
    decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsGetResponse) cupsGetResponse = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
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
    decltype(&::ippAddBoolean) ippAddBoolean = nullptr;
    decltype(&::ippAddInteger) ippAddInteger = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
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
};

// libcups, loaded by the first call; null when it cannot be loaded or lacks a function, and then no
// connection to the service opens. Everything after a connection opened uses it without a check.
const CupsLibrary* LoadCups();

// The library a connection opened with.
inline const CupsLibrary& Cups() { return *LoadCups(); }

}  // namespace platform::qt
