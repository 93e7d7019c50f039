/*
 * Carries out GDI-style drawing calls on a QPainter. Logical coordinates pass first through an
 * optional world transform, then through the window-to-viewport scale and offset; UpdateMapping
 * recomputes these whenever the mode, an extent, an origin or the transform changes. ToDevice
 * rounds the result to whole pixels. The pen and the brush reach the painter lazily: setters and
 * mapping changes clear m_penApplied or m_brushApplied, and the drawing calls apply them only when
 * cleared. SaveDC and RestoreDC keep a stack of captured states, and small ellipses are copied
 * from cached images.
 */
#include "platform/drawing/CDC.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// GDI rounds a mapped coordinate to the nearest unit, halves upward.
int RoundCoordinate(double value)
{
    // Halves go upward, so 2.5 gives 3 and -2.5 gives -2.
    return int(std::floor(value + 0.5));
}

// Ellipses up to this many pixels across are copied from a ready image.
constexpr int kLargestSprite = 256;

QPainter::CompositionMode CompositionFor(int rop2)
{
    // Only R2_NOTXORPEN has its own raster operation; every other value paints normally over what
    // is there.
    return rop2 == R2_NOTXORPEN ? QPainter::RasterOp_NotSourceXorDestination
                                : QPainter::CompositionMode_SourceOver;
}
}

CPen* CDC::StockBlackPen()
{
    // The stock objects are function statics, created on first use and shared by every CDC.
    static CPen pen(PS_SOLID, 0, Qt::black);
    return &pen;
}

CBrush* CDC::StockWhiteBrush()
{
    static CBrush brush(Qt::white);
    return &brush;
}

CFont* CDC::StockSystemFont()
{
    static CFont font = [] {
        CFont system;
        system.CreatePointFont(100, QString());
        return system;
    }();
    return &font;
}

// A CDC made with only a device can measure and map, but every drawing call below returns false
// without a painter.
CDC::CDC(const QPaintDevice* device)
    : m_device(device), m_pen(StockBlackPen()), m_brush(StockWhiteBrush()), m_font(StockSystemFont())
{
}

CDC::CDC(QPainter* painter, bool printing)
    : m_painter(painter), m_device(painter ? painter->device() : nullptr), m_printing(printing),
      m_pen(StockBlackPen()), m_brush(StockWhiteBrush()), m_font(StockSystemFont())
{
    if (m_painter) {
        // GDI draws without antialiasing; shapes land on whole pixels.
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
    }
}

CDC::~CDC()
{
    // Normal composition is put back so that an XOR pen selected here does not stay on a painter
    // the caller keeps using.
    if (m_painter && m_painter->isActive())
        m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

int CDC::GetDeviceCaps(int index) const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (index) {
    case HORZRES:
        // Without a device, the size comes from the primary screen, or 0 if there is no screen;
        // the DPI cases below fall back to 96 the same way.
        return m_device ? m_device->width() : (screen ? screen->size().width() : 0);
    case VERTRES:
        return m_device ? m_device->height() : (screen ? screen->size().height() : 0);
    case LOGPIXELSX:
        return m_device ? m_device->logicalDpiX() : (screen ? qRound(screen->logicalDotsPerInchX()) : 96);
    case LOGPIXELSY:
        return m_device ? m_device->logicalDpiY() : (screen ? qRound(screen->logicalDotsPerInchY()) : 96);
    default:
        return 0;
    }
}

int CDC::SetMapMode(int mode)
{
    const int previous = m_mapMode;
    // Only these two modes are accepted; any other returns 0 and changes nothing. MM_TEXT resets
    // both extents to 1 by 1, so the scale becomes 1, but the origins are kept.
    if (mode != MM_TEXT && mode != MM_ANISOTROPIC)
        return 0;
    m_mapMode = mode;
    if (mode == MM_TEXT) {
        m_windowExt = QSize(1, 1);
        m_viewportExt = QSize(1, 1);
    }
    UpdateMapping();
    return previous;
}

QSize CDC::SetExtent(QSize& field, QSize extent)
{
    // Extents can only change in MM_ANISOTROPIC. A zero width or height is refused because
    // UpdateMapping divides by the window extent. A refused call returns an empty size, and the
    // caller still reruns UpdateMapping.
    if (m_mapMode != MM_ANISOTROPIC || extent.width() == 0 || extent.height() == 0)
        return QSize();
    return std::exchange(field, extent);
}

QSize CDC::SetWindowExt(QSize extent)
{
    const QSize previous = SetExtent(m_windowExt, extent);
    UpdateMapping();
    return previous;
}

QSize CDC::SetViewportExt(QSize extent)
{
    const QSize previous = SetExtent(m_viewportExt, extent);
    UpdateMapping();
    return previous;
}

QPoint CDC::SetWindowOrg(QPoint origin)
{
    const QPoint previous = std::exchange(m_windowOrg, origin);
    UpdateMapping();
    return previous;
}

QPoint CDC::SetViewportOrg(QPoint origin)
{
    const QPoint previous = std::exchange(m_viewportOrg, origin);
    UpdateMapping();
    return previous;
}

int CDC::SetGraphicsMode(int mode)
{
    if (mode != GM_COMPATIBLE && mode != GM_ADVANCED)
        return 0;
    const int previous = m_graphicsMode;
    m_graphicsMode = mode;
    UpdateMapping();
    return previous;
}

bool CDC::SetWorldTransform(const QTransform& transform)
{
    if (m_graphicsMode != GM_ADVANCED)
        return false;
    m_world = transform;
    UpdateMapping();
    return true;
}

void CDC::UpdateMapping()
{
    // For example, a window of 1000 by 1000, a viewport of 500 by -500, a viewport origin of (250,
    // 250) and a window origin of (0, 0) give scales of 0.5 and -0.5 with offsets of 250; logical
    // (100, 100) then maps to (300, 200).
    m_scaleX = double(m_viewportExt.width()) / m_windowExt.width();
    m_scaleY = double(m_viewportExt.height()) / m_windowExt.height();
    m_offsetX = m_viewportOrg.x() - m_windowOrg.x() * m_scaleX;
    m_offsetY = m_viewportOrg.y() - m_windowOrg.y() * m_scaleY;
    m_useWorld = m_graphicsMode == GM_ADVANCED && !m_world.isIdentity();
    // A wide pen's pixel width depends on the scale, and the cached clip box is held in logical
    // units, so both must be recomputed.
    m_penApplied = false; // wide pens scale with the mapping
    m_clipBoxValid = false;
}

QPointF CDC::ToDeviceF(int x, int y) const
{
    double px = x;
    double py = y;
    if (m_useWorld)
        m_world.map(double(x), double(y), &px, &py);
    // The world transform applies before the window-to-viewport scale.
    return QPointF(px * m_scaleX + m_offsetX, py * m_scaleY + m_offsetY);
}

QPoint CDC::ToDevice(int x, int y) const
{
    const QPointF exact = ToDeviceF(x, y);
    return QPoint(RoundCoordinate(exact.x()), RoundCoordinate(exact.y()));
}

void CDC::LPtoDP(QPoint* points, int count) const
{
    for (int i = 0; i < count; ++i)
        points[i] = ToDevice(points[i].x(), points[i].y());
}

void CDC::DPtoLP(QPoint* points, int count) const
{
    // The inverse undoes the steps in reverse order: the offset and scale come off first, then the
    // world transform.
    const QTransform inverseWorld = m_useWorld ? m_world.inverted() : QTransform();
    for (int i = 0; i < count; ++i) {
        double x = (points[i].x() - m_offsetX) / m_scaleX;
        double y = (points[i].y() - m_offsetY) / m_scaleY;
        if (m_useWorld)
            inverseWorld.map(x, y, &x, &y);
        points[i] = QPoint(RoundCoordinate(x), RoundCoordinate(y));
    }
}

// The result is cached in m_clipBox, and the returned reference reads that field, so it changes
// when the box is next worked out.
const QRect& CDC::WorkOutClipBox() const
{
    QRect device;
    if (m_painter && m_painter->hasClipping())
        device = m_painter->clipBoundingRect().toAlignedRect();
    else if (m_device)
        device = QRect(0, 0, m_device->width(), m_device->height());
    m_clipBox = QRect();
    if (!device.isEmpty()) {
        // All four corners: a world transform may turn the page.
        QPoint corners[4] = {device.topLeft(), device.topRight() + QPoint(1, 0), device.bottomLeft() + QPoint(0, 1),
                             device.bottomRight() + QPoint(1, 1)};
        DPtoLP(corners, 4);
        int left = corners[0].x(), right = left, top = corners[0].y(), bottom = top;
        for (const QPoint& corner : corners) {
            left = std::min(left, corner.x());
            right = std::max(right, corner.x());
            top = std::min(top, corner.y());
            bottom = std::max(bottom, corner.y());
        }
        // A unit more on every side for the rounding of the mapping.
        m_clipBox = QRect(QPoint(left - 1, top - 1), QPoint(right + 1, bottom + 1));
    }
    m_clipBoxValid = true;
    return m_clipBox;
}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pen;
    // Selecting null or the current pen only returns the current one. The applied flag is cleared
    // only on a real change. The font has no such flag because TextOut sets it on every call.
    if (pen && pen != m_pen) {
        m_pen = pen;
        m_penApplied = false;
    }
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* previous = m_brush;
    if (brush && brush != m_brush) {
        m_brush = brush;
        m_brushApplied = false;
    }
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    CFont* previous = m_font;
    if (font)
        m_font = font;
    return previous;
}

int CDC::SetROP2(int rop)
{
    const int previous = m_rop2;
    m_rop2 = rop;
    // The ROP2 goes to the painter together with the pen in ApplyPen, so changing it forces the
    // pen to be applied again.
    m_penApplied = false;
    return previous;
}

CDC::State CDC::Capture() const
{
    return State{m_pen,       m_brush,     m_font,        m_rop2,        m_mapMode, m_graphicsMode,
                 m_windowExt, m_windowOrg, m_viewportExt, m_viewportOrg, m_world,   m_position};
}

void CDC::Apply(const State& state)
{
    m_pen = state.pen;
    m_brush = state.brush;
    m_font = state.font;
    m_rop2 = state.rop2;
    m_mapMode = state.mapMode;
    m_graphicsMode = state.graphicsMode;
    m_windowExt = state.windowExt;
    m_windowOrg = state.windowOrg;
    m_viewportExt = state.viewportExt;
    m_viewportOrg = state.viewportOrg;
    m_world = state.world;
    m_position = state.position;
    // The brush flag is cleared here; UpdateMapping clears the pen flag.
    m_brushApplied = false;
    UpdateMapping();
}

int CDC::SaveDC()
{
    m_saved.push_back(Capture());
    return int(m_saved.size());
}

bool CDC::RestoreDC(int savedDC)
{
    const int count = int(m_saved.size());
    // A positive number counts from the first save (1 is the oldest); a negative one counts back
    // from the newest. With three states saved, -1 is index 2 and 2 is index 1. Restoring a state
    // drops it and every state saved after it.
    const int index = savedDC < 0 ? count + savedDC : savedDC - 1;
    if (index < 0 || index >= count)
        return false;
    Apply(m_saved[index]);
    m_saved.resize(index);
    return true;
}

QPoint CDC::MoveTo(int x, int y)
{
    const QPoint previous = m_position;
    m_position = QPoint(x, y);
    return previous;
}

void CDC::ApplyPen()
{
    if (m_penApplied)
        return;
    // Wide pens are measured in logical units; mean of the two axes keeps
    // them round under a slightly anisotropic map.
    const double unit = (std::abs(m_scaleX) + std::abs(m_scaleY)) / 2.0;
    m_painter->setPen(m_pen->ToQPen(unit));
    m_painter->setCompositionMode(CompositionFor(m_rop2));
    m_penApplied = true;
}

void CDC::ApplyBrush()
{
    if (m_brushApplied)
        return;
    m_painter->setBrush(m_brush->GetColour());
    m_brushApplied = true;
}

bool CDC::LineTo(int x, int y)
{
    const QPoint from = m_position;
    // The current position moves even when nothing can be drawn.
    m_position = QPoint(x, y);
    if (!m_painter)
        return false;
    ApplyPen();
    m_painter->drawLine(ToDevice(from.x(), from.y()), ToDevice(x, y));
    return true;
}

bool CDC::Ellipse(int left, int top, int right, int bottom)
{
    if (!m_painter)
        return false;
    const QPoint a = ToDevice(left, top);
    const QPoint b = ToDevice(right, bottom);
    // The figure spans the box less its right and bottom pixel rows.
    const int inset = m_graphicsMode == GM_ADVANCED ? 0 : 1;
    const int width = std::abs(b.x() - a.x()) - inset;
    const int height = std::abs(b.y() - a.y()) - inset;
    // abs lets the corners come in either order; a box of zero size or less counts as drawn, with
    // nothing painted.
    if (width <= 0 || height <= 0)
        return true;
    ApplyPen();
    ApplyBrush();
    const QRect box(std::min(a.x(), b.x()), std::min(a.y(), b.y()), width, height);
    // A printer gets the figure itself, not a copied image of it; so does a
    // circle zoomed large, whose image would take more memory than drawing it
    // (a deep zoom would otherwise ask for gigabytes per paint).
    if (m_rop2 != R2_COPYPEN || m_printing || box.width() > kLargestSprite || box.height() > kLargestSprite) {
        m_painter->drawEllipse(box);
        return true;
    }
    int margin = 0;
    const QImage& sprite = EllipseSprite(box.size(), margin);
    m_painter->drawImage(box.x() - margin, box.y() - margin, sprite);
    return true;
}

const QImage& CDC::EllipseSprite(QSize box, int& margin)
{
    const QPen& pen = m_painter->pen();
    const QColor& brush = m_brush->GetColour();
    // A cached image matches only on the same size, brush colour and whole pen.
    for (const Sprite& sprite : m_sprites)
        if (sprite.box == box && sprite.brush == brush && sprite.pen == pen) {
            margin = sprite.margin;
            return sprite.image;
        }
    // When the cache holds 16 images, all of them are dropped, which bounds the memory. This also
    // ends every reference handed out earlier, so the caller uses the returned image at once.
    if (m_sprites.size() >= 16)
        m_sprites.clear();
    // Room for half the pen on each side; integer offsets keep the aliased
    // pixels exactly where drawing in place would put them.
    margin = int(std::ceil(pen.widthF() / 2)) + 1;
    QImage image(box.width() + 2 * margin + 1, box.height() + 2 * margin + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawEllipse(QRect(QPoint(margin, margin), box));
    painter.end();
    m_sprites.push_back(Sprite{box, pen, brush, margin, std::move(image)});
    return m_sprites.back().image;
}

bool CDC::TextOut(int x, int y, const QString& text)
{
    if (!m_painter)
        return false;
    // The font keeps its height in logical units; map it to pixels.
    const int pixels = int(std::lround(std::abs(m_font->GetLogicalHeight() * m_scaleY)));
    const QFontMetrics& metrics = m_font->MetricsAt(pixels);
    const QPoint at = ToDevice(x, y);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The text always goes on an opaque white box as wide as its advance and as tall as its font,
    // in black, drawn at the baseline with normal composition.
    m_painter->fillRect(QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height())), Qt::white);
    m_painter->setFont(m_font->FontAt(pixels));
    m_painter->setPen(Qt::black);
    m_painter->drawText(QPoint(at.x(), at.y() + metrics.ascent()), text);
    // The text drawing replaced the painter's pen and composition, so the next line or figure must
    // apply its own again.
    m_penApplied = false;
    return true;
}

bool CDC::PatBlt(int x, int y, int width, int height, unsigned rop)
{
    // Only PATCOPY is supported; any other operation returns false with nothing drawn.
    if (!m_painter || rop != PATCOPY)
        return false;
    const QPoint a = ToDevice(x, y);
    // Both corners are mapped, so the size follows the mapping; min and abs give the right
    // rectangle on a flipped axis.
    const QPoint b = ToDevice(x + width, y + height);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect area(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                     QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    m_painter->fillRect(area, m_brush->GetColour());
    m_penApplied = false;
    return true;
}
