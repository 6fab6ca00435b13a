// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/app/application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

#include "platform/qt/app/environment.h"
#include "platform/qt/app/program_fonts.h"
#include "platform/qt/app/style.h"

namespace {

bool starting = false;             // the QApplication is being made: its platform plugin comes up
std::atomic<bool> ending = false;  // set by any thread, read by all
std::string chosenPlatform;        // of -platform, else QT_QPA_PLATFORM, else Qt's default
std::string chosenDisplay;         // of -display, else DISPLAY
bool platformChosen = false;       // by -platform or QT_QPA_PLATFORM, not Qt's own choice
std::string waylandDisplay;        // WAYLAND_DISPLAY
QtMessageHandler nextHandler = nullptr;

// What Qt said while its platform plugin came up: said after all when the start succeeds, left
// unsaid when the start fails, for the one line that says why.
struct StartMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<StartMessage> startMessages;
void (*displayLossCleanup)() = nullptr;

[[noreturn]] void EndWithLine(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
    std::fflush(stderr);
    platform::qt::RemovePrivateRuntimeDirectory();
    _exit(1);
}

// Where Qt will look for its display: its own options win over the environment.
void NoteChosenDisplay(int argc, char** argv) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    platformChosen = platform != nullptr && *platform != '\0';
    chosenPlatform = platformChosen ? platform : "xcb";
    chosenDisplay = display != nullptr ? display : "";
    waylandDisplay = wayland != nullptr ? wayland : "";
    for (int i = 1; i + 1 < argc; i++) {
        std::string_view option = argv[i];
        if (option.substr(0, 2) == "--") option.remove_prefix(1);
        if (option == "-platform") {
            chosenPlatform = argv[i + 1];
            platformChosen = true;
        }
        if (option == "-display") chosenDisplay = argv[i + 1];
    }
    chosenPlatform = chosenPlatform.substr(0, chosenPlatform.find(':'));  // options follow a colon
}

std::string NoDisplayLine() {
    // Qt tries a Wayland display first where one is named, and X where that fails: the line names
    // the variable the user set.
    const bool wayland =
        chosenPlatform == "wayland" || (!platformChosen && !waylandDisplay.empty() && chosenDisplay.empty());
    if (wayland && waylandDisplay.empty())
        return "no Wayland display to show the window on: WAYLAND_DISPLAY is not set";
    if (wayland) return "cannot open the Wayland display \"" + waylandDisplay + "\"";
    if (chosenPlatform != "xcb") return "cannot start on the platform \"" + chosenPlatform + "\"";
    if (chosenDisplay.empty()) return "no display to show the window on: DISPLAY is not set";
    return "cannot open the display \"" + chosenDisplay + "\"";
}

// The longest a display may take to answer a connection before the program gives up on it.
constexpr auto kDisplayAnswer = std::chrono::seconds(5);

// Opens the chosen X display before Qt does, so that a display that refuses the program (an
// authorisation cookie missing) or never answers ends it with one line of ours: Qt's own connection
// would print the server's reasons, or wait for an answer for ever. The connection stays open until
// Qt has its own: the last client leaving would make the server reset under Qt's.
xcb_connection_t* CheckDisplayAnswers() {
    if (chosenPlatform != "xcb" || chosenDisplay.empty()) return nullptr;
    if (!platformChosen && !waylandDisplay.empty()) return nullptr;  // Qt tries Wayland first
    auto opened = std::make_shared<std::promise<xcb_connection_t*>>();
    std::future<xcb_connection_t*> answer = opened->get_future();
    // The connection writes a refusing server's reasons to standard error itself.
    const int error = dup(STDERR_FILENO);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (error >= 0 && quiet >= 0) dup2(quiet, STDERR_FILENO);
    std::thread([display = chosenDisplay, opened] {
        opened->set_value(xcb_connect(display.c_str(), nullptr));
    }).detach();  // a display that never answers keeps it waiting until the program ends
    const bool answered = answer.wait_for(kDisplayAnswer) == std::future_status::ready;
    if (error >= 0 && quiet >= 0) dup2(error, STDERR_FILENO);
    if (error >= 0) close(error);
    if (quiet >= 0) close(quiet);
    if (!answered) EndWithLine(NoDisplayLine() + ": it does not answer");
    xcb_connection_t* connection = answer.get();
    if (xcb_connection_has_error(connection) != 0) EndWithLine(NoDisplayLine());
    return connection;
}

bool DisplayConnectionBroken() {
    if (qGuiApp == nullptr) return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && x11->connection() != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

// Qt's threads and the application's may find the display lost at the same moment: the first one
// ends the program and says so. Another must not return to Qt, which would end the program at once,
// before the first has said why: it waits for that end (and ends it, should the end hang on a lock
// the waiting thread holds).
std::atomic<std::thread::id> endingThread{};

[[noreturn]] void WaitForTheEnd() {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    _exit(1);
}

void ClaimTheEnd() {
    static std::atomic_flag claimed = ATOMIC_FLAG_INIT;
    if (claimed.test_and_set()) WaitForTheEnd();
    endingThread = std::this_thread::get_id();
    ending = true;
}

[[noreturn]] void EndOnDisplayLoss() {
    ClaimTheEnd();
    std::fprintf(stderr, "%s: the connection to the display was lost\n", program_invocation_short_name);
    std::fflush(stderr);
    if (displayLossCleanup != nullptr) displayLossCleanup();
    platform::qt::RemovePrivateRuntimeDirectory();
    _exit(1);
}

// Qt's Wayland plugin says so in a warning and then ends the process at once.
bool WaylandConnectionLost(const QString& message) {
    return qGuiApp != nullptr && QGuiApplication::platformName() == QLatin1String("wayland") &&
           message.startsWith(QLatin1String("The Wayland connection"));
}

// Qt ends the process with exit() when it finds the connection broken; this runs before the static
// destructors of everything installed before it.
void EndIfDisplayLost() {
    if (!ending && DisplayConnectionBroken()) EndOnDisplayLoss();
}

// Qt says why before it gives up: a fatal message when no platform plugin starts, a warning just
// before it calls exit() when the display's connection broke. Both become one line of ours.
void MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (ending) {
        if (std::this_thread::get_id() != endingThread.load() && WaylandConnectionLost(message)) WaitForTheEnd();
        return;  // what the cleanup's widgets say about a dead connection
    }
    if (starting) {
        if (type == QtFatalMsg) EndWithLine(NoDisplayLine());
        // The platform plugin's complaints before that: the one line says it all.
        if (context.category != nullptr && std::strncmp(context.category, "qt.qpa.", 7) == 0) return;
        startMessages.push_back({type, context.category != nullptr ? context.category : "", message});
        return;
    }
    if (WaylandConnectionLost(message)) {
        // Away from the application's thread the windows cannot be taken down: the line alone.
        if (QThread::currentThread() == qGuiApp->thread()) EndOnDisplayLoss();
        ClaimTheEnd();
        EndWithLine("the connection to the display was lost");
    }
    if (qGuiApp != nullptr && QThread::currentThread() == qGuiApp->thread() && DisplayConnectionBroken())
        EndOnDisplayLoss();
    nextHandler(type, context, message);
}

// The start went well: what Qt said meanwhile is said now.
void SayStartMessages() {
    for (const StartMessage& said : startMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, said.category.empty() ? nullptr : said.category.c_str());
        nextHandler(said.type, context, said.text);
    }
    startMessages.clear();
}

}  // namespace

void EnsureQtApplication() {
    static int argc = 1;
    static char programName[] = "kinlook";
    static char* argv[] = {programName, nullptr};
    EnsureQtApplication(argc, argv);
}

void EnsureQtApplication(int& argc, char** argv) {
    if (QCoreApplication::instance() == nullptr) {
        NoteChosenDisplay(argc, argv);
        platform::qt::PrepareQtEnvironment();
        xcb_connection_t* const checked = CheckDisplayAnswers();
        nextHandler = qInstallMessageHandler(MessageHandler);
        // QApplication keeps references to argc and argv for its whole life. It is never destroyed:
        // torn down among the static destructors it would touch Qt globals already gone.
        starting = true;
        static QApplication* const application = new QApplication(argc, argv);
        starting = false;
        if (checked != nullptr) xcb_disconnect(checked);
        SayStartMessages();
        (void)application;
        // Before any font is used, which lists the faces.
        platform::qt::LimitFontsToProgramFonts();
        // Menu bars stay in their frames on every desktop; so no menu bar asks the session bus
        // whether the desktop has a global menu, a wait before the window can show.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        platform::qt::InstallApplicationStyle();
    }
    // fontconfig resolves "Times New Roman" by itself; "Helv" would fall to the desktop face.
    static const bool helvMapped = [] {
        QFont::insertSubstitution(QStringLiteral("Helv"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)helvMapped;
}

void SetDisplayLossCleanup(void (*cleanup)()) {
    displayLossCleanup = cleanup;
    static const bool watching = std::atexit(EndIfDisplayLost) == 0;
    (void)watching;
}
