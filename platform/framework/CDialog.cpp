#include "platform/framework/CDialog.h"

#include "platform/framework/CDataExchange.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/ControlTextFit.h"
#include "platform/framework/DialogFrame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const kControlIdProperty = "controlId";

// A read-only edit is drawn on the dialog face, as the dialog manager draws
// it; an edit that takes typing on the window colour.
void ShowEditFace(QLineEdit& edit, const QPalette& dialogColors)
{
    QPalette colors = edit.palette();
    colors.setBrush(QPalette::Base, edit.isReadOnly() ? dialogColors.window() : dialogColors.base());
    edit.setPalette(colors);
}

} // namespace

CDialog::CDialog(const QString& caption, QSize sizeInDialogUnits, QWidget* parent, int fontPointSize,
                 const QString& fontFamily)
    : QDialog(parent)
    , m_units(fontPointSize, fontFamily)
{
    // A template without a caption shows the application's title.
    setWindowTitle(caption.isEmpty() ? AfxGetAppName() : caption);
    setFont(m_units.Font());
    setFixedSize(m_units.ToPixels(sizeInDialogUnits));
    // A modal frame with caption and system menu.
    DialogFrame::Apply(*this);
}

CDialog::~CDialog() = default;

void CDialog::PlaceControl(int id, QWidget* control, const QRect& du)
{
    control->setParent(this);
    control->setGeometry(m_units.ToPixels(du));
    ControlTextFit::Fit(*control);
    control->setProperty(kControlIdProperty, id);
    if (id != -1)
        m_controls[id] = control;
    if (control->focusPolicy() != Qt::NoFocus) {
        if (m_lastInTabOrder)
            QWidget::setTabOrder(m_lastInTabOrder, control);
        m_lastInTabOrder = control;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (id != -1)
            connect(button, &QAbstractButton::clicked, this, [this, id] { OnCommand(id); });
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (edit->isReadOnly())
            ShowEditFace(*edit, palette());
        edit->installEventFilter(this);
    }
}

bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            ShowEditFace(*edit, palette());
    }
    return QDialog::eventFilter(watched, event);
}

QLabel* CDialog::AddStatic(int id, const QString& text, const QRect& du)
{
    auto* label = new QLabel(text);
    label->setFocusPolicy(Qt::NoFocus);
    // Drawn from the top of its rectangle, beside the top of its field.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return AddControl(id, label, du);
}

QPushButton* CDialog::AddButton(int id, const QString& text, const QRect& du, bool isDefault)
{
    auto* button = new QPushButton(text);
    // Enter is routed by keyPressEvent below, as the dialog manager does it.
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    return AddControl(id, button, du);
}

QAbstractButton* CDialog::AddCheckBox(int id, const QString& text, const QRect& du)
{
    return AddControl(id, new QCheckBox(text), du);
}

QFrame* CDialog::AddFrame(const QRect& du)
{
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    AddControl(-1, frame, du);
    frame->lower();
    return frame;
}

QWidget* CDialog::GetDlgItem(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void CDialog::Initialise()
{
    m_running = true;
    setResult(0);
    const bool placeFocus = OnInitDialog();
    // OnInitDialog may have given controls other texts.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ControlTextFit::Fit(*control);
    if (m_running && placeFocus)
        GotoDlgCtrl(FirstTabStop());
}

QWidget* CDialog::FirstTabStop() const
{
    for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled()
            && next->isVisibleTo(this))
            return next;
    }
    return nullptr;
}

void CDialog::GotoDlgCtrl(QWidget* control)
{
    if (!control)
        return;
    // Before the dialog is shown this names the control that the first
    // activation focuses.
    control->setFocus(Qt::TabFocusReason);
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        edit = combo->lineEdit();
    if (edit)
        edit->selectAll();
}

int CDialog::DoModal()
{
    Initialise();
    if (!m_running)
        return result(); // OnInitDialog ended the dialog already
    return exec();
}

bool CDialog::Create()
{
    Initialise();
    if (m_running)
        show();
    return m_running;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDialog::EndDialog(int result)
{
    m_running = false;
    QDialog::done(result);
}

void CDialog::DoDataExchange(CDataExchange&) {}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnCommand(int id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void CDialog::accept() { OnCommand(IDOK); }

void CDialog::reject() { OnCommand(IDCANCEL); }

void CDialog::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // A focused push button takes Enter; otherwise the default button;
        // with neither, Enter is the IDOK command.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (focused && focused->isEnabled() && focused->isVisible()) {
            focused->click();
            return;
        }
        for (const auto& [id, control] : m_controls) {
            auto* button = qobject_cast<QPushButton*>(control);
            if (button && button->isDefault() && button->isEnabled() && button->isVisible()) {
                button->click();
                return;
            }
        }
        OnCommand(IDOK);
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        OnCommand(IDCANCEL);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDialog::closeEvent(QCloseEvent* event)
{
    // The close box is the IDCANCEL command; the dialog closes only when a
    // handler ended it.
    if (m_running) {
        event->ignore();
        OnCommand(IDCANCEL);
        return;
    }
    QDialog::closeEvent(event);
}
