// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/control_list_box.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/dialogs/case_fold.h"
#include "platform/dialogs/control_classes.h"
#include "platform/dialogs/control_state.h"
#include "platform/dialogs/dialogs.h"

namespace platform {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (FoldCase(text[i]) != FoldCase(prefix[i])) return false;
    return true;
}

}  // namespace

bool ListTextLess(std::string_view a, std::string_view b) {
    const std::array<unsigned char, 256>& fold = CaseFoldTable();
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const unsigned char x = fold[static_cast<unsigned char>(a[i])];
        const unsigned char y = fold[static_cast<unsigned char>(b[i])];
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

void SortListTexts(std::vector<std::string>& texts) {
    // Sorted by the first eight folded bytes as one number (zeros past the end: a text never holds
    // a NUL, so a shorter text that begins another comes first), the rest of the text where those
    // tie, and then the original place, which keeps equal texts in their order.
    struct Key {
        uint64_t head;
        size_t place;
    };
    const std::array<unsigned char, 256>& fold = CaseFoldTable();
    static constexpr size_t kHead = sizeof(uint64_t);
    std::vector<Key> keys(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        uint64_t head = 0;
        const std::string& text = texts[i];
        for (size_t k = 0; k < kHead; ++k)
            head = (head << 8) | (k < text.size() ? fold[static_cast<unsigned char>(text[k])] : 0U);
        keys[i] = Key{head, i};
    }
    std::sort(keys.begin(), keys.end(), [&texts](const Key& a, const Key& b) {
        if (a.head != b.head) return a.head < b.head;
        const std::string_view x = texts[a.place], y = texts[b.place];
        if (x.size() > kHead || y.size() > kHead) {
            const std::string_view restX = x.substr(std::min(x.size(), kHead));
            const std::string_view restY = y.substr(std::min(y.size(), kHead));
            if (ListTextLess(restX, restY)) return true;
            if (ListTextLess(restY, restX)) return false;
        }
        return a.place < b.place;
    });
    std::vector<std::string> sorted;
    sorted.reserve(texts.size());
    for (const Key& key : keys) sorted.push_back(std::move(texts[key.place]));
    texts = std::move(sorted);
}

const std::string* ListBoxModel::entry(int index) const {
    return index >= 0 && index < count() ? &entries_[static_cast<size_t>(index)] : nullptr;
}

int ListBoxModel::add(std::string_view text) {
    auto place = entries_.end();
    // A listing comes in order: an entry not before the last one goes to the end at once.
    if (sorted_ && !entries_.empty() && ListTextLess(text, entries_.back()))
        place = std::upper_bound(entries_.begin(), entries_.end(), text,
                                 [](std::string_view value, const std::string& e) { return ListTextLess(value, e); });
    const int index = static_cast<int>(place - entries_.begin());
    entries_.emplace(place, text);
    if (selection_ >= index) ++selection_;
    return index;
}

void ListBoxModel::reset() {
    entries_.clear();
    selection_ = kNone;
}

void ListBoxModel::assign(std::vector<std::string> entries) {
    entries_ = std::move(entries);
    // Stable: equal entries keep their order, as add puts each after those equal to it.
    if (sorted_ && !std::is_sorted(entries_.begin(), entries_.end(), ListTextLess)) SortListTexts(entries_);
    selection_ = kNone;
}

int ListBoxModel::selectString(int start, std::string_view prefix) {
    const int n = count();
    const int first = start < 0 || start >= n ? 0 : start + 1;
    for (int step = 0; step < n; ++step) {
        const int index = (first + step) % n;
        if (StartsWithIgnoringCase(entries_[static_cast<size_t>(index)], prefix)) {
            selection_ = index;
            return index;
        }
    }
    return kNone;
}

int ListBoxModel::setSelection(int index) {
    selection_ = index >= 0 && index < count() ? index : kNone;
    return selection_;
}

}  // namespace platform

// The "listbox" class: a list of entries over ListBoxModel, sorted when LBS_SORT asks for it.
namespace platform {
namespace {

void ShowSelection(HWND hwnd, const ControlState& state) {
    if (ControlBackend* backend = CurrentControlBackend()) backend->setListSelection(hwnd, state.list.selection());
}

bool Notifies(HWND hwnd) {
    const Window* window = LookUpWindow(hwnd);
    return window != nullptr && (window->style & LBS_NOTIFY) != 0;
}

LRESULT AddString(HWND hwnd, ControlState& state, LPARAM lParam) {
    const auto* text = static_cast<const char*>(MessagePointer(lParam));
    if (text == nullptr) return LB_ERR;
    const int index = state.list.add(text);
    if (ControlBackend* backend = CurrentControlBackend()) backend->insertListEntry(hwnd, index, text);
    return index;
}

// A whole listing in one message: the model takes the entries and the back end shows them in one go.
LRESULT Fill(HWND hwnd, ControlState& state, LPARAM lParam) {
    auto* entries = static_cast<std::vector<std::string>*>(MessagePointer(lParam));
    if (entries == nullptr) return LB_ERR;
    state.list.assign(std::move(*entries));
    if (ControlBackend* backend = CurrentControlBackend()) backend->setListEntries(hwnd, state.list.entries());
    return state.list.count();
}

// The classic LB_GETTEXT: the buffer must hold LB_GETTEXTLEN characters and the NUL.
LRESULT GetText(const ControlState& state, WPARAM index, LPARAM lParam) {
    const std::string* entry = state.list.entry(static_cast<int16_t>(index));
    auto* buffer = static_cast<char*>(MessagePointer(lParam));
    if (entry == nullptr || buffer == nullptr) return LB_ERR;
    std::memcpy(buffer, entry->c_str(), entry->size() + 1);
    return static_cast<LRESULT>(entry->size());
}

LRESULT GetTextLength(const ControlState& state, WPARAM index) {
    const std::string* entry = state.list.entry(static_cast<int16_t>(index));
    return entry == nullptr ? LB_ERR : static_cast<LRESULT>(entry->size());
}

LRESULT SelectString(HWND hwnd, ControlState& state, WPARAM start, LPARAM lParam) {
    const auto* prefix = static_cast<const char*>(MessagePointer(lParam));
    if (prefix == nullptr) return LB_ERR;
    const int found = state.list.selectString(static_cast<int16_t>(start), prefix);
    if (found != ListBoxModel::kNone) ShowSelection(hwnd, state);
    return found;
}

// As the classic list box: -1 clears the selection and answers LB_ERR all the same.
LRESULT SetCurrentSelection(HWND hwnd, ControlState& state, WPARAM index) {
    const int wanted = static_cast<int16_t>(index);
    const int selected = state.list.setSelection(wanted);
    ShowSelection(hwnd, state);
    return selected == wanted && wanted >= 0 ? selected : LB_ERR;
}

// The user's click: a new selection notifies LBN_SELCHANGE; a double click then notifies LBN_DBLCLK.
void Clicked(HWND hwnd, ControlState& state, WPARAM index, bool doubleClick) {
    const int entry = static_cast<int16_t>(index);
    if (state.list.entry(entry) == nullptr) return;
    if (state.list.selection() != entry) {
        state.list.setSelection(entry);
        ShowSelection(hwnd, state);
        if (Notifies(hwnd)) NotifyParent(hwnd, LBN_SELCHANGE);
    }
    if (doubleClick && IsWindow(hwnd) && Notifies(hwnd)) NotifyParent(hwnd, LBN_DBLCLK);
}

}  // namespace

LRESULT ListBoxControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return CreateControl(hwnd, ControlKind::ListBox, lParam);
    ControlState* state = LookUpControl(hwnd);
    if (state == nullptr) return DefControlProc(hwnd, message, wParam, lParam);
    switch (message) {
    case LB_ADDSTRING:
        return AddString(hwnd, *state, lParam);
    case LB_RESETCONTENT:
        state->list.reset();
        if (ControlBackend* backend = CurrentControlBackend()) backend->resetList(hwnd);
        return 0;
    case KM_LISTFILL:
        return Fill(hwnd, *state, lParam);
    case LB_GETCOUNT:
        return state->list.count();
    case LB_GETTEXT:
        return GetText(*state, wParam, lParam);
    case LB_GETTEXTLEN:
        return GetTextLength(*state, wParam);
    case LB_GETCURSEL:
        return state->list.selection();
    case LB_SETCURSEL:
        return SetCurrentSelection(hwnd, *state, wParam);
    case LB_SELECTSTRING:
        return SelectString(hwnd, *state, wParam, lParam);
    case KM_LISTCLICK:
    case KM_LISTDBLCLK:
        Clicked(hwnd, *state, wParam, message == KM_LISTDBLCLK);
        return 0;
    default:
        return DefControlProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform
