#include "window_fixture.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

class TstSettingsPage : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstSettingsPage)
#include "tst_settings_page.moc"
