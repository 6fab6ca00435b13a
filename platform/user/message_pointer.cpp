// SPDX-License-Identifier: GPL-3.0-or-later
// Pointers carried beside a sent message. LPARAM is 32 bits, so a pointer travels as a token that is
// valid only while the SendMessage that carries it runs; nested sends each get their own token.
#include <cstdint>
#include <vector>

#include "platform/user/user.h"

namespace {

struct LivePointer {
    LPARAM token;
    void* pointer;
};

// Tokens come from a range of their own so that a plain number is rarely mistaken for one.
constexpr uint32_t kTokenBase = 0x5C000000u;
constexpr uint32_t kTokenMask = 0x00FFFFFFu;

std::vector<LivePointer>& LivePointers() {
    static std::vector<LivePointer> live;
    return live;
}

bool IsLive(LPARAM token) {
    for (const LivePointer& entry : LivePointers())
        if (entry.token == token) return true;
    return false;
}

LPARAM NextToken() {
    static uint32_t counter = 0;
    LPARAM token;
    do {
        counter = (counter + 1) & kTokenMask;
        token = static_cast<LPARAM>(kTokenBase | counter);
    } while (IsLive(token));
    return token;
}

// Withdraws the token when the send ends, also when a receiver throws.
class TokenScope {
public:
    explicit TokenScope(void* pointer) : token_(NextToken()) { LivePointers().push_back({token_, pointer}); }
    ~TokenScope() {
        auto& live = LivePointers();
        for (auto it = live.end(); it != live.begin();) {
            --it;
            if (it->token == token_) {
                live.erase(it);
                break;
            }
        }
    }
    TokenScope(const TokenScope&) = delete;
    TokenScope& operator=(const TokenScope&) = delete;
    LPARAM token() const { return token_; }

private:
    LPARAM token_;
};

}  // namespace

LRESULT SendMessagePointer(HWND hwnd, UINT message, WPARAM wParam, void* pointer) {
    if (pointer == nullptr) return SendMessage(hwnd, message, wParam, 0);
    const TokenScope scope(pointer);
    return SendMessage(hwnd, message, wParam, scope.token());
}

void* MessagePointer(LPARAM lParam) {
    if (lParam == 0) return nullptr;
    for (const LivePointer& entry : LivePointers())
        if (entry.token == lParam) return entry.pointer;
    return nullptr;
}
