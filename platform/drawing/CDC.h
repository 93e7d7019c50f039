#pragma once
// Stand-in for a GDI device context, painting through a QPainter onto a
// window, an offscreen QImage or a printer page.
//
// Drawing code works in logical units. The context maps them to device
// pixels as GDI does (world transform in GM_ADVANCED, then window to
// viewport, rounded to the nearest pixel) and draws in device pixels, so
// shapes land on the pixels the mapping names and pen widths, dashes and
// fonts scale as GDI scales them. A context made without a painter only maps
// (the client context a window uses outside painting).

#include "platform/drawing/CBrush.h"
#include "platform/drawing/CFont.h"
#include "platform/drawing/CPen.h"
#include "platform/drawing/GdiTypes.h"

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <vector>

class QPainter;
class QPaintDevice;

class CDC {
public:
    // Maps only; metrics (resolution, size) come from device when given.
    explicit CDC(const QPaintDevice* device = nullptr);
    // Paints with painter (not owned) on its device; printing marks a
    // printer page or print preview.
    explicit CDC(QPainter* painter, bool printing = false);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    ~CDC();

    bool CanPaint() const { return m_painter != nullptr; }
    QPainter* GetPainter() const { return m_painter; }
    bool IsPrinting() const { return m_printing; }
    // HORZRES/VERTRES: the printable size in pixels; LOGPIXELSX/Y: resolution.
    int GetDeviceCaps(int index) const;

    // Mapping. Extents are refused (previous kept, zero size returned) when an
    // axis is 0, or outside MM_ANISOTROPIC, as GDI refuses them.
    int SetMapMode(int mode);
    int GetMapMode() const { return m_mapMode; }
    QSize SetWindowExt(QSize extent);
    QSize GetWindowExt() const { return m_windowExt; }
    QPoint SetWindowOrg(QPoint origin);
    QPoint GetWindowOrg() const { return m_windowOrg; }
    QSize SetViewportExt(QSize extent);
    QSize GetViewportExt() const { return m_viewportExt; }
    QPoint SetViewportOrg(QPoint origin);
    QPoint GetViewportOrg() const { return m_viewportOrg; }

    int SetGraphicsMode(int mode);
    int GetGraphicsMode() const { return m_graphicsMode; }
    // Used in GM_ADVANCED only; false (and ignored) in GM_COMPATIBLE.
    bool SetWorldTransform(const QTransform& transform);

    // Logical <-> device, in place, rounded to the nearest unit.
    void LPtoDP(QPoint* points, int count = 1) const;
    void DPtoLP(QPoint* points, int count = 1) const;
    // The smallest logical rectangle around what can be painted: the
    // painter's clip (the area being repainted), or the whole device; empty
    // for a context that only maps and has no device.
    QRect GetClipBox() const { return m_clipBoxValid ? m_clipBox : WorkOutClipBox(); }
    // Whether any part of a logical rectangle (left <= right, top <= bottom)
    // lies in the clip box, so that drawing code can skip what would not
    // show. Asked for every figure of a paint, so it is kept inline.
    bool RectVisible(const QRect& rect) const
    {
        const QRect& clip = m_clipBoxValid ? m_clipBox : WorkOutClipBox();
        return !clip.isEmpty() && rect.left() <= clip.right() && rect.right() >= clip.left()
            && rect.top() <= clip.bottom() && rect.bottom() >= clip.top();
    }
    // Pixels per logical unit along each axis of the window-to-viewport map.
    double ScaleX() const { return m_scaleX; }
    double ScaleY() const { return m_scaleY; }

    // Selected objects; each returns the one selected before. Objects are
    // not owned and must outlive their selection.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CPen* GetCurrentPen() const { return m_pen; }
    CBrush* GetCurrentBrush() const { return m_brush; }
    CFont* GetCurrentFont() const { return m_font; }
    int SetROP2(int rop);
    int GetROP2() const { return m_rop2; }

    // Saves objects, mapping, modes and position; RestoreDC(-1) restores the
    // latest save, RestoreDC(n) the nth (dropping later ones).
    int SaveDC();
    bool RestoreDC(int savedDC);

    QPoint MoveTo(int x, int y);
    QPoint GetCurrentPosition() const { return m_position; }
    bool LineTo(int x, int y);
    // Outlined with the pen and filled with the brush; the box's right and
    // bottom edges lie outside the figure (GM_COMPATIBLE), as in GDI.
    bool Ellipse(int left, int top, int right, int bottom);
    // Text with its top-left corner at (x, y), black on an opaque white box.
    bool TextOut(int x, int y, const QString& text);
    // Fills a rectangle with the brush (PATCOPY only).
    bool PatBlt(int x, int y, int width, int height, unsigned rop);

    // The stock objects a new context holds.
    static CPen* StockBlackPen();
    static CBrush* StockWhiteBrush();
    static CFont* StockSystemFont();

private:
    struct State {
        CPen* pen;
        CBrush* brush;
        CFont* font;
        int rop2;
        int mapMode;
        int graphicsMode;
        QSize windowExt;
        QPoint windowOrg;
        QSize viewportExt;
        QPoint viewportOrg;
        QTransform world;
        QPoint position;
    };

    // Sets an extent; refused (zero size returned) outside MM_ANISOTROPIC or
    // with an axis of 0.
    QSize SetExtent(QSize& field, QSize extent);
    const QRect& WorkOutClipBox() const;
    QPointF ToDeviceF(int x, int y) const;
    QPoint ToDevice(int x, int y) const;
    void UpdateMapping();
    void ApplyPen();
    void ApplyBrush();
    State Capture() const;
    void Apply(const State& state);
    // The ellipse of a device box drawn with the painter's pen and brush, as
    // an image drawn once per paint and copied to every box of its size.
    const QImage& EllipseSprite(QSize box, int& margin);

    QPainter* m_painter = nullptr;
    const QPaintDevice* m_device = nullptr;
    bool m_printing = false;

    CPen* m_pen;
    CBrush* m_brush;
    CFont* m_font;
    int m_rop2 = R2_COPYPEN;
    int m_mapMode = MM_TEXT;
    int m_graphicsMode = GM_COMPATIBLE;
    QSize m_windowExt{1, 1};
    QPoint m_windowOrg;
    QSize m_viewportExt{1, 1};
    QPoint m_viewportOrg;
    QTransform m_world;
    QPoint m_position;

    // Page-to-device map, derived from the fields above.
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    bool m_useWorld = false;

    // What the painter holds, so unchanged objects are not set again.
    bool m_penApplied = false;
    bool m_brushApplied = false;

    std::vector<State> m_saved;

    // The clip box in logical units, worked out once per mapping.
    mutable bool m_clipBoxValid = false;
    mutable QRect m_clipBox;

    // A grid draws hundreds of equal circles; rasterising a wide outline is
    // costly, copying a ready one is not.
    struct Sprite {
        QSize box;
        QPen pen;
        QColor brush;
        int margin;
        QImage image;
    };
    std::vector<Sprite> m_sprites;
};
