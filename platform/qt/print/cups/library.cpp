// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/print/cups/library.h"

#include <dlfcn.h>

namespace platform::qt {
namespace {

// The name libcups's package installs it under (its ABI version).
constexpr const char* kCupsSoname = "libcups.so.2";

// The field passed in fixes the signature the address is cast to. A symbol the library lacks
// stores null and gives false.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// One token serves as both the symbol looked up and the field filled, so the two cannot differ.
#define KINLOOK_FIND(name) Find(library, #name, cups.name)

// Stops at the first symbol missing, leaving the later fields null, so the table may be used only
// on true. A function added to CupsLibrary needs its entry here too, or its pointer stays null
// although LoadCups succeeds.
bool FindAll(void* library, CupsLibrary& cups) {
    return KINLOOK_FIND(cupsCopyDestInfo) && KINLOOK_FIND(cupsEncryption) && KINLOOK_FIND(cupsFindDestDefault) &&
           KINLOOK_FIND(cupsFreeDestInfo) && KINLOOK_FIND(cupsFreeDests) && KINLOOK_FIND(cupsGetDestMediaByName) &&
           KINLOOK_FIND(cupsGetNamedDest) && KINLOOK_FIND(cupsGetOption) && KINLOOK_FIND(cupsGetResponse) &&
           KINLOOK_FIND(cupsLastError) && KINLOOK_FIND(cupsServer) && KINLOOK_FIND(cupsSetPasswordCB2) &&
           KINLOOK_FIND(cupsUser) && KINLOOK_FIND(cupsWriteRequestData) && KINLOOK_FIND(httpAssembleURIf) &&
           KINLOOK_FIND(httpClearFields) && KINLOOK_FIND(httpClose) && KINLOOK_FIND(httpConnect2) &&
           KINLOOK_FIND(httpGetFd) && KINLOOK_FIND(httpPost) && KINLOOK_FIND(httpSetField) &&
           KINLOOK_FIND(httpSetLength) && KINLOOK_FIND(httpSetTimeout) && KINLOOK_FIND(httpWrite2) &&
           KINLOOK_FIND(ippAddBoolean) && KINLOOK_FIND(ippAddInteger) && KINLOOK_FIND(ippAddString) &&
           KINLOOK_FIND(ippContainsString) && KINLOOK_FIND(ippDelete) && KINLOOK_FIND(ippFindAttribute) &&
           KINLOOK_FIND(ippGetCollection) && KINLOOK_FIND(ippGetInteger) && KINLOOK_FIND(ippGetStatusCode) &&
           KINLOOK_FIND(ippLength) && KINLOOK_FIND(ippNewRequest) && KINLOOK_FIND(ippPort) &&
           KINLOOK_FIND(ippSetState) && KINLOOK_FIND(ippWrite) && KINLOOK_FIND(pwgMediaForLegacy) &&
           KINLOOK_FIND(pwgMediaForPPD);
}

#undef KINLOOK_FIND

const char* NoPassword(const char* /*prompt*/, http_t* /*http*/, const char* /*method*/, const char* /*resource*/,
                       void* /*data*/) {
    return nullptr;
}

}  // namespace

void RefusePasswords() {
    if (const CupsLibrary* cups = LoadCups()) cups->cupsSetPasswordCB2(NoPassword, nullptr);
}

const CupsLibrary* LoadCups() {
    // Loaded once and kept for the process's life: its functions may be called until the end.
    static const CupsLibrary* const loaded = []() -> const CupsLibrary* {
        // RTLD_NOW resolves the library's own symbols here, so an unusable installation shows as
        // null instead of failing at a later call.
        void* library = dlopen(kCupsSoname, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return nullptr;
        static CupsLibrary cups;
        if (FindAll(library, cups)) {
            // Called through the table, not by RefusePasswords: that would enter LoadCups again
            // while its static is still being initialized.
            cups.cupsSetPasswordCB2(NoPassword, nullptr);
            return &cups;
        }
        // The null result is kept as well: later calls do not try again.
        dlclose(library);
        return nullptr;
    }();
    return loaded;
}

}  // namespace platform::qt
