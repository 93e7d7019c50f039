#include "layout_view/PrintProfile.h"

#include "platform/framework/CWinApp.h"

namespace {
const QString kSection = QStringLiteral("Opzioni");
const QString kHeight = QStringLiteral("Altezza");
const QString kTopDistance = QStringLiteral("Distanza");

// A value out of range, written by hand or by an older release, would leave
// every print blank: the default stands in for it (the file keeps it until
// the next confirmed print).
int Read(const QString& entry, int defaultValue)
{
    const CWinApp* app = AfxGetApp();
    const int value = app ? app->GetProfileInt(kSection, entry, defaultValue) : defaultValue;
    return PrintProfile::InRange(value) ? value : defaultValue;
}
}

int PrintProfile::Height()
{
    return Read(kHeight, kDefaultHeight);
}

int PrintProfile::TopDistance()
{
    return Read(kTopDistance, kDefaultTopDistance);
}

void PrintProfile::Write(int height, int topDistance)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    app->WriteProfileInt(kSection, kHeight, height);
    app->WriteProfileInt(kSection, kTopDistance, topDistance);
}
