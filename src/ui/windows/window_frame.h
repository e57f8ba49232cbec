#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "ui/windows/window_controller.h"

/// Opens windows by name. A window is made from its template when it is first opened, and kept from then on.
/// Windows move at any time scale.
class WindowFrame : public Singleton<WindowFrame> {
public:
    /// `screenId` is the resource name of a template with a `WindowController` on its root; throws when there
    /// is none.
    void OpenWindow(const std::string& screenId);

    /// They shrink away.
    void CloseAllWindows();

private:
    WindowController& Create(const std::string& screenId);

    std::map<std::string, engine::Ref<WindowController>> _windows;
};
