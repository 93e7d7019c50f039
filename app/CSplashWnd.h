#pragma once
// The splash window: shows the splash picture centred on the screen while the
// program starts, and goes on its first timer tick, 750 ms after it appeared
// (when the event loop next runs). There is never more than one.

#include <QPixmap>
#include <QWidget>

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static void EnableSplashScreen(bool enable);
    // Creates and shows the splash window unless disabled or already shown.
    static void ShowSplashScreen(QWidget* parent);
    // The splash window on the screen, or null.
    static CSplashWnd* Current() { return s_splashWindow; }

    // Closes the window (it deletes itself) and repaints the main window.
    void HideSplashScreen();

    static constexpr int kDisplayMilliseconds = 750;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    explicit CSplashWnd(QWidget* parent);
    ~CSplashWnd() override;
    // Loads the picture and creates the window; false when the picture is missing.
    bool Create();

    QPixmap m_bitmap;

    static bool s_splashEnabled;
    static CSplashWnd* s_splashWindow;
};
