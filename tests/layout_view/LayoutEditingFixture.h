#pragma once
// A layout view in a frame of its own, on a scratch coil database: the view
// is the frame's active pane, so commands and context menus take the frame's
// route as in the program. The frame records UWM_SWITCH_VIEW. Helpers store
// circuits straight into COORDINATE, click tubes, and open the context menu
// and choose one of its items as a user would.

#include "data/CVumoDoc.h"
#include "layout_view/CQuamboroView.h"
#include "layout_view/CircuitContextMenus.h"
#include "layout_view/LayoutGeometry.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CmdUI.h"
#include "res/Resource.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"
#include "ScratchCoil.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

// Texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// What happened, in order, across the frame and the other views.
using EventLog = std::vector<QString>;

class RecordingFrame : public CFrameWnd {
public:
    explicit RecordingFrame(EventLog& log) : m_log(log) {}

protected:
    long WindowProc(unsigned message, unsigned long, long) override
    {
        if (message != UWM_SWITCH_VIEW)
            return 0;
        m_log.push_back(QStringLiteral("switch view"));
        return 1;
    }

private:
    EventLog& m_log;
};

// A second layout view of the document that records the hints it gets.
class HintedLayoutView : public CQuamboroView {
public:
    HintedLayoutView(QWidget* parent, EventLog& log) : CQuamboroView(parent), m_log(log) {}
    void OnUpdate(CView* sender, int hint) override
    {
        m_log.push_back(QStringLiteral("hint %1").arg(hint));
        CQuamboroView::OnUpdate(sender, hint);
    }

private:
    EventLog& m_log;
};

// A context menu as it was shown: its items and where it opened.
struct ShownMenu {
    bool shown = false;
    QPoint position;
    QStringList items;
    std::vector<bool> enabled;
    std::vector<bool> checked;

    bool IsEnabled(const QString& text) const
    {
        const qsizetype at = items.indexOf(text);
        return at >= 0 && enabled[static_cast<std::size_t>(at)];
    }
};

class LayoutEditingFixture : public testing::Test {
protected:
    void SetUp() override
    {
        CircuitContextMenus::Register();
        db.enter();
        ASSERT_TRUE(doc.OnNewDocument());
        frame = std::make_unique<RecordingFrame>(log);
        view = new CQuamboroView(frame->GetClientArea());
        CFrameWnd::SetDlgCtrlID(view, AFX_IDW_PANE_FIRST);
        doc.AddView(view);
        view->setFrameShape(QFrame::NoFrame);
        frame->resize(640, 520);
        frame->show();
        frame->SetActiveView(view);
        view->OnInitialUpdate();
    }
    void TearDown() override
    {
        // Flush a menu timer that found no menu, so none outlives the test.
        QCoreApplication::processEvents();
    }

    // Opens a coil type as loading a coil does, with the standard zoom.
    int OpenCoil(ScratchCoil coil, int circuitType = 1)
    {
        coil.circuitType = circuitType;
        coilId = coil.Open(db, doc);
        view->OnStandardZoom();
        return coilId;
    }
    // Stores a circuit straight into COORDINATE and reloads the coil's circuits.
    void AddStoredCircuit(int number, std::initializer_list<QPoint> tubes, int coil = 0)
    {
        for (const QPoint& tube : tubes)
            db.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, %2, %3, %4)")
                        .arg(coil ? coil : coilId)
                        .arg(number)
                        .arg(tube.x())
                        .arg(tube.y()));
        doc.OpenCoil(doc.m_coilId);
        doc.LoadCircuits();
    }
    // The open coil's rows as "circuit:x,y ..." in IDCOORDINATA order.
    QString StoredRows(int coil = 0) const
    {
        return db.scalar(QStringLiteral("SELECT group_concat(NUMCIRC || ':' || X || ',' || Y, ' ') FROM "
                                        "(SELECT * FROM COORDINATE WHERE IDBATTERIA = %1 ORDER BY IDCOORDINATA)")
                             .arg(coil ? coil : coilId));
    }

    // The tube's centre in client coordinates.
    QPoint Centre(int x, int y) const
    {
        QPoint point = LayoutGeometry(doc.m_rowCount, doc.m_tubeCount, doc.m_staggered, doc.m_staggerSide)
                           .LinePoint(x, y);
        view->LogicalToDevice(&point, 1);
        return point;
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
            QMouseEvent event(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), button, held,
                              Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &event);
        }
    }

    // Right-clicks at a client point and, when a menu opens, records it and
    // chooses the item with the text `choose` (none for an empty text).
    ShownMenu RightClick(QPoint at, const QString& choose = QString())
    {
        return WithMenu(choose, [&] { Click(at, Qt::RightButton); });
    }
    // The menu key on the keyboard, likewise.
    ShownMenu MenuKey(const QString& choose = QString())
    {
        return WithMenu(choose, [&] {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), view->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(view->viewport(), &event);
        });
    }
    ShownMenu WithMenu(const QString& choose, const std::function<void()>& raise)
    {
        ShownMenu seen;
        QTimer::singleShot(0, [&seen, choose] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            seen.shown = true;
            seen.position = menu->pos();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                seen.items << action->text();
                seen.enabled.push_back(action->isEnabled());
                seen.checked.push_back(action->isChecked());
                if (action->text() == choose && action->isEnabled())
                    chosen = action;
            }
            if (chosen)
                chosen->trigger();
            menu->close();
        });
        raise();
        QCoreApplication::processEvents();
        return seen;
    }

    bool Enabled(unsigned id)
    {
        CCmdUI state(id);
        return state.DoUpdate(frame.get());
    }
    int Checked(unsigned id)
    {
        CCmdUI state(id);
        state.DoUpdate(frame.get());
        return state.GetCheck();
    }

    ScratchDatabase db;
    MessageBoxRecorder boxes;
    CVumoDoc doc;
    EventLog log;
    std::unique_ptr<RecordingFrame> frame; // owns the view
    CQuamboroView* view = nullptr;
    int coilId = 0;
};
