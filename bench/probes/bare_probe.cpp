#include "../bare_window.h"
#include "report.h"

/// Reports when a bare window has shown its first frame, and the memory that it takes.
int main() {
    bench::BareWindow window;
    window.DrawFrame();
    bench::ReportReady();
    for (int frame = 0; frame < 60; ++frame) {
        window.DrawFrame();
    }
    bench::ReportResidentMemory();
}
