#include "window_fixture.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

class TstSendPage : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstSendPage)
#include "tst_send_page.moc"
