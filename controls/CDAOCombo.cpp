/*
 * Binds a combo box to a recordset and fills it from the rows. Init creates the recordset once,
 * and OpenSource opens it from SQL text or a stored query. FillCombo walks the rows, turning each
 * value column into item text through VariantToString. It stores each key twice: as 32-bit item
 * data, and under kKeyAsReadRole as the whole number read, or null. The key lookups all go through
 * WholeKeyAt, which prefers that stored whole key and falls back to the item data for items the
 * owner added.
 */
#include "controls/CDAOCombo.h"

#include "data/CDbConnection.h"
#include "data/CDbRecordset.h"
#include "data/DatabaseErrors.h"
#include "data/StoredValue.h"
#include "platform/database/AdoConstants.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/ComError.h"
#include "platform/framework/SystemColors.h"

#include <QDateTime>
#include <QLocale>

namespace {

// The key of a listed row as read: a qint64, or null when it is no whole
// number. Items the owner adds have none.
constexpr int kKeyAsReadRole = Qt::UserRole + 1;

// The type names the formatter shows, by type number; empty where it shows none.
QString TypeName(unsigned type)
{
    // The tables are indexed by type number: low covers 0 to 13, middle 16 to 31 and high 64 to
    // 72. For example, type 20 gives middle[4], "VT_I8", while 14, 15 or 40 give an empty string.
    static const char* const low[] = {"VT_EMPTY", "VT_NULL",  "VT_I2",    "VT_I4",    "VT_R4",
                                      "VT_R8",    "VT_CY",    "VT_DATE",  "VT_BSTR",  "VT_DISPATCH",
                                      "VT_ERROR", "VT_BOOL",  "VT_VARIANT", "VT_UNKNOWN"};
    static const char* const middle[] = {"VT_I1",     "VT_UI1",     "VT_UI2",       "VT_UI4",   "VT_I8",
                                         "VT_UI8",    "VT_INT",     "VT_UINT",      "VT_VOID",  "VT_HRESULT",
                                         "VT_PTR",    "VT_SAFEARRAY", "VT_CARRAY",  "VT_USERDEFINED",
                                         "VT_LPSTR",  "VT_LPWSTR"};
    static const char* const high[] = {"VT_FILETIME",       "VT_BLOB",          "VT_STREAM",
                                       "VT_STORAGE",        "VT_STREAMED_OBJECT", "VT_STORED_OBJECT",
                                       "VT_BLOB_OBJECT",    "VT_CF",            "VT_CLSID"};
    if (type <= 13)
        return low[type];
    if (type >= 16 && type <= 31)
        return middle[type - 16];
    if (type >= 64 && type <= 72)
        return high[type - 64];
    return {};
}

QString DateText(const Variant& value)
{
    const QDateTime when = value.ToDateTime();
    // The date type covers the years 100 to 9999.
    if (!when.isValid() || when.date().year() < 100 || when.date().year() > 9999)
        return QStringLiteral("Invalid DateTime");
    return when.toString(QStringLiteral("MM dd yy"));
}

// Currency as the system turns it into text for the user: the user's decimal
// point, no group separators, no trailing zeros, exact to the ten-thousandth.
QString CurrencyText(std::int64_t scaled)
{
    const bool negative = scaled < 0;
    // The value counts ten-thousandths. It is negated as unsigned, so even the smallest int64 has
    // a magnitude. For example, -12345600 gives whole part 1234 and fraction 5600.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    QString text = QString::number(magnitude / 10000);
    if (const std::uint64_t fraction = magnitude % 10000) {
        // The fraction is padded to four digits before trailing zeros are cut. So 5600 becomes
        // "56", giving "-1234.56", and 50 becomes "005".
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLocale::system().decimalPoint() + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

// The text for a plain type (no array or reference bit).
QString PlainText(const Variant& value)
{
    const unsigned type = value.vt;
    switch (type) {
    case VT_EMPTY:
    case VT_NULL:
        return QStringLiteral("NULL");
    case VT_I2:
        return QString::number(value.iVal);
    case VT_I4:
        return QString::number(value.lVal);
    case VT_R4:
        return QString::asprintf("%.2f", static_cast<double>(value.fltVal));
    case VT_R8:
        return QString::asprintf("%.2f", value.dblVal);
    case VT_CY:
        return CurrencyText(value.cyVal);
    case VT_DATE:
        return DateText(value);
    case VT_BSTR:
        return value.bstrVal;
    case VT_UI1:
        // A byte is shown as two hex digits, e.g. 10 as "0x0A".
        return QString::asprintf("0x%02hX", static_cast<unsigned short>(value.bVal));
    case VT_I1:
        return QStringLiteral("VT_I1");
    default:
        break;
    }
    // Besides the cases above, only these four types and the ranges 18 to 31 and 64 to 72 get
    // their name. Any other number, such as 14 or 40, gets the fixed text below.
    if (type == VT_DISPATCH || type == VT_ERROR || type == VT_VARIANT || type == VT_UNKNOWN
        || (type >= 18 && type <= 31) || (type >= 64 && type <= 72))
        return TypeName(type);
    return QStringLiteral("Fish"); // the formatter's text for types it does not know
}

} // namespace

CDAOCombo::CDAOCombo(QWidget* parent)
    : CFlatComboBox(parent)
{
    // Dark inner frame, no typing, and the highlight colour as edit and list background;
    // SetBackColor also sets m_bCustomBack.
    m_bDarkFrame = true;
    SetEditable(false);
    SetBackColor(m_clrHighlight);
    m_clrListText = GetSysColor(COLOR_WINDOWTEXT);
}

CDAOCombo::~CDAOCombo()
{
    // The open recordset is closed before the unique_ptr destroys it.
    if (m_pRecordset && m_pRecordset->IsOpen())
        m_pRecordset->Close();
}

void CDAOCombo::Init(CDbConnection* connection, int keyColumn, int valueColumn)
{
    // The guard makes Init a one-time binding; later calls keep the first connection and columns.
    if (m_bBound)
        return;
    m_nKeyColumn = keyColumn;
    m_nValueColumn = valueColumn;
    m_pRecordset = std::make_unique<CDbRecordset>(connection);
    // The client cursor location is set while the recordset is still closed, before OpenSource
    // opens anything.
    if (AdoRecordset* raw = m_pRecordset->GetInterface())
        raw->PutCursorLocation(adUseClient);
    m_bBound = true;
}

bool CDAOCombo::OpenSource(const QString& source, int kind, long parameter)
{
    if (!m_pRecordset)
        return false; // not bound
    try {
        // Closing first lets the one recordset be reopened on a new source.
        if (m_pRecordset->IsOpen())
            m_pRecordset->Close();
        switch (kind) {
        case 1:
            m_pRecordset->Open(adOpenKeyset, source, adLockOptimistic, adCmdText);
            break;
        case 2:
            m_pRecordset->OpenQuery(adOpenKeyset, source, nullptr, adLockOptimistic);
            break;
        case 3: {
            // Kind 3 passes the parameter as a single 32-bit variant.
            const std::vector<Variant> parameters{Variant(static_cast<std::int32_t>(parameter))};
            m_pRecordset->OpenQuery(adOpenKeyset, source, &parameters, adLockOptimistic);
            break;
        }
        default:
            break;
        }
    } catch (...) {
        // Any exception, of any type, yields false.
        return false;
    }
    return true;
}

Variant CDAOCombo::GetValueColumnValue(const Variant&, Variant& value)
{
    // Reads the current row's value column; this version ignores the key.
    m_pRecordset->GetFieldValue(value, m_nValueColumn);
    return value;
}

void CDAOCombo::OnBeforeFill(int, int, CDbRecordset&) {}

void CDAOCombo::FillCombo()
{
    // A missing, closed or empty recordset returns before ResetContent, so the current items stay.
    if (!m_pRecordset || !m_pRecordset->IsOpen() || m_pRecordset->IsEOF())
        return;
    // The hook runs before the items are cleared and before the cursor moves.
    OnBeforeFill(m_nValueColumn, m_nKeyColumn, *m_pRecordset);
    ResetContent();
    try {
        m_pRecordset->MoveFirst();
        while (!m_pRecordset->IsEOF()) {
            Variant key;
            m_pRecordset->GetFieldValue(key, m_nKeyColumn);
            Variant value;
            const QString text = VariantToString(GetValueColumnValue(key, value));
            const int index = AddString(text);
            if (index >= 0) {
                // The item data takes lVal whatever the key's type. The whole key stored beside it
                // tells later readers whether that data matches the key.
                SetItemData(index, key.lVal); // the 32-bit member, unconverted
                const std::optional<std::int64_t> whole = StoredValue::ExactInteger(key);
                // A key that is no whole number is stored as a null QVariant. That is valid but
                // not LongLong, so WholeKeyAt reports none for it.
                setItemData(index, whole ? QVariant::fromValue<qint64>(*whole) : QVariant::fromValue(nullptr),
                            kKeyAsReadRole);
            }
            m_pRecordset->MoveNext();
        }
    } catch (const ComError& error) {
        // A database error stops the walk; the items added so far stay listed.
        ShowDatabaseErrorBox(error);
    }
    SetCurSel(0);
    try {
        // The recordset is rewound to the first row after filling.
        m_pRecordset->MoveFirst();
    } catch (const ComError&) {
        // The rows listed stay; the error has been shown above.
    }
}

std::optional<std::int64_t> CDAOCombo::WholeKeyAt(int index) const
{
    // Three cases: no stored role (an item the owner added) uses the item data; a LongLong is the
    // whole key; a null gives none.
    const QVariant asRead = itemData(index, kKeyAsReadRole);
    if (!asRead.isValid())
        return GetItemData(index);
    if (asRead.typeId() == QMetaType::LongLong)
        return asRead.toLongLong();
    return std::nullopt;
}

int CDAOCombo::GetSelectedKey() const
{
    const int selected = GetCurSel();
    if (selected < 0)
        return -1;
    const int data = GetItemData(selected);
    // A stored whole key of 42 with data 42 returns 42. A whole key of 5000000000 can never equal
    // an int, so it returns -1.
    return WholeKeyAt(selected) == data ? data : -1;
}

// The int key widens to 64 bits and goes through the whole-key search.
void CDAOCombo::SelectByKey(int key) { SelectByWholeKey(key); }

std::optional<std::int64_t> CDAOCombo::GetSelectedWholeKey() const
{
    const int selected = GetCurSel();
    return selected < 0 ? std::nullopt : WholeKeyAt(selected);
}

void CDAOCombo::SelectByWholeKey(std::int64_t key)
{
    // A linear scan selects the first match; no match clears the selection.
    for (int index = 0; index < GetCount(); ++index) {
        if (WholeKeyAt(index) == key) {
            SetCurSel(index);
            return;
        }
    }
    SetCurSel(-1);
}

QString CDAOCombo::GetSelectedText() const
{
    const int selected = GetCurSel();
    return selected < 0 ? QString() : GetLBText(selected);
}

QString CDAOCombo::VariantToString(const Variant& value)
{
    // VT_BOOL is handled first because it lies within 0 to 72 and PlainText has no case for it.
    if (value.vt == VT_BOOL)
        return value.boolVal != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");

    unsigned type = value.vt;
    // Flags are spelled out as prefixes. VT_I4 with VT_ARRAY gives "Array of VT_I4", and VT_BSTR
    // with both flags gives "Array of Pointer to VT_BSTR". A base type above 72 gets only the
    // prefixes.
    if (type <= 72 && !(type & (VT_ARRAY | VT_BYREF)))
        return PlainText(value);

    QString text = QStringLiteral("Fish");
    bool flagRemoved = false;
    if (type & VT_ARRAY) {
        text = QStringLiteral("Array of ");
        type &= ~static_cast<unsigned>(VT_ARRAY);
        flagRemoved = true;
    }
    if (type & VT_BYREF) {
        text += QStringLiteral("Pointer to ");
        type &= ~static_cast<unsigned>(VT_BYREF);
        flagRemoved = true;
    }
    if (flagRemoved && type <= 72)
        text += TypeName(type);
    return text;
}

void CDAOCombo::OnSysColorChange()
{
    CFlatComboBox::OnSysColorChange();
    // The base rereads the default colours, which puts back the window background, so the
    // highlight background is applied again.
    SetBackColor(m_clrHighlight);
}
