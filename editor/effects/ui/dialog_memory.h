#pragma once

class QWidget;

// What the dialogs keep in the profile from one use to the next.

namespace vindral {

/// The keys under which a window's top left corner is stored.
struct WindowPlace {
    const char* leftKey;
    const char* topKey;

    /// False, with the window left alone, when nothing is stored or the place is on no screen.
    bool restore(QWidget& window) const;
    /// Does nothing for a window that is not up.
    void save(const QWidget& window) const;
};

/// Gives the colour picker the user's custom colours, and stores them again when it goes.
class CustomColorScope {
public:
    CustomColorScope();
    CustomColorScope(const CustomColorScope&) = delete;
    CustomColorScope& operator=(const CustomColorScope&) = delete;
    ~CustomColorScope();
};

}  // namespace vindral
