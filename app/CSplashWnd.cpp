/*
 * Shows the splash picture in a frameless window that stays on top. ShowSplashScreen makes the
 * single instance only after EnableSplashScreen(true). Create loads the picture, centres and shows
 * the window, and starts a timer. The first tick calls HideSplashScreen; close then deletes the
 * window through WA_DeleteOnClose, and the destructor clears s_splashWindow so that another window
 * could be shown later.
 */
#include "app/CSplashWnd.h"

#include "app/ApplicationResources.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/ModuleResources.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

bool CSplashWnd::s_splashEnabled = false;
CSplashWnd* CSplashWnd::s_splashWindow = nullptr;

void CSplashWnd::EnableSplashScreen(bool enable)
{
    s_splashEnabled = enable;
}

void CSplashWnd::ShowSplashScreen(QWidget* parent)
{
    if (!s_splashEnabled || s_splashWindow)
        return;
    s_splashWindow = new CSplashWnd(parent);
    if (!s_splashWindow->Create()) {
        // The destructor resets s_splashWindow to null, so a failed Create leaves no dangling
        // pointer.
        delete s_splashWindow;
        return;
    }
    // Paints at once, because the event loop may not run until start-up is over.
    s_splashWindow->repaint();
}

CSplashWnd::CSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

CSplashWnd::~CSplashWnd()
{
    // Clears the pointer only if it still refers to this window.
    if (s_splashWindow == this)
        s_splashWindow = nullptr;
}

bool CSplashWnd::Create()
{
    m_bitmap = ModuleResources::LoadBitmap(ApplicationResources::kSplashBitmap);
    if (m_bitmap.isNull())
        return false;
    setFixedSize(m_bitmap.size());
    // Centred on the work area of the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(), m_bitmap.size());
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
    // Never earlier than the display time.
    startTimer(kDisplayMilliseconds, Qt::PreciseTimer);
    show();
    return true;
}

void CSplashWnd::HideSplashScreen()
{
    close();
    if (CWinApp* app = AfxGetApp(); app && app->GetMainWnd())
        app->GetMainWnd()->repaint();
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_bitmap);
}

void CSplashWnd::timerEvent(QTimerEvent*)
{
    HideSplashScreen();
}
