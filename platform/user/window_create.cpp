// SPDX-License-Identifier: GPL-3.0-or-later
// CreateWindow: the record, its menus, its frame and client surface, then WM_CREATE.
#include <algorithm>
#include <vector>

#include "platform/gdi/drawing_backend.h"
#include "platform/user/menu_model.h"
#include "platform/user/paint_area.h"
#include "platform/user/user.h"
#include "platform/user/window_backend.h"
#include "platform/user/window_class.h"
#include "platform/user/window_destroy.h"
#include "platform/user/window_geometry.h"
#include "platform/user/window_icon.h"
#include "platform/user/window_table.h"

namespace {

// The CREATESTRUCTs of the WM_CREATEs being handled, innermost last.
std::vector<const CREATESTRUCT*>& LiveCreateStructs() {
    // Built on first use and shared by the whole program: CreateStructScope adds and removes
    // entries, and CreateStructFromParam searches them.
    static std::vector<const CREATESTRUCT*> live;
    return live;
}

// Ties a list entry to a block, so the pointer leaves the list before the CREATESTRUCT it names
// goes out of scope. The destructor drops the last entry without looking at it, so scopes must end
// in reverse order; a CreateWindow called from inside a WM_CREATE handler nests that way by
// itself.
class CreateStructScope {
public:
    explicit CreateStructScope(const CREATESTRUCT* create) { LiveCreateStructs().push_back(create); }
    ~CreateStructScope() { LiveCreateStructs().pop_back(); }
    // A copy would remove a second entry for one that was added once.
    CreateStructScope(const CreateStructScope&) = delete;
    CreateStructScope& operator=(const CreateStructScope&) = delete;
};

// Copies what it needs from the class into the record. The handle stays 0 until AddWindow gives
// one, and a numeric window name leaves the text empty.
std::unique_ptr<platform::Window> NewRecord(const platform::WindowClass& windowClass, const char* windowName,
                                            DWORD style, HWND parent, HINSTANCE instance) {
    auto window = std::make_unique<platform::Window>();
    window->className = windowClass.name;
    window->procedure = windowClass.procedure;
    window->classStyle = windowClass.style;
    window->background = windowClass.background;
    window->icon = windowClass.icon;
    window->style = style;
    window->parent = parent;
    window->instance = instance;
    if (platform::IsTextName(windowName)) window->text = windowName;
    return window;
}

// Needs window.handle, so it may run only once AddWindow has taken the record. A handle without a
// menu record is passed over.
void AttachMenu(platform::Window& window, HMENU menu) {
    if (platform::Menu* record = platform::LookUpMenu(menu)) record->owner = window.handle;
}

// Menus, frame and surface of a top-level window; false when the back ends cannot give them.
bool MakeFrame(platform::Window& window, const platform::WindowClass& windowClass, int16_t x, int16_t y, int16_t width,
               int16_t height) {
    platform::WindowBackend* windows = platform::CurrentWindowBackend();
    platform::DrawingBackend* drawing = platform::CurrentDrawingBackend();
    // Tested before anything is made, so this failure leaves no menu or frame behind.
    if (windows == nullptr || drawing == nullptr) return false;
    if (!windowClass.menuName.empty()) {
        window.menu = platform::CreateMenuFromResource(windowClass.menuName.c_str());
        AttachMenu(window, window.menu);
    }
    if ((window.style & WS_SYSMENU) != 0) {
        window.systemMenu = platform::CreateSystemMenu(window.style);
        AttachMenu(window, window.systemMenu);
    }
    const platform::ScreenArea screen = windows->screen();
    // The requested place and size may still hold CW_USEDEFAULT here; the frame gets only the
    // resolved numbers.
    const platform::FrameGeometry geometry = platform::ResolveFrameGeometry(screen, x, y, width, height);
    platform::FrameSpec frameSpec;
    frameSpec.kind = (window.style & WS_POPUP) != 0 ? platform::FrameKind::Dialog : platform::FrameKind::Main;
    frameSpec.owner = window.parent;
    frameSpec.title = window.text;
    frameSpec.x = geometry.x;
    frameSpec.y = geometry.y;
    frameSpec.width = geometry.width;
    frameSpec.height = geometry.height;
    frameSpec.iconSvg = platform::IconSvg(window.icon);
    const platform::ClientSize client = windows->createFrame(window.handle, frameSpec);
    // Set only now, so ReportResize ignores a size reported while createFrame is still running,
    // yet before the surface is tried, so that after a failure there the record shows a frame to
    // take away.
    window.hasFrame = true;
    // Client sizes travel in signed 16-bit fields, whose largest value is 0x7FFF: a client width
    // of 40000 is kept as 32767.
    window.clientWidth = std::clamp(client.width, 0, 0x7FFF);
    window.clientHeight = std::clamp(client.height, 0, 0x7FFF);
    window.surface = windows->createClientSurface(window.handle, window.clientWidth, window.clientHeight);
    return window.surface != nullptr;
}

}  // namespace

// Returns 0 on every failure. Up to AddWindow there is nothing to undo; after it, a failed frame
// is discarded silently, while a window refused in WM_CREATE goes through DestroyWindow.
HWND CreateWindow(const char* className, const char* windowName, DWORD style, int16_t x, int16_t y, int16_t width,
                  int16_t height, HWND parent, HMENU menu, HINSTANCE instance, const void* param) {
    const platform::WindowClass* windowClass = platform::FindWindowClass(className);
    if (windowClass == nullptr) return 0;
    const bool child = (style & WS_CHILD) != 0;
    // A child must have a live parent. A top-level window may pass 0, but an owner it does name
    // must be live too.
    if ((parent != 0 || child) && platform::LookUpWindow(parent) == nullptr) return 0;
    // A top-level window gets its class's menu; there are no free menu handles to give it another.
    if (!child && menu != 0) return 0;

    platform::Window* window = platform::AddWindow(NewRecord(*windowClass, windowName, style, parent, instance));
    if (window == nullptr) return 0;
    // Kept apart from the record, because the procedure may destroy the window during WM_CREATE
    // and leave `window` dangling. Nothing after that message touches the pointer.
    const HWND hwnd = window->handle;
    if (child) {
        window->id = menu;  // a child window's "menu" is its control id
        // Children have no default size: CW_USEDEFAULT and negative values give 0, and 50 stays
        // 50.
        window->clientWidth = width == CW_USEDEFAULT ? 0 : std::max<int>(width, 0);
        window->clientHeight = height == CW_USEDEFAULT ? 0 : std::max<int>(height, 0);
    } else if (!MakeFrame(*window, *windowClass, x, y, width, height)) {
        // The procedure has not been sent WM_CREATE yet, so it is not told of the end either.
        platform::DiscardWindow(hwnd);
        return 0;
    }
    platform::InvalidateWholeClient(*window, true);

    CREATESTRUCT create{};
    create.lpCreateParams = param;
    create.hInstance = instance;
    // A child finds its control id here, a top-level window the handle of its class menu.
    create.hMenu = child ? menu : window->menu;
    create.hwndParent = parent;
    // Position and size are passed on as the caller gave them, so the procedure can meet
    // CW_USEDEFAULT here rather than the size the frame really got.
    create.cy = height;
    create.cx = width;
    create.y = y;
    create.x = x;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    LRESULT created;
    {
        const CreateStructScope scope(&create);
        // An LPARAM has 32 bits and may be too narrow for a pointer, hence SendMessagePointer here
        // and MessagePointer at the receiving end.
        created = SendMessagePointer(hwnd, WM_CREATE, 0, &create);
    }
    // The procedure refuses the window by returning -1.
    if (created == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    // The procedure may have destroyed its own window and still returned something other than -1.
    if (!IsWindow(hwnd)) return 0;
    if ((style & WS_VISIBLE) != 0) ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

// Gives the CREATESTRUCT only while its WM_CREATE is being handled; the lParam of a finished one
// yields nullptr. During nested creation the outer structures are found as well.
const CREATESTRUCT* CreateStructFromParam(LPARAM lParam) {
    const void* pointer = MessagePointer(lParam);
    const auto& live = LiveCreateStructs();
    // Compares addresses only, so a pointer to something else is turned down without being read.
    if (pointer == nullptr || std::find(live.begin(), live.end(), pointer) == live.end()) return nullptr;
    return static_cast<const CREATESTRUCT*>(pointer);
}
