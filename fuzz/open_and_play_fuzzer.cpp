// Opens any bytes as a figure file in the running program on the headless host, then paints,
// ticks and scores releases with the figures it opened, in both games. Every word a file can hold
// must keep the program within its memory and its arithmetic defined (AddressSanitizer,
// UndefinedBehaviorSanitizer). Each input gets a program of its own, so that a crash replays
// from its input alone.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/NovastarDlg.h"
#include "automate/HeadlessHost.h"
#include "resources/resource.h"

namespace {

// What a user does after opening, in a small window so that each input paints little: look, let
// it run, play both games, release the button inside and outside the drawing area, and hide the
// panel.
std::vector<std::string> Session() {
    using namespace res;
    const auto click = [](int id) { return "click " + std::to_string(id); };
    const auto tick = [](int id) { return "tick " + std::to_string(id); };
    return {"paint",
            tick(CORE_TIMER_ID),
            click(IDC_ACCURACY_GAME),
            "release 300 100",
            "dblclick 319 239",
            "release -5 700",
            click(IDC_FORCE_TRAINING),
            tick(TRAINING_TIMER_ID),
            "release 280 200",
            tick(CORE_TIMER_ID),
            click(IDC_FORCE_TRAINING),
            click(IDC_HIDE_CONTROLS),
            "paint"};
}

// The file the program opens: one in memory, its bytes replaced for each input.
int InputFile() {
    static const int fd = memfd_create("figures.vlx", 0);
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int fd = InputFile();
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();

    automate::HeadlessHost host(1);
    CNovastarDlg dlg(host);
    dlg.Create();
    host.Execute(dlg, "resize 320 240");
    host.Execute(dlg, "file /proc/self/fd/" + std::to_string(fd));
    host.Execute(dlg, "click " + std::to_string(res::IDC_OPEN));
    static const std::vector<std::string> session = Session();
    for (const std::string& line : session) host.Execute(dlg, line);
    return 0;
}
